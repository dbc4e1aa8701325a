/*
 * Edits a comment row's colour and two texts in controls and copies them to the caller's event
 * only on "Ok". The colour has no variable of its own: the button's background holds it from
 * ShowStoredColour, through any ChooseColour, to WriteColour. These helpers are static and take
 * the button and event as arguments, so another dialog can use them with its own button. Until
 * "Ok" the event is only read, which is why cancelling has nothing to restore.
 */
#include "editor/events/EditCommentaire.h"

#include "editor/common/DialogService.h"
#include "model/Event.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

EditCommentaire::EditCommentaire(wxWindow* parent, Event* edited)
    : DialogBase(parent, TR("Editer le commentaire"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      event(edited) {
    const auto framed = wxSizerFlags().Expand().Border(wxALL, 5);

    auto* column = new wxFlexGridSizer(1, 0, 0);
    column->AddGrowableCol(0);
    // Row 1 holds the two text boxes, so they get the extra height when the dialog is enlarged;
    // the colour and button rows keep theirs.
    column->AddGrowableRow(1);

    auto* colourBox = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Couleur du commentaire"));
    m_colourButton = new wxButton(colourBox->GetStaticBox(), wxID_ANY, TR("Cliquez pour choisir"),
                                  wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, wxS("ID_BUTTON1"));
    colourBox->Add(m_colourButton, wxSizerFlags(1).Centre().Border(wxALL, 5));
    column->Add(colourBox, framed);

    auto* textsBox = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Textes du commentaire"));
    const wxSize textSize = FromDIP(wxSize(180, 120));
    m_text1 = new wxTextCtrl(textsBox->GetStaticBox(), wxID_ANY, wxEmptyString, wxDefaultPosition, textSize,
                             wxTE_MULTILINE, wxDefaultValidator, wxS("ID_TEXTCTRL1"));
    textsBox->Add(m_text1, wxSizerFlags(1).Expand().Border(wxALL, 5));
    m_text2 = new wxTextCtrl(textsBox->GetStaticBox(), wxID_ANY, wxEmptyString, wxDefaultPosition, textSize,
                             wxTE_MULTILINE, wxDefaultValidator, wxS("ID_TEXTCTRL2"));
    textsBox->Add(m_text2, wxSizerFlags(1).Expand().Border(wxALL, 5));
    column->Add(textsBox, framed);

    auto* buttons = new wxFlexGridSizer(3, 0, 0);
    buttons->AddGrowableCol(0);
    const auto buttonCell = wxSizerFlags().Right().CentreVertical().Border(wxALL, 5);
    m_cancelButton = new wxButton(this, wxID_ANY, TR("Annuler"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, wxS("ID_BUTTON3"));
    buttons->Add(m_cancelButton, buttonCell);
    m_okButton = new wxButton(this, wxID_ANY, TR("Ok"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                              wxS("ID_BUTTON2"));
    buttons->Add(m_okButton, buttonCell);
    column->Add(buttons, wxSizerFlags().Expand());

    SetSizer(column);
    // The window is sized before the stored texts are filled in, so their length plays no part in
    // its initial size.
    FitAndCentre();

    m_colourButton->Bind(wxEVT_BUTTON, &EditCommentaire::OnCouleurClick, this);
    m_okButton->Bind(wxEVT_BUTTON, &EditCommentaire::OnOkClick, this);
    m_cancelButton->Bind(wxEVT_BUTTON, &EditCommentaire::OnAnnulerClick, this);

    // The event is dereferenced here, so it must not be null. ChangeValue, unlike SetValue, sends
    // no text event.
    m_text1->ChangeValue(ToWx(event->text1));
    m_text2->ChangeValue(ToWx(event->text2));
    ShowStoredColour(m_colourButton, *event);
}

// Luminance runs from 0 for black to 1 for white. Pure blue, at about 0.11, gets a white caption;
// yellow, at about 0.89, a black one.
void EditCommentaire::ShowColour(wxButton* button, const wxColour& colour) {
    button->SetBackgroundColour(colour);
    // The theme's caption colour vanished on dark colours: black or white, whichever reads.
    button->SetForegroundColour(colour.GetLuminance() < 0.5 ? *wxWHITE : *wxBLACK);
    button->Refresh(true);
}

void EditCommentaire::ShowStoredColour(wxButton* button, const Event& event) {
    ShowColour(button, StoredColour(event));
}

// Starts from the colour now on the button, so a second visit continues from the last choice
// rather than from the event. If no colour is chosen the button stays unchanged.
void EditCommentaire::ChooseColour(wxWindow* owner, wxButton* button) {
    wxColour chosen;
    if (Dialogs().ChooseColour(owner, button->GetBackgroundColour(), chosen))
        ShowColour(button, chosen);
}

// Reads back what ShowColour put on the button, so the button must have been given a colour first.
// Each channel written is within 0 to 255.
void EditCommentaire::WriteColour(const wxButton* button, Event& event) {
    const wxColour colour = button->GetBackgroundColour();
    event.red = colour.Red();
    event.green = colour.Green();
    event.blue = colour.Blue();
}

void EditCommentaire::OnCouleurClick(wxCommandEvent&) { ChooseColour(this, m_colourButton); }

// The event is complete before Finish ends the dialog. Callers should compare the result with 1,
// because the close box also gives a nonzero value, wxID_CANCEL.
void EditCommentaire::OnOkClick(wxCommandEvent&) {
    event->text1 = ToModel(m_text1->GetValue());
    event->text2 = ToModel(m_text2->GetValue());
    WriteColour(m_colourButton, *event);
    Finish(1);
}

void EditCommentaire::OnAnnulerClick(wxCommandEvent&) { Finish(0); }
