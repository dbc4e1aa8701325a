#pragma once

// Editor of one text parameter, in a large multi-line box.

#include "editor/common/DialogBase.h"

#include <string>

class wxTextCtrl;

class EditTexte : public DialogBase {
public:
    // Shows `initial` for editing. Ends with 1 after "Ok" (then `text` holds the edited text, line
    // breaks included), 0 after "Annuler", wxID_CANCEL by the close box or Escape.
    EditTexte(wxWindow* parent, const std::string& initial);

    std::string text;   // empty until "Ok"

private:
    void OnOkClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);

    wxTextCtrl* m_textEdit = nullptr;
};
