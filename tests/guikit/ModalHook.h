#pragma once

// Include this instead of <wx/testing.h>: wxTEST_DIALOG then reports unexpected dialogs as test
// failures and never leaves a dialog waiting for a user.

#include <gtest/gtest.h>
#include <wx/testing.h>

#include <functional>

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

namespace guikit {

// What ShowModal returns when the test's actions left the dialog open.
constexpr int kStillOpen = -4242;

// Runs `act` on a dialog when it is shown modally; ShowModal returns the code the actions ended it
// with, or kStillOpen.
template <class D>
class Handle : public wxExpectModalBase<D, Handle<D>> {
public:
    explicit Handle(std::function<void(D*)> act) : m_act(std::move(act)) {}

protected:
    int OnInvoked(D* dialog) const override {
        dialog->SetReturnCode(kStillOpen);
        m_act(dialog);
        return dialog->GetReturnCode();
    }

private:
    std::function<void(D*)> m_act;
};

}  // namespace guikit
