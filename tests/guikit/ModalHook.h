#pragma once

// Include this instead of <wx/testing.h>: wxTEST_DIALOG then reports unexpected dialogs as test
// failures and never leaves a dialog waiting for a user.

#include <gtest/gtest.h>
#include <wx/testing.h>

class GTestModalHook : public wxTestingModalHook {
public:
    using wxTestingModalHook::wxTestingModalHook;

protected:
    void ReportFailure(const wxString& msg) override { ADD_FAILURE() << msg.utf8_string(); }
    int Enter(wxDialog* dlg) override {
        const int r = wxTestingModalHook::Enter(dlg);
        return r == wxID_NONE ? wxID_CANCEL : r;
    }
};

#undef wxTEST_DIALOG_HOOK_CLASS
#define wxTEST_DIALOG_HOOK_CLASS GTestModalHook
