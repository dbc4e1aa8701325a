/*
 * Edits a folder's colour, name and text in controls and writes them to the caller's event when
 * "Ok" is clicked. The name goes to text1 and the longer text to text2, the same fields a comment
 * row uses for its two texts. Colour handling is left to EditCommentaire's static helpers, with
 * the button's background holding the colour meanwhile. A change to those helpers therefore
 * affects both dialogs.
 */
#include "editor/events/EditDossier.h"

#include "editor/events/EditCommentaire.h"
#include "model/Event.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

EditDossier::EditDossier(wxWindow* parent, Event* edited)
    : DialogBase(parent, TR("Editer le dossier")), event(edited) {
    // Kept const as a base: Expand and Centre change the flags they are called on, so each use
    // below works on a copy.
    const auto border = wxSizerFlags().Border(wxALL, 5);

    auto* column = new wxFlexGridSizer(1, 0, 0);
    column->AddGrowableCol(0);
    column->AddGrowableRow(1);

    auto* colourBox = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Couleur du dossier"));
    colourButton = new wxButton(colourBox->GetStaticBox(), wxID_ANY, TR("Cliquez pour choisir"), wxDefaultPosition,
                                wxDefaultSize, 0, wxDefaultValidator, wxS("ID_BUTTON1"));
    colourBox->Add(colourButton, wxSizerFlags(1).Centre().Border(wxALL, 5));
    column->Add(colourBox, wxSizerFlags(border).Expand());

    // Two columns: the text on the left, the name and the buttons on the right.
    auto* lower = new wxFlexGridSizer(2, 0, 0);

    auto* textBox = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Texte du dossier"));
    textEdit = new wxTextCtrl(textBox->GetStaticBox(), wxID_ANY, wxEmptyString, wxDefaultPosition,
                              FromDIP(wxSize(180, 120)), wxTE_MULTILINE, wxDefaultValidator, wxS("ID_TEXTCTRL2"));
    textBox->Add(textEdit, wxSizerFlags(1).Expand().Border(wxALL, 5));
    lower->Add(textBox, wxSizerFlags(border).Expand());

    auto* right = new wxFlexGridSizer(1, 0, 0);
    // The right column is stretched to the height of the text box. Its row 1, the buttons, takes
    // the surplus, and their bottom alignment puts them level with the end of that box.
    right->AddGrowableRow(1);
    auto* nameBox = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Nom du dossier"));
    // 127 wide; the height is the theme's, since a 24-pixel GTK entry cuts its text off.
    nameEdit = new wxTextCtrl(nameBox->GetStaticBox(), wxID_ANY, wxEmptyString, wxDefaultPosition,
                              FromDIP(wxSize(127, -1)), 0, wxDefaultValidator, wxS("ID_TEXTCTRL1"));
    nameBox->Add(nameEdit, wxSizerFlags(1).Centre().Border(wxALL, 5));
    right->Add(nameBox, wxSizerFlags(border).Centre());

    auto* buttons = new wxFlexGridSizer(2, 0, 0);
    const auto buttonCell = wxSizerFlags().Right().CentreVertical().Border(wxALL, 5);
    cancelButton = new wxButton(this, wxID_ANY, TR("Annuler"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, wxS("ID_BUTTON3"));
    buttons->Add(cancelButton, buttonCell);
    okButton = new wxButton(this, wxID_ANY, TR("Ok"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            wxS("ID_BUTTON2"));
    buttons->Add(okButton, buttonCell);
    right->Add(buttons, wxSizerFlags().Align(wxALIGN_CENTRE_HORIZONTAL | wxALIGN_BOTTOM));
    lower->Add(right, wxSizerFlags().Expand());

    column->Add(lower, wxSizerFlags().Centre());

    SetSizer(column);
    // Comes after the sizer is set and before the texts are loaded, so a long folder text does not
    // affect the opening size.
    FitAndCentre();

    colourButton->Bind(wxEVT_BUTTON, &EditDossier::OnColourButtonClick, this);
    cancelButton->Bind(wxEVT_BUTTON, &EditDossier::OnCancelClick, this);
    okButton->Bind(wxEVT_BUTTON, &EditDossier::OnOkClick, this);

    // Reads through the pointer, so the event must exist already, and it must stay alive until the
    // dialog has ended because "Ok" writes through the same pointer.
    nameEdit->ChangeValue(ToWx(event->text1));
    textEdit->ChangeValue(ToWx(event->text2));
    // Same colour button as the comment rows, out-of-range channels read the same way.
    EditCommentaire::ShowStoredColour(colourButton, *event);
}

// Changes only the button; the event keeps its old colour until "Ok".
void EditDossier::OnColourButtonClick(wxCommandEvent&) { EditCommentaire::ChooseColour(this, colourButton); }

// Writes all the fields before ending with 1, so the caller finds a complete event on return.
// Nothing is validated: an empty name is stored as it is.
void EditDossier::OnOkClick(wxCommandEvent&) {
    event->text1 = ToModel(nameEdit->GetValue());
    event->text2 = ToModel(textEdit->GetValue());
    EditCommentaire::WriteColour(colourButton, *event);
    Finish(1);
}

// Ends with 0; the edits are dropped with the controls that hold them.
void EditDossier::OnCancelClick(wxCommandEvent&) { Finish(0); }
