#include "editor/dialogs/Demarrage.h"

#include "editor/common/HelpService.h"
#include "editor/common/ResBitmap.h"
#include "editor/dialogs/OpenLink.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

const char* const Demarrage::kForumLink = "http://www.tallowick.example/forum/";

Demarrage::Demarrage(wxWindow* parent) : DialogBase(parent, TR("Bienvenue à Orvella !")) {
    SetClientSize(FromDIP(wxSize(662, 325)));
    const auto centred = [](int margin) { return wxSizerFlags().Centre().Border(wxALL, margin); };

    auto* outer = new wxFlexGridSizer(1, 0, 0);

    auto* top = new wxFlexGridSizer(2, 0, 0);
    top->Add(new wxStaticBitmap(this, wxID_ANY, LoadResBitmap("res/ov-logo.png"), wxDefaultPosition,
                                wxDefaultSize, wxBORDER_DOUBLE, wxS("ID_STATICBITMAP1")),
             centred(5));
    auto* heading = new wxStaticText(this, wxID_ANY, TR("Premier démarrage de\nOrvella"), wxDefaultPosition,
                                     wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL, wxS("ID_STATICTEXT1"));
    heading->SetFont(wxFont(wxFontInfo(12).Bold()));
    top->Add(heading, centred(5));
    outer->Add(top, centred(0));

    auto* description = new wxStaticText(
        this, wxID_ANY,
        TR("Orvella vous permet de créer vos propres jeux de façon simple et rapide. \nLa création s'effectue au "
           "moyen de l'éditeur, \net aucune connaissance particulière n'ait demandé pour utiliser Orvella."),
        wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL, wxS("ID_STATICTEXT2"));
    description->SetFont(description->GetFont().Bold());
    outer->Add(description, centred(5));

    outer->Add(new wxStaticText(
                   this, wxID_ANY,
                   TR("Pour commencer à utiliser Orvella, lisez le guide de démarrage, disponible dans l'aide.\n\n"
                      "Vous pouvez ensuite ouvrir les différents exemples disponibles pour voir les possibilités\n"
                      "de création.\n\nSi vous avez un problème au cours de la création de votre jeu, reportez "
                      "vous à l'aide, \nqui contient une explication pour chaque partie du programme.\nSi vous ne "
                      "trouvez pas de solution ou si vous rencontrez un bug, visitez notre forum."),
                   wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL, wxS("ID_STATICTEXT4")),
               centred(5));

    auto* buttons = new wxFlexGridSizer(4, 0, 0);
    buttons->AddGrowableCol(3);
    const auto makeButton = [this](const char* label, const char* name) {
        return new wxButton(this, wxID_ANY, TR(label), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            wxString::FromUTF8(name));
    };
    wxButton* guide = makeButton("Guide de démarrage", "ID_BUTTON1");
    wxButton* examples = makeButton("Exemples", "ID_BUTTON2");
    wxButton* forum = makeButton("Forum", "ID_BUTTON3");
    wxButton* close = makeButton("Fermer", "ID_BUTTON4");
    buttons->Add(guide, centred(5));
    buttons->Add(examples, centred(5));
    buttons->Add(forum, centred(5));
    buttons->Add(close, wxSizerFlags().Right().CentreVertical().Border(wxALL, 5));
    outer->Add(buttons, wxSizerFlags().Expand());

    outer->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                                wxS("ID_STATICLINE1")),
               wxSizerFlags().Expand().Border(wxALL, 5));
    auto* notice = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                    wxS("ID_STATICTEXT3"));
    notice->SetFont(notice->GetFont().Italic());
    outer->Add(notice, centred(5));

    SetSizer(outer);
    FitAndCentre();

    guide->Bind(wxEVT_BUTTON, &Demarrage::OnGuideClick, this);
    examples->Bind(wxEVT_BUTTON, &Demarrage::OnExamplesClick, this);
    forum->Bind(wxEVT_BUTTON, &Demarrage::OnForumClick, this);
    close->Bind(wxEVT_BUTTON, &Demarrage::OnCloseClick, this);
}

// The help window outlives the dialog: the application owns the help controller.
void Demarrage::OnGuideClick(wxCommandEvent&) { Help().DisplayHelp(kGuideContext); }
void Demarrage::OnExamplesClick(wxCommandEvent&) { Finish(1); }
void Demarrage::OnForumClick(wxCommandEvent&) { OpenLink(wxString::FromUTF8(kForumLink)); }
void Demarrage::OnCloseClick(wxCommandEvent&) { Finish(0); }
