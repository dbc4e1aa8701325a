/*
 * Checks the text editing dialog: what it shows on opening, what its buttons give back and how it
 * fills its window. Edit runs the dialog modally and, while it is up, a handler types and presses
 * a button; the test then compares the return value and the public `text`, which stays empty until
 * Ok. The opening, close box and layout tests use the dialog without a modal loop.
 */
#include "editor/choosers/EditTexte.h"
#include "tests/editor/common/EditorTestHelpers.h"
#include "tests/editor/scene/DialogDriving.h"

#include "GuiTestKit.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

using dialogdriving::Handle;
using dialogdriving::kStillOpen;
using edtest::Click;
using edtest::Find;
using edtest::Label;

namespace {

wxTextCtrl* Box(wxWindow* dialog) { return Find<wxTextCtrl>(dialog, "ID_TEXTCTRL1"); }

// Runs the dialog modally, as an action chooser's parameter row does: types `typed` over the
// text unless it is null, then presses the named button.
int Edit(EditTexte& dialog, const char* typed, const char* button) {
    int result = kStillOpen;
    // ShowModal returns after the handler has pressed a button, so the result is assigned inside
    // the macro, around the handler's work.
    wxTEST_DIALOG(result = dialog.ShowModal(), Handle<EditTexte>([typed, button](EditTexte* shown) {
                      // An empty string is not null: it replaces the text with nothing, which is
                      // how the "emptied" case differs from "unchanged".
                      if (typed)
                          Box(shown)->SetValue(wxString::FromUTF8(typed));
                      Click(shown, button);
                  }));
    return result;
}

}  // namespace

TEST(EditTexte, ShowsTheGivenTextToEdit) {
    GUIKIT_REQUIRE_DISPLAY();
    EditTexte dialog(nullptr, "Bonjour à tous\nDeuxième ligne");
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Editer le texte");
    EXPECT_EQ(Box(&dialog)->GetValue().utf8_string(), "Bonjour à tous\nDeuxième ligne");
    EXPECT_TRUE(Box(&dialog)->IsMultiLine());
    EXPECT_EQ(Label(&dialog, "ID_BUTTON1"), "Annuler");
    EXPECT_EQ(Label(&dialog, "ID_BUTTON2"), "Ok");
    EXPECT_TRUE(dialog.text.empty()) << "the result waits for Ok";
    EXPECT_TRUE(dialog.HasFlag(wxRESIZE_BORDER));
    EXPECT_TRUE(dialog.HasFlag(wxMAXIMIZE_BOX));
    EXPECT_FALSE(dialog.HasFlag(wxMINIMIZE_BOX));
}

// "Ok" gives back the whole text as it stands, nothing trimmed; "Annuler" gives nothing.
TEST(EditTexte, OkReturnsTheEditedTextAndCancelNothing) {
    GUIKIT_REQUIRE_DISPLAY();
    // The return value is needed beside the text: an emptied text accepted with Ok and a cancelled
    // edit both leave `text` empty, but the first returns 1 and the second 0.
    const struct {
        const char* what;
        const char* given;
        const char* typed;    // null: left as given
        const char* button;   // ID_BUTTON2 "Ok", ID_BUTTON1 "Annuler"
        int result;
        const char* text;
    } cases[] = {
        {"unchanged", "Score : 10", nullptr, "ID_BUTTON2", 1, "Score : 10"},
        {"emptied", "Score : 10", "", "ID_BUTTON2", 1, ""},
        {"several lines", "", "Première ligne\n  deuxième\n\nfin ", "ID_BUTTON2", 1, "Première ligne\n  deuxième\n\nfin "},
        {"an empty text kept", "", nullptr, "ID_BUTTON2", 1, ""},
        {"cancel after typing", "Score", "Perdu", "ID_BUTTON1", 0, ""},
        {"cancel untouched", "Score", nullptr, "ID_BUTTON1", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EditTexte dialog(nullptr, c.given);
        EXPECT_EQ(Edit(dialog, c.typed, c.button), c.result);
        EXPECT_EQ(dialog.text, c.text);
    }
}

TEST(EditTexte, TheCloseBoxDoesNotAccept) {
    GUIKIT_REQUIRE_DISPLAY();
    EditTexte dialog(nullptr, "Score");
    // Sets a known code first, as no modal loop is running. A close that counted as Ok would turn
    // it into 1.
    dialog.SetReturnCode(kStillOpen);
    dialog.Close();
    EXPECT_NE(dialog.GetReturnCode(), 1);
    EXPECT_TRUE(dialog.text.empty());
}

// The box keeps at least its design size, grows with the dialog, and the buttons sit together at
// the right; the dialog opens over the middle of its parent.
TEST(EditTexte, LayoutFollowsTheDialogAndCentresOnTheParent) {
    GUIKIT_REQUIRE_DISPLAY();
    wxFrame parent(nullptr, wxID_ANY, wxS("parent"), wxPoint(100, 80), wxSize(900, 700));
    parent.Show();
    // The parent must be on screen with its events handled before the dialog is created over it.
    guikit::Pump();
    EditTexte dialog(&parent, "Texte");
    // Measured instead of taken from the size asked for, since the window manager may place the
    // frame differently.
    const wxRect outer = parent.GetScreenRect();
    const wxRect inner = dialog.GetScreenRect();
    // Compares middles: a parent at 100 and 900 wide has its middle at 550.
    EXPECT_NEAR(inner.x + inner.width / 2, outer.x + outer.width / 2, dialog.FromDIP(20));
    EXPECT_NEAR(inner.y + inner.height / 2, outer.y + outer.height / 2, dialog.FromDIP(40));

    dialog.Show();
    guikit::Pump();
    wxTextCtrl* box = Box(&dialog);
    // FromDIP scales the design size to the screen: where it doubles values, 264 becomes 528.
    EXPECT_GE(box->GetSize().x, dialog.FromDIP(264));
    EXPECT_GE(box->GetSize().y, dialog.FromDIP(165));
    const wxSize before = box->GetSize();
    dialog.SetSize(dialog.GetSize() + wxSize(200, 150));
    dialog.Layout();
    guikit::Pump();
    // The box must take all of the added size, leaving none to the margins or the buttons.
    EXPECT_EQ(box->GetSize(), before + wxSize(200, 150));

    const wxRect cancel = edtest::RectIn(Find(&dialog, "ID_BUTTON1"), &dialog);
    const wxRect ok = edtest::RectIn(Find(&dialog, "ID_BUTTON2"), &dialog);
    EXPECT_LT(cancel.GetRight(), ok.GetLeft());
    EXPECT_LE(ok.GetLeft() - cancel.GetRight(), dialog.FromDIP(20)) << "side by side";
    // With Ok to the right of "Annuler", this places both buttons in the right half.
    EXPECT_GT(cancel.GetLeft(), dialog.GetClientSize().x / 2);
    EXPECT_LE(ok.GetRight(), dialog.GetClientSize().x);
    dialog.Hide();
    parent.Hide();
}
