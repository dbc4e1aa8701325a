/*
 * Checks the comment dialog against the event it is given: it shows the event's colour and two
 * texts, writes them back on "Ok" and leaves the other fields alone. Some tests build
 * EditCommentaire on a local Event and reach its controls by window name; the others run templates
 * from RowDialogKit with the dialog class and the event type, as the folder dialog's tests do.
 * GUIKIT_REQUIRE_DISPLAY stands first in each test, before a window is made. The dialog is not run
 * modally in the tests written out here, so a click's result is read from its return code.
 */
#include "editor/events/EditCommentaire.h"
#include "model/Event.h"
#include "tests/editor/common/EditorTestHelpers.h"
#include "tests/editor/events/RowDialogKit.h"

#include "GuiTestKit.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <ostream>
#include <string>
#include <vector>

using edtest::Click;
using edtest::Find;

namespace {

using guikit::kStillOpen;
using rowdialog::FrameTitles;
using rowdialog::Swatch;
using rowdialog::Text;

Event Comment(const char* text1, const char* text2, int red, int green, int blue) {
    return rowdialog::Row("Commentaire", text1, text2, red, green, blue);
}

}  // namespace

TEST(EditCommentaire, ShowsTheCommentAndOkWritesItBack) {
    GUIKIT_REQUIRE_DISPLAY();
    // Three different channels show up a swap between them, and the accents, quotes and line break
    // show up a wrong text conversion.
    Event event = Comment("Début du niveau\nles ennemis arrivent", "Score « final »", 10, 200, 30);
    event.conditionCodes = {"Toujours"};
    event.collapsed = true;
    EditCommentaire dialog(nullptr, &event);

    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Editer le commentaire");
    EXPECT_EQ(FrameTitles(&dialog), (std::vector<std::string>{"Couleur du commentaire", "Textes du commentaire"}));
    EXPECT_EQ(edtest::Label(&dialog, "ID_BUTTON1"), "Cliquez pour choisir");
    EXPECT_EQ(edtest::Label(&dialog, "ID_BUTTON2"), "Ok");
    EXPECT_EQ(edtest::Label(&dialog, "ID_BUTTON3"), "Annuler");
    EXPECT_TRUE(dialog.HasFlag(wxRESIZE_BORDER));
    EXPECT_EQ(Swatch(&dialog), wxColour(10, 200, 30));
    EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL1"), "Début du niveau\nles ennemis arrivent");
    EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL2"), "Score « final »");
    for (const char* name : {"ID_TEXTCTRL1", "ID_TEXTCTRL2"})
        EXPECT_TRUE(Find<wxTextCtrl>(&dialog, name)->IsMultiLine()) << name;

    // Two edge cases for the write-back: a text emptied by the user must replace the old one, and
    // a trailing line break must survive untrimmed.
    edtest::Type(&dialog, "ID_TEXTCTRL1", "");
    edtest::Type(&dialog, "ID_TEXTCTRL2", "Ligne 1\nLigne 2\n");
    // A marker value is set before the click, so that the 1 read afterwards can only have been set
    // by the click.
    dialog.SetReturnCode(kStillOpen);
    Click(&dialog, "ID_BUTTON2");
    EXPECT_EQ(dialog.GetReturnCode(), 1);
    EXPECT_EQ(event.text1, "");
    EXPECT_EQ(event.text2, "Ligne 1\nLigne 2\n");
    EXPECT_EQ(event.red, 10);
    EXPECT_EQ(event.green, 200);
    EXPECT_EQ(event.blue, 30);
    // Only the colour and the two texts are the dialog's.
    EXPECT_EQ(event.type, "Commentaire");
    EXPECT_EQ(event.conditionCodes, (std::vector<std::string>{"Toujours"}));
    EXPECT_TRUE(event.collapsed);
}

TEST(EditCommentaire, NewCommentIsWhiteAndEmpty) {
    GUIKIT_REQUIRE_DISPLAY();
    // A default event carries the white colour, so the dialog needs no special case for a new
    // comment.
    Event event;
    event.type = "Commentaire";
    EditCommentaire dialog(nullptr, &event);
    EXPECT_EQ(Swatch(&dialog), wxColour(255, 255, 255));
    EXPECT_EQ(Swatch(&dialog).Alpha(), wxALPHA_OPAQUE);
    EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL1"), "");
    EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL2"), "");
}

