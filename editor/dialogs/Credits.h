#pragma once

// The about box, with the link buttons of the maker, the build tools and the libraries.

#include "editor/common/DialogBase.h"

class Credits : public DialogBase {
public:
    // "Ok" ends with 0; the close box with wxID_CANCEL.
    explicit Credits(wxWindow* parent);

    // The addresses behind the six link buttons, in the order ID_BITMAPBUTTON1..6.
    static const char* const kLinks[6];

protected:
    // Enter presses the default link button (wxWidgets), not "Ok".
    wxButton* AcceptButton() override { return DefaultButton(); }

private:
    void OnOkClick(wxCommandEvent& event);
};
