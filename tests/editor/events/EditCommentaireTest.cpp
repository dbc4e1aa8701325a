#include "editor/events/EditCommentaire.h"
#include "model/Event.h"
#include "tests/editor/common/EditorTestHelpers.h"
#include "tests/editor/events/RowDialogKit.h"

#include "GuiTestKit.h"
#include "ModalHook.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using edtest::Click;
using edtest::Find;

namespace {

using guikit::kStillOpen;
using rowdialog::FrameTitles;
using rowdialog::Pick;
using rowdialog::Swatch;
using rowdialog::Text;
using Handle = guikit::Handle<EditCommentaire>;

Event Comment(const char* text1, const char* text2, int red, int green, int blue) {
    return rowdialog::Row("Commentaire", text1, text2, red, green, blue);
}

}  // namespace

TEST(EditCommentaire, ShowsTheCommentAndOkWritesItBack) {
    GUIKIT_REQUIRE_DISPLAY();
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

    edtest::Type(&dialog, "ID_TEXTCTRL1", "");
    edtest::Type(&dialog, "ID_TEXTCTRL2", "Ligne 1\nLigne 2\n");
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
    Event event;
    event.type = "Commentaire";
    EditCommentaire dialog(nullptr, &event);
    EXPECT_EQ(Swatch(&dialog), wxColour(255, 255, 255));
    EXPECT_EQ(Swatch(&dialog).Alpha(), wxALPHA_OPAQUE);
    EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL1"), "");
    EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL2"), "");
}

TEST(EditCommentaire, ChannelsOutsideTheRangeAreClampedNotWrapped) {
    GUIKIT_REQUIRE_DISPLAY();
    rowdialog::ExpectChannelsClamped<EditCommentaire>("Commentaire");
}

TEST(EditCommentaire, ColourChoicesReachTheEventOnlyOnOk) {
    GUIKIT_REQUIRE_DISPLAY();
    edtest::FakeDialogs dialogs;
    Event event = Comment("un", "deux", 1, 2, 3);
    EditCommentaire dialog(nullptr, &event);

    Click(&dialog, "ID_BUTTON1");   // cancelled: the button keeps its colour
    EXPECT_EQ(Swatch(&dialog), wxColour(1, 2, 3));
    dialogs.colours = {wxColour(10, 20, 30), wxColour(40, 50, 60)};
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(Swatch(&dialog), wxColour(10, 20, 30));
    Click(&dialog, "ID_BUTTON1");   // a second choice replaces the first
    EXPECT_EQ(dialogs.colourStarts, (std::vector<wxColour>{wxColour(1, 2, 3), wxColour(1, 2, 3), wxColour(10, 20, 30)}));
    EXPECT_EQ(Swatch(&dialog), wxColour(40, 50, 60));
    EXPECT_EQ(event.red, 1) << "choosing a colour does not write it";
    // The caption stays readable on a dark colour, and on a light one.
    EXPECT_EQ(Find<wxButton>(&dialog, "ID_BUTTON1")->GetForegroundColour(), *wxWHITE);
    dialogs.colours = {wxColour(250, 240, 200)};
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(Find<wxButton>(&dialog, "ID_BUTTON1")->GetForegroundColour(), *wxBLACK);
    dialogs.colours = {wxColour(40, 50, 60)};
    Click(&dialog, "ID_BUTTON1");

    edtest::Type(&dialog, "ID_TEXTCTRL1", "changé");
    dialog.SetReturnCode(kStillOpen);
    Click(&dialog, "ID_BUTTON3");
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_EQ(event.text1, "un");
    EXPECT_EQ(event.red, 1);
    EXPECT_EQ(event.green, 2);
    EXPECT_EQ(event.blue, 3);

    Click(&dialog, "ID_BUTTON2");
    EXPECT_EQ(dialog.GetReturnCode(), 1);
    EXPECT_EQ(event.text1, "changé");
    EXPECT_EQ(event.red, 40);
    EXPECT_EQ(event.green, 50);
    EXPECT_EQ(event.blue, 60);
}

// The toolkit's own colour dialog, as the user gets it: over this dialog, starting from the
// button's colour.
TEST(EditCommentaire, TheColourDialogStartsFromTheButtonsColour) {
    GUIKIT_REQUIRE_DISPLAY();
    Event event = Comment("", "", 90, 80, 70);
    EditCommentaire dialog(nullptr, &event);
    dialog.Show();   // a hidden window cannot own a modal dialog
    wxTEST_DIALOG(Click(&dialog, "ID_BUTTON1"), Pick(&dialog, wxColour(90, 80, 70), wxColour(0, 128, 255)));
    EXPECT_EQ(Swatch(&dialog), wxColour(0, 128, 255));
    wxTEST_DIALOG(Click(&dialog, "ID_BUTTON1"), Pick(&dialog, wxColour(0, 128, 255), wxNullColour));
    EXPECT_EQ(Swatch(&dialog), wxColour(0, 128, 255));
    dialog.Hide();
}

// Shown modally: "Ok" ends with 1 and writes, "Annuler" ends with 0; the close box presses no
// button of ours, so the toolkit ends the dialog with its cancel code and nothing is written.
TEST(EditCommentaire, ModalResults) {
    GUIKIT_REQUIRE_DISPLAY();
    Event event = Comment("avant", "", 5, 5, 5);
    EditCommentaire dialog(nullptr, &event);
    int result = 0;
    wxTEST_DIALOG(result = dialog.ShowModal(), Handle([](EditCommentaire* shown) {
                      edtest::Type(shown, "ID_TEXTCTRL1", "fermé");
                      shown->Close();
                  }));
    EXPECT_EQ(result, kStillOpen);
    EXPECT_EQ(event.text1, "avant");
    wxTEST_DIALOG(result = dialog.ShowModal(), Handle([](EditCommentaire* shown) { Click(shown, "ID_BUTTON3"); }));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(event.text1, "avant");
    wxTEST_DIALOG(result = dialog.ShowModal(), Handle([](EditCommentaire* shown) { Click(shown, "ID_BUTTON2"); }));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(event.text1, "fermé");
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

    const wxSize textSize = dialog.FromDIP(wxSize(180, 120));
    for (wxTextCtrl* text : {text1, text2}) {
        EXPECT_GE(text->GetSize().x, textSize.x);
        EXPECT_GE(text->GetSize().y, textSize.y);
    }
    for (wxButton* button : {colour, cancel, ok}) {
        EXPECT_GE(button->GetSize().x, button->GetBestSize().x) << button->GetLabel();
        EXPECT_GE(button->GetSize().y, button->GetBestSize().y) << button->GetLabel();
    }
    EXPECT_EQ(dialog.GetMinSize(), dialog.GetSize());
    const wxRect client(dialog.GetClientSize());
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
    dialog.SetSize(dialog.GetSize() + wxSize(200, 150));
    dialog.Layout();
    EXPECT_GT(text1->GetSize().x, before.x);
    EXPECT_GT(text1->GetSize().y, before.y);
    EXPECT_EQ(colour->GetSize().y, colourHeight);
}
