#pragma once

// Yes/no question box with the tick box "Ne plus poser cette question"; the caller stores the answer.

#include "editor/common/DialogBase.h"

class wxButton;
class wxCheckBox;
class wxStaticBitmap;
class wxStaticText;

class MessagePlus : public DialogBase {
public:
    // iconKind 1: the question picture of wxART_OTHER; any other value: that of wxART_MESSAGE_BOX.
    // Ends with wxID_YES (5103) on "Oui", wxID_NO (5104) on "Non", wxID_CANCEL by the close box.
    MessagePlus(wxWindow* parent, const wxString& message, int iconKind);

    bool dontAskAgain = false;   // follows the tick box; read after the modal loop

private:
    void OnCheckBoxClick(wxCommandEvent& event);
    void OnYesClick(wxCommandEvent& event);
    void OnNoClick(wxCommandEvent& event);

    wxButton* m_yesButton = nullptr;
    wxStaticBitmap* m_picture = nullptr;
    wxStaticText* m_message = nullptr;
    wxButton* m_noButton = nullptr;
    wxCheckBox* m_checkBox = nullptr;
};
