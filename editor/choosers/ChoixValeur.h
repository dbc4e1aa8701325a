#pragma once

// Chooser of one parameter value from a short list: each entry shows a French label and writes
// the value the runtime reads (a key name, a comparison or modification sign).

#include "editor/common/DialogBase.h"

#include <wx/string.h>

#include <string>
#include <vector>

class wxListBox;

// One entry of the list.
struct ValueChoice {
    std::string value;   // written into the parameter
    wxString label;      // shown, French
};

class ChoixValeur : public DialogBase {
public:
    // Opens on the entry whose value is exactly `current`, on the first entry for any other text.
    // Ends with 1 after "Ok" or a double click on an entry (then `value` holds the entry's value),
    // 0 after "Annuler", wxID_CANCEL by the close box or Escape.
    ChoixValeur(wxWindow* parent, const wxString& title, const wxString& prompt, std::vector<ValueChoice> choices,
                const std::string& current);

    std::string value;   // the given value until the user chooses

private:
    void OnOkClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);

    std::vector<ValueChoice> m_choices;
    wxListBox* m_list = nullptr;
};
