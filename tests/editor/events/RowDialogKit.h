#pragma once

// What the tests of the comment and folder row dialogs share: reading their controls and making a row.

#include "model/Event.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include "ModalHook.h"

#include <gtest/gtest.h>
// The toolkit wraps GTK's older colour selection dialog, which GTK marks as deprecated.
#define GDK_DISABLE_DEPRECATION_WARNINGS
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace rowdialog {

// The colour button's background: the colour the dialog will write.
inline wxColour Swatch(wxWindow* dialog) { return edtest::Find<wxButton>(dialog, "ID_BUTTON1")->GetBackgroundColour(); }

inline std::string Text(wxWindow* dialog, const char* name) {
    auto* field = edtest::Find<wxTextCtrl>(dialog, name);
    return field ? field->GetValue().utf8_string() : std::string();
}

inline std::vector<std::string> FrameTitles(wxWindow* dialog) {
    std::vector<std::string> titles;
    for (wxWindow* child : dialog->GetChildren())
        if (auto* box = dynamic_cast<wxStaticBox*>(child))
            titles.push_back(box->GetLabel().utf8_string());
    return titles;
}

inline Event Row(const char* type, const char* text1, const char* text2, int red, int green, int blue) {
    Event event;
    event.type = type;
    event.text1 = text1;
    event.text2 = text2;
    event.red = red;
    event.green = green;
    event.blue = blue;
    return event;
}

// A hand-edited file may hold any number in a channel: the dialog of a `type` row shows it, and an
// untouched "Ok" writes it back, as the nearest channel value, never as its low eight bits.
template <class Dialog>
void ExpectChannelsClamped(const char* type) {
    struct Case { int stored; int shown; };
    static const Case kCases[] = {
        {300, 255},     // wrapping would give 44
        {256, 255},     // wrapping would give 0
        {-1, 0},        // wrapping would give 255
        {-300, 0},
        {0, 0},
        {255, 255},
        {44, 44},
    };
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.stored);
        Event event = Row(type, "a", "b", row.stored, 7, row.stored);
        Dialog dialog(nullptr, &event);
        EXPECT_EQ(Swatch(&dialog), wxColour(row.shown, 7, row.shown));
        edtest::Click(&dialog, "ID_BUTTON2");
        EXPECT_EQ(event.red, row.shown);
        EXPECT_EQ(event.green, 7);
        EXPECT_EQ(event.blue, row.shown);
    }
}

// The toolkit's own colour dialog: checks its owner and starting colour, then picks `pick` in it as
// the user would (cancels when `pick` is not valid).
struct Pick : wxExpectModalBase<wxColourDialog, Pick> {
    Pick(wxWindow* owner, wxColour start, wxColour pick) : owner(owner), start(start), pick(pick) {}
    int OnInvoked(wxColourDialog* colours) const override {
        EXPECT_EQ(colours->GetParent(), owner);
        EXPECT_EQ(colours->GetColourData().GetColour(), start);
        if (!pick.IsOk())
            return wxID_CANCEL;
        // The dialog reads its answer back from the GTK colour selection it wraps.
        const GdkRGBA rgba{pick.Red() / 255.0, pick.Green() / 255.0, pick.Blue() / 255.0, 1.0};
        GtkWidget* selection =
            gtk_color_selection_dialog_get_color_selection(GTK_COLOR_SELECTION_DIALOG(colours->GetHandle()));
        gtk_color_selection_set_current_rgba(GTK_COLOR_SELECTION(selection), &rgba);
        return wxID_OK;
    }
    wxWindow* owner;
    wxColour start, pick;
};

}  // namespace rowdialog