// Channels are plain ints in the event, so a value such as 300 can reach the dialog: cut to eight
// bits it would become 44, clamped it becomes 255.
TEST(EditCommentaire, ChannelsOutsideTheRangeAreClampedNotWrapped) {
    GUIKIT_REQUIRE_DISPLAY();
    rowdialog::ExpectChannelsClamped<EditCommentaire>("Commentaire");
}

// The event must keep its old colour while the user tries others, or cancelling could not undo the
// choice.
TEST(EditCommentaire, ColourChoicesReachTheEventOnlyOnOk) {
    GUIKIT_REQUIRE_DISPLAY();
    rowdialog::ExpectColourChoicesReachTheEventOnlyOnOk<EditCommentaire>("Commentaire");
}

TEST(EditCommentaire, TheColourDialogStartsFromTheButtonsColour) {
    GUIKIT_REQUIRE_DISPLAY();
    rowdialog::ExpectTheColourDialogStartsFromTheButtonsColour<EditCommentaire>("Commentaire");
}

TEST(EditCommentaire, ModalResults) {
    GUIKIT_REQUIRE_DISPLAY();
    rowdialog::ExpectModalResults<EditCommentaire>("Commentaire");
}

TEST(EditCommentaire, LayoutShowsEverythingAndTheTextsGrowWithTheDialog) {
    GUIKIT_REQUIRE_DISPLAY();
    Event event;
    EditCommentaire dialog(nullptr, &event);
    auto* text1 = Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL1");
    auto* text2 = Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL2");
    auto* colour = Find<wxButton>(&dialog, "ID_BUTTON1");
    auto* cancel = Find<wxButton>(&dialog, "ID_BUTTON3");
    auto* ok = Find<wxButton>(&dialog, "ID_BUTTON2");
    ASSERT_TRUE(text1 && text2 && colour && cancel && ok);

    // The minimum is given in density-independent pixels and scaled for the screen, so the check
    // holds on high-density displays too.
    const wxSize textSize = dialog.FromDIP(wxSize(180, 120));
    for (wxTextCtrl* text : {text1, text2}) {
        EXPECT_GE(text->GetSize().x, textSize.x);
        EXPECT_GE(text->GetSize().y, textSize.y);
    }
    // A button smaller than its best size would cut its label.
    for (wxButton* button : {colour, cancel, ok}) {
        EXPECT_GE(button->GetSize().x, button->GetBestSize().x) << button->GetLabel();
        EXPECT_GE(button->GetSize().y, button->GetBestSize().y) << button->GetLabel();
    }
    // The starting size is also the smallest, so the user cannot shrink the dialog below the
    // layout checked here.
    EXPECT_EQ(dialog.GetMinSize(), dialog.GetSize());
    const wxRect client(dialog.GetClientSize());
    // The casts give the braced list one element type; with mixed pointer types the loop would not
    // compile.
    for (wxWindow* control : {static_cast<wxWindow*>(text1), static_cast<wxWindow*>(text2),
                              static_cast<wxWindow*>(colour), static_cast<wxWindow*>(cancel),
                              static_cast<wxWindow*>(ok)})
        EXPECT_TRUE(client.Contains(edtest::RectIn(control, &dialog))) << control->GetName();

    // The colour button spans its frame; "Annuler" then "Ok" stand at the right, in one row.
    const wxRect textsRect = edtest::RectIn(text1, &dialog).Union(edtest::RectIn(text2, &dialog));
    EXPECT_GT(colour->GetSize().x, textsRect.width / 2);
    const wxRect cancelRect = edtest::RectIn(cancel, &dialog);
    const wxRect okRect = edtest::RectIn(ok, &dialog);
    EXPECT_LT(cancelRect.GetRight(), okRect.GetLeft());
    EXPECT_EQ(cancelRect.GetTop(), okRect.GetTop());
    EXPECT_GT(cancelRect.GetLeft(), client.width / 2);

    // Growing the dialog grows the text boxes, not the colour row.
    const wxSize before = text1->GetSize();
    const int colourHeight = colour->GetSize().y;
    // Layout is called by hand so that the new sizes are in place at once, without waiting for a
    // size event to be handled.
    dialog.SetSize(dialog.GetSize() + wxSize(200, 150));
    dialog.Layout();
    EXPECT_GT(text1->GetSize().x, before.x);
    EXPECT_GT(text1->GetSize().y, before.y);
    // Only the height is compared, since the button's width may follow the dialog's.
    EXPECT_EQ(colour->GetSize().y, colourHeight);
}
