#pragma once

// Base of the editor's dialogs: a padded vertical content sizer, buttons with plain ids (so the
// close box ends with wxID_CANCEL and Escape never accepts), Escape doing what the close box does,
// Enter pressing "Ok" (or the default button), and one way to end the dialog that also works on
// dialogs tests never showed.

#include <wx/dialog.h>

class wxBoxSizer;
class wxButton;
class wxKeyEvent;
class wxWindow;

class DialogBase : public wxDialog {
public:
    DialogBase(wxWindow* parent, const wxString& title, long style = wxDEFAULT_DIALOG_STYLE);

protected:
    // The padded vertical sizer that holds the dialog's content; the button row goes below it.
    wxBoxSizer* Content();
    // A button with a plain id in the bottom row, named for FindWindowByName; right-aligned.
    wxButton* AddButton(const char* labelUtf8, const char* name);
    // Sets the sizer (Content() and the button row, or a sizer already set), fits the dialog to it
    // (that size is also the minimum) and centres it.
    void FitAndCentre();
    // The window's icon from a res/ picture, when that picture loads.
    void SetResIcon(const char* path);
    // EndModal when modal, else only records the code.
    void Finish(int code);
    // The button Enter presses when the focused control does not take Enter itself: the enabled,
    // shown "Ok" button, else the enabled default button; nullptr when neither.
    virtual wxButton* AcceptButton();
    // The enabled, shown default button; nullptr when there is none.
    wxButton* DefaultButton();
    // Gives the keyboard focus to `control` when it is still a shown, enabled control of this
    // dialog, else to the dialog's first control that takes it. Hiding or disabling the focused
    // control leaves the dialog with no focus at all, and then no key reaches it (Escape included).
    void RestoreFocus(wxWindow* control);

private:
    void OnCharHook(wxKeyEvent& event);
    // Enter from `from`, the focused window: presses the focused button, leaves Enter to a text
    // that takes it itself (multi-line, or asking for Enter), activates the current item of a list
    // or tree whose activation the dialog handles, else presses AcceptButton(). True when used.
    bool OnEnter(wxWindow* from);

    wxBoxSizer* m_outer = nullptr;
    wxBoxSizer* m_content = nullptr;
    wxBoxSizer* m_buttons = nullptr;
};
