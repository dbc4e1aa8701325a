#pragma once

// What the tests of the comment and folder row dialogs share: reading their controls, making a row,
// and the checks of their colour button and of their ways out, which work the same in both.

#include "model/Event.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include "GuiTestKit.h"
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

// Colours chosen in the `type` row's dialog reach the event only on "Ok"; "Annuler" drops them and
// the typed texts.
template <class Dialog>
void ExpectColourChoicesReachTheEventOnlyOnOk(const char* type) {
    edtest::FakeDialogs dialogs;
    Event event = Row(type, "un", "deux", 1, 2, 3);
    Dialog dialog(nullptr, &event);

    edtest::Click(&dialog, "ID_BUTTON1");   // cancelled: the button keeps its colour
    EXPECT_EQ(Swatch(&dialog), wxColour(1, 2, 3));
    dialogs.colours = {wxColour(10, 20, 30), wxColour(40, 50, 60)};
    edtest::Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(Swatch(&dialog), wxColour(10, 20, 30));
    edtest::Click(&dialog, "ID_BUTTON1");   // a second choice replaces the first, starting from it
    EXPECT_EQ(dialogs.colourStarts,
              (std::vector<wxColour>{wxColour(1, 2, 3), wxColour(1, 2, 3), wxColour(10, 20, 30)}));
    EXPECT_EQ(Swatch(&dialog), wxColour(40, 50, 60));
    EXPECT_EQ(event.red, 1) << "choosing a colour does not write it";
    // The caption stays readable on a dark colour, and on a light one.
    EXPECT_EQ(edtest::Find<wxButton>(&dialog, "ID_BUTTON1")->GetForegroundColour(), *wxWHITE);
    dialogs.colours = {wxColour(250, 240, 200)};
    edtest::Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(edtest::Find<wxButton>(&dialog, "ID_BUTTON1")->GetForegroundColour(), *wxBLACK);
    dialogs.colours = {wxColour(40, 50, 60)};
    edtest::Click(&dialog, "ID_BUTTON1");

    edtest::Type(&dialog, "ID_TEXTCTRL1", "changé");
    edtest::Type(&dialog, "ID_TEXTCTRL2", "autre");
    dialog.SetReturnCode(guikit::kStillOpen);
    edtest::Click(&dialog, "ID_BUTTON3");
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_EQ(event.text1, "un");
    EXPECT_EQ(event.text2, "deux");
    EXPECT_EQ(event.red, 1);
    EXPECT_EQ(event.green, 2);
    EXPECT_EQ(event.blue, 3);

    edtest::Click(&dialog, "ID_BUTTON2");
    EXPECT_EQ(dialog.GetReturnCode(), 1);
    EXPECT_EQ(event.text1, "changé");
    EXPECT_EQ(event.text2, "autre");
    EXPECT_EQ(event.red, 40);
    EXPECT_EQ(event.green, 50);
    EXPECT_EQ(event.blue, 60);
}

// The toolkit's own colour dialog, as the user gets it over the `type` row's dialog: starting from
// the button's colour; cancelling it keeps the previous colour; it never writes the event.
template <class Dialog>
void ExpectTheColourDialogStartsFromTheButtonsColour(const char* type) {
    Event event = Row(type, "", "", 90, 80, 70);
    Dialog dialog(nullptr, &event);
    dialog.Show();   // a hidden window cannot own a modal dialog
    wxTEST_DIALOG(edtest::Click(&dialog, "ID_BUTTON1"),
                  Pick(&dialog, wxColour(90, 80, 70), wxColour(0, 128, 255)));
    EXPECT_EQ(Swatch(&dialog), wxColour(0, 128, 255));
    wxTEST_DIALOG(edtest::Click(&dialog, "ID_BUTTON1"), Pick(&dialog, wxColour(0, 128, 255), wxNullColour));
    EXPECT_EQ(Swatch(&dialog), wxColour(0, 128, 255));
    dialog.Hide();
    EXPECT_EQ(event.red, 90) << "the colour dialog never writes the event";
}

// The `type` row's dialog shown modally: "Ok" ends with 1 and writes, "Annuler" ends with 0 and drops
// a chosen colour; the close box presses no button of ours (the code stays as it was: the toolkit's
// cancel code when truly modal) and nothing is written.
template <class Dialog>
void ExpectModalResults(const char* type) {
    using Handle = guikit::Handle<Dialog>;
    edtest::FakeDialogs dialogs;
    Event event = Row(type, "avant", "", 5, 5, 5);
    Dialog dialog(nullptr, &event);
    int result = 0;
    wxTEST_DIALOG(result = dialog.ShowModal(), Handle([](Dialog* shown) {
                      edtest::Type(shown, "ID_TEXTCTRL1", "fermé");
                      shown->Close();
                  }));
    EXPECT_EQ(result, guikit::kStillOpen);
    EXPECT_EQ(event.text1, "avant");
    dialogs.colours = {wxColour(200, 0, 0)};
    wxTEST_DIALOG(result = dialog.ShowModal(), Handle([](Dialog* shown) {
                      edtest::Click(shown, "ID_BUTTON1");
                      edtest::Click(shown, "ID_BUTTON3");
                  }));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(event.text1, "avant");
    EXPECT_EQ(event.red, 5);
    wxTEST_DIALOG(result = dialog.ShowModal(), Handle([](Dialog* shown) { edtest::Click(shown, "ID_BUTTON2"); }));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(event.text1, "fermé");
}

}  // namespace rowdialog
