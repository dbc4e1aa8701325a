#pragma once

// Keys as the window system hands them to a dialog, and the window system's own keyboard focus,
// which decides whether a key reaches the dialog at all.

// The toolkit wraps GTK; the focus it keeps in its own records can outlive the real one.
#include <gtk/gtk.h>
#include <wx/event.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace keys {

// Sends `key` as pressed in the focused `control`: the dialog's key hook sees it first. True when
// a handler used it; false when it goes on to the control itself (a newline into a text box).
inline bool Press(wxWindow* control, int key, int modifiers = wxMOD_NONE) {
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = key;
    event.SetControlDown(modifiers & wxMOD_CONTROL);
    event.SetShiftDown(modifiers & wxMOD_SHIFT);
    event.SetAltDown(modifiers & wxMOD_ALT);
    event.SetEventObject(control);
    return control->ProcessWindowEvent(event);
}

// The widget that receives the window's keys, or nullptr: then no key reaches the window at all.
inline GtkWidget* WindowFocus(wxTopLevelWindow* top) { return gtk_window_get_focus(GTK_WINDOW(top->GetHandle())); }

// True when `top`'s keys go to a shown, enabled control.
inline bool KeysReachAControl(wxTopLevelWindow* top) {
    GtkWidget* focus = WindowFocus(top);
    return focus && gtk_widget_get_visible(focus) && gtk_widget_is_sensitive(focus);
}

// True when `control` holds the window's keyboard focus.
inline bool HoldsFocus(wxTopLevelWindow* top, wxWindow* control) {
    GtkWidget* focus = WindowFocus(top);
    return focus && (focus == control->GetHandle() || focus == control->GetConnectWidget());
}

}  // namespace keys
