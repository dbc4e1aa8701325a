#include "editor/dialogs/ConvertTQX.h"

#include "editor/common/DialogService.h"
#include "model/Game.h"
#include "textconv/TextConvert.h"
#include "tqxconvert/TqxConverter.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

ConvertTQX::ConvertTQX(wxWindow* parent, Game* game)
    : DialogBase(parent, TR("Convertir un jeu TQX 3.1.60 vers Orvella"), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_game(game) {
    const auto named = [](const char* name) { return wxString::FromUTF8(name); };
    auto* column = new wxFlexGridSizer(1, 0, 0);
    column->AddGrowableCol(0);
    column->Add(new wxStaticText(this, wxID_ANY,
                                 TR("Cet outil va convertir un jeu crée avec Tessaquill 3.1.60\nen un jeu éditable avec "
                                    "Orvella"),
                                 wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL, named("ID_STATICTEXT1")),
                wxSizerFlags(1).Centre().Border(wxALL, 5));

    auto* fileBox = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Jeu à convertir"));
    // The label takes the room the button leaves, so that a chosen file's name has it; a long name
    // is shortened in its middle rather than widening the dialog.
    m_fileLabel = new wxStaticText(fileBox->GetStaticBox(), wxID_ANY, TR("Aucun jeu choisi"), wxDefaultPosition,
                                   wxDefaultSize, wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_MIDDLE | wxALIGN_CENTRE_HORIZONTAL,
                                   named("ID_STATICTEXT2"));
    auto* choose = new wxButton(fileBox->GetStaticBox(), wxID_ANY, TR("Choisir"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, named("ID_BUTTON1"));
    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    fileRow->Add(m_fileLabel, wxSizerFlags(1).CentreVertical().Border(wxALL, 5));
    fileRow->Add(choose, wxSizerFlags().CentreVertical().Border(wxALL, 5));
    fileBox->Add(fileRow, wxSizerFlags(1).Centre().Border(wxALL, 5));
    column->Add(fileBox, wxSizerFlags(1).Expand().Border(wxALL, 5));

    auto* progress = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Avancement de la conversion"));
    auto* progressGrid = new wxFlexGridSizer(1, 0, 0);
    progressGrid->AddGrowableCol(0);
    m_gauge = new wxGauge(progress->GetStaticBox(), wxID_ANY, 100, wxDefaultPosition, wxDefaultSize, wxGA_HORIZONTAL,
                          wxDefaultValidator, named("ID_GAUGE1"));
    progressGrid->Add(m_gauge, wxSizerFlags(1).Expand().Border(wxALL, 5));
    m_progressLabel = new wxStaticText(progress->GetStaticBox(), wxID_ANY, TR("Aucune information sur l'avancement"),
                                       wxDefaultPosition, wxDefaultSize, 0, named("ID_STATICTEXT3"));
    progressGrid->Add(m_progressLabel, wxSizerFlags(1).CentreVertical().Border(wxALL, 5));
    progress->Add(progressGrid, wxSizerFlags(1).Centre().Border(wxALL, 5));
    column->Add(progress, wxSizerFlags(1).Expand().Border(wxALL, 5));

    auto* launch = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Lancement"));
    auto* convert = new wxButton(launch->GetStaticBox(), wxID_ANY, TR("Lancer la conversion"), wxDefaultPosition,
                                 wxDefaultSize, 0, wxDefaultValidator, named("ID_BUTTON2"));
    launch->Add(convert, wxSizerFlags(1).Centre().Border(wxALL, 5));
    column->Add(launch, wxSizerFlags(1).Expand().Border(wxALL, 5));

    auto* bottom = new wxFlexGridSizer(3, 0, 0);
    bottom->AddGrowableCol(0);
    auto* help = new wxButton(this, wxID_ANY, TR("Aide"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                              named("ID_BUTTON3"));
    auto* close = new wxButton(this, wxID_ANY, TR("Fermer"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                               named("ID_BUTTON4"));
    bottom->Add(help, wxSizerFlags(1).Right().CentreVertical().Border(wxALL, 5));
    bottom->Add(close, wxSizerFlags(1).Centre().Border(wxALL, 5));
    column->Add(bottom, wxSizerFlags(1).Expand());
    SetSizer(column);
    FitAndCentre();

    choose->Bind(wxEVT_BUTTON, &ConvertTQX::OnChooseClick, this);
    convert->Bind(wxEVT_BUTTON, &ConvertTQX::OnConvertClick, this);
    close->Bind(wxEVT_BUTTON, &ConvertTQX::OnCloseClick, this);
}

void ConvertTQX::OnChooseClick(wxCommandEvent&) {
    FileDialogRequest request;
    request.message = TR("Choisissez un jeu créé avec Tessaquill 3.1.60");
    request.wildcard = wxS("*.tqx");
    // A cancel forgets an earlier choice.
    m_file.clear();
    Dialogs().ChooseFile(this, request, m_file);
    // The label says which game "Lancer la conversion" will read.
    m_fileLabel->SetLabel(m_file.empty() ? TR("Aucun jeu choisi") : wxFileName(m_file).GetFullName());
    m_fileLabel->SetToolTip(m_file);
}

void ConvertTQX::OnConvertClick(wxCommandEvent&) {
    // The conversion reports its own errors and warnings; the progress box says how it ended, since
    // the game it changed shows only once the dialog has closed.
    const bool converted = TqxConverter::ConvertFile(ToModel(m_file), *m_game);
    m_gauge->SetValue(converted ? 100 : 0);
    m_progressLabel->SetLabel(converted ? TR("Conversion terminée : scène \"Menu\" ajoutée.")
                                        : TR("La conversion n'a pas eu lieu."));
    Layout();
}

void ConvertTQX::OnCloseClick(wxCommandEvent&) { Finish(0); }
