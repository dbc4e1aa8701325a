#include "editor/dialogs/EditPropJeu.h"

#include "editor/common/FitContent.h"
#include "editor/common/ParseWholeNumber.h"
#include "editor/common/PictureFile.h"
#include "editor/common/ResBitmap.h"
#include "model/Game.h"
#include "model/NumberText.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Read anew at each change, like the picture files it shows.
wxBitmap StatusPicture(bool ok) {
    wxImage image;
    if (LoadPictureFile(ok ? "res/ok.png" : "res/error.png", image, PictureFormats::Any))
        return wxBitmap(image);
    return LoadResBitmap(ok ? "res/ok.png" : "res/error.png");
}

// A side of the game's window: a whole number the scene editor and the player can open a window
// of. 0 or less gives no window at all, and beyond 16384 no graphics card holds the picture.
bool ReadWindowSide(const wxString& text, int& side) {
    int read = 0;
    if (!ParseWholeNumber(ToModel(text), read) || read < 1 || read > 16384)
        return false;
    side = read;
    return true;
}

}  // namespace

EditPropJeu::EditPropJeu(wxWindow* parent, Game* game)
    : DialogBase(parent, TR("Editer les propriétés du jeu"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_game(game) {
    const auto cell = wxSizerFlags().CentreVertical().Border(wxALL, 5);
    auto* outer = new wxGridSizer(1, 0, 0);

    auto* heading = new wxBoxSizer(wxVERTICAL);
    heading->Add(new wxStaticText(this, wxID_ANY, TR("Paramètres du jeu"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxS("ID_STATICTEXT1")),
                 wxSizerFlags().CentreHorizontal().Border(wxALL, 5));
    heading->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                                  wxS("ID_STATICLINE1")),
                 wxSizerFlags().Expand().Border(wxALL, 5));
    outer->Add(heading, wxSizerFlags().Expand());

    auto* nameRow = new wxFlexGridSizer(2, 0, 0);
    nameRow->AddGrowableCol(1);
    nameRow->Add(new wxStaticText(this, wxID_ANY, TR("Nom :"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxS("ID_STATICTEXT2")), cell);
    m_nameField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, wxS("ID_TEXTCTRL1"));
    nameRow->Add(m_nameField, wxSizerFlags().Expand().Border(wxALL, 5));
    outer->Add(nameRow, wxSizerFlags().Expand());

    auto* authorRow = new wxFlexGridSizer(2, 0, 0);
    authorRow->AddGrowableCol(1);
    authorRow->Add(new wxStaticText(this, wxID_ANY, TR("Auteur :"), wxDefaultPosition, wxDefaultSize, 0,
                                    wxS("ID_STATICTEXT3")), cell);
    m_authorField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, wxS("ID_TEXTCTRL2"));
    authorRow->Add(m_authorField, wxSizerFlags().Expand().Border(wxALL, 5));
    outer->Add(authorRow, wxSizerFlags().Expand());

    auto* sizeRow = new wxBoxSizer(wxHORIZONTAL);
    sizeRow->Add(new wxStaticText(this, wxID_ANY, TR("Taille de la fenêtre de jeu :"), wxDefaultPosition,
                                  wxDefaultSize, 0, wxS("ID_STATICTEXT4")), cell);
    m_widthField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(34, 21)), 0,
                                  wxDefaultValidator, wxS("ID_TEXTCTRL3"));
    sizeRow->Add(m_widthField, cell);
    sizeRow->Add(new wxStaticText(this, wxID_ANY, TR("x"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxS("ID_STATICTEXT5")), cell);
    m_heightField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(35, 21)), 0,
                                   wxDefaultValidator, wxS("ID_TEXTCTRL4"));
    sizeRow->Add(m_heightField, cell);
    // Window sizes up to five digits show whole.
    GrowToText(m_widthField, wxS("00000"));
    GrowToText(m_heightField, wxS("00000"));
    m_statusIcon = new wxStaticBitmap(this, wxID_ANY, StatusPicture(true), wxDefaultPosition, wxDefaultSize, 0,
                                      wxS("ID_STATICBITMAP1"));
    sizeRow->Add(m_statusIcon, cell);
    outer->Add(sizeRow, wxSizerFlags().Expand());

    auto* okButton = new wxButton(this, wxID_ANY, TR("Ok"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, wxS("ID_BUTTON1"));
    outer->Add(okButton, wxSizerFlags().Right().CentreVertical().Border(wxALL, 5));

    SetSizer(outer);
    FitAndCentre();
    okButton->Bind(wxEVT_BUTTON, &EditPropJeu::OnOkClick, this);

    m_nameField->ChangeValue(ToWx(m_game->name));
    m_authorField->ChangeValue(ToWx(m_game->author));
    m_widthField->ChangeValue(ToWx(FormatInt(m_game->windowWidth)));
    m_heightField->ChangeValue(ToWx(FormatInt(m_game->windowHeight)));
}

void EditPropJeu::ShowStatus(bool ok) {
    m_statusIcon->SetBitmap(StatusPicture(ok));
    Layout();
}

void EditPropJeu::OnOkClick(wxCommandEvent&) {
    m_game->name = ToModel(m_nameField->GetValue());
    m_game->author = ToModel(m_authorField->GetValue());

    // Each size is written as soon as it is accepted.
    if (!ReadWindowSide(m_widthField->GetValue(), m_game->windowWidth)) {
        ShowStatus(false);
        return;
    }
    ShowStatus(true);

    if (!ReadWindowSide(m_heightField->GetValue(), m_game->windowHeight)) {
        ShowStatus(false);
        return;
    }
    ShowStatus(true);
    Finish(0);
}
