/*
 * Builds a yes/no question box in two stacked rows, picture and message above, tick box and the
 * two buttons below. The constructor creates the controls, fills in message and picture, sizes the
 * window and then connects the handlers. The buttons end the dialog through Finish with a standard
 * wx id, while the tick box only keeps dontAskAgain current.
 */
#include "editor/dialogs/MessagePlus.h"

#include "textconv/TextConvert.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

MessagePlus::MessagePlus(wxWindow* parent, const wxString& message, int iconKind)
    : DialogBase(parent, TR("Veuillez choisir")) {
    auto* outer = new wxFlexGridSizer(1, 0, 0);
    outer->AddGrowableCol(0);

    auto* upper = new wxFlexGridSizer(2, 0, 0);
    upper->AddGrowableCol(1);
    m_picture = new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxASCII_STR(wxART_QUESTION), wxASCII_STR(wxART_MESSAGE_BOX)),
                                   wxDefaultPosition, wxDefaultSize, 0, wxS("ID_STATICBITMAP1"));
    upper->Add(m_picture, wxSizerFlags().Centre().Border(wxALL, 5));
    // Created empty because a label passed here would have its '&' read as a mnemonic; the text is
    // set further down.
    m_message = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                 wxS("ID_STATICTEXT1"));
    upper->Add(m_message, wxSizerFlags().Left().CentreVertical().Border(wxALL, 5));
    outer->Add(upper, wxSizerFlags().Expand().Border(wxALL, 15));

    auto* lower = new wxFlexGridSizer(3, 0, 0);
    lower->AddGrowableCol(1);
    m_checkBox = new wxCheckBox(this, wxID_ANY, TR("Ne plus poser cette question"), wxDefaultPosition,
                                wxDefaultSize, 0, wxDefaultValidator, wxS("ID_CHECKBOX1"));
    lower->Add(m_checkBox, wxSizerFlags().Centre().Border(wxALL, 5));
    m_yesButton = new wxButton(this, wxID_ANY, TR("Oui"), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, wxS("ID_BUTTON1"));
    lower->Add(m_yesButton, wxSizerFlags().Right().CentreVertical().Border(wxALL, 5));
    m_noButton = new wxButton(this, wxID_ANY, TR("Non"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, wxS("ID_BUTTON2"));
    lower->Add(m_noButton, wxSizerFlags().Centre().Border(wxALL, 5));
    outer->Add(lower, wxSizerFlags().Expand());

    // The message is shown as given: SetLabelText keeps any '&' literal.
    m_message->SetLabelText(message);
    if (iconKind == 1)
        m_picture->SetBitmap(wxArtProvider::GetBitmap(wxASCII_STR(wxART_QUESTION), wxASCII_STR(wxART_OTHER)));

    // Installed once message and picture have their final content, so that the fit works from the
    // real text.
    SetSizer(outer);
    FitAndCentre();
    // The tick box comes first in the tab order, where Enter would tick it: "Oui" answers Enter.
    m_yesButton->SetDefault();
    m_yesButton->SetFocus();

    m_checkBox->Bind(wxEVT_CHECKBOX, &MessagePlus::OnCheckBoxClick, this);
    m_yesButton->Bind(wxEVT_BUTTON, &MessagePlus::OnYesClick, this);
    m_noButton->Bind(wxEVT_BUTTON, &MessagePlus::OnNoClick, this);
}

// Rewritten at each toggle, so ticking and then unticking leaves false. The flag does not depend
// on how the dialog ends: it can be true even after the close box.
void MessagePlus::OnCheckBoxClick(wxCommandEvent&) { dontAskAgain = m_checkBox->GetValue(); }
void MessagePlus::OnYesClick(wxCommandEvent&) { Finish(wxID_YES); }
void MessagePlus::OnNoClick(wxCommandEvent&) { Finish(wxID_NO); }
