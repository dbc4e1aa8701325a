/*
 * Checks the folder dialog against the event it is given: name, text and colour are shown, "Ok"
 * writes them back, and the type, conditions, actions and fold state stay as they were. The dialog
 * differs from the comment dialog in its single-line name, its fixed size and a layout with the
 * text beside the name, so those points are tested here directly. Behaviour common to both dialogs
 * is checked by RowDialogKit templates, given EditDossier and the type "Dossier". The direct tests
 * click on a dialog that is not run modally and read its return code.
 */
#include "editor/events/EditDossier.h"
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

Event Folder(const char* name, const char* text, int red, int green, int blue) {
    return rowdialog::Row("Dossier", name, text, red, green, blue);
}

}  // namespace

TEST(EditDossier, ShowsTheFolderAndOkWritesItBack) {
    GUIKIT_REQUIRE_DISPLAY();
    // Unequal channels reveal a swap; the quotes and the line break must pass through the text box
    // unchanged.
    Event event = Folder("Ennemis", "Tout ce qui « attaque »\nle joueur", 10, 200, 30);
    // These three settings have no control in the dialog; they are here to be found unchanged
    // after "Ok".
    event.conditionCodes = {"Toujours"};
    event.actionCodes = {"Create"};
    event.collapsed = true;
    EditDossier dialog(nullptr, &event);

    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Editer le dossier");
    EXPECT_EQ(FrameTitles(&dialog),
              (std::vector<std::string>{"Couleur du dossier", "Texte du dossier", "Nom du dossier"}));
    EXPECT_EQ(edtest::Label(&dialog, "ID_BUTTON1"), "Cliquez pour choisir");
    EXPECT_EQ(edtest::Label(&dialog, "ID_BUTTON2"), "Ok");
    EXPECT_EQ(edtest::Label(&dialog, "ID_BUTTON3"), "Annuler");
    // Unlike the comment dialog, this one cannot be resized by its border, but it must still have
    // a close box.
    EXPECT_FALSE(dialog.HasFlag(wxRESIZE_BORDER));
    EXPECT_TRUE(dialog.HasFlag(wxCLOSE_BOX));
    EXPECT_EQ(Swatch(&dialog), wxColour(10, 200, 30));
    EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL1"), "Ennemis");
    EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL2"), "Tout ce qui « attaque »\nle joueur");
    EXPECT_FALSE(Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL1")->IsMultiLine()) << "the name is one line";
    EXPECT_TRUE(Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL2")->IsMultiLine());

    edtest::Type(&dialog, "ID_TEXTCTRL1", "Bonus");
    // The final line break must be kept: the text is written back as typed, without trimming.
    edtest::Type(&dialog, "ID_TEXTCTRL2", "Ligne 1\nLigne 2\n");
    // Set to a marker first, so that the result 1 is known to come from the click and not from an
    // earlier value.
    dialog.SetReturnCode(kStillOpen);
    Click(&dialog, "ID_BUTTON2");
    EXPECT_EQ(dialog.GetReturnCode(), 1);
    EXPECT_EQ(event.text1, "Bonus");
    EXPECT_EQ(event.text2, "Ligne 1\nLigne 2\n");
    EXPECT_EQ(event.red, 10);
    EXPECT_EQ(event.green, 200);
    EXPECT_EQ(event.blue, 30);
    // Only the colour and the two texts are the dialog's: the type and the rest stay.
    EXPECT_EQ(event.type, "Dossier");
    EXPECT_EQ(event.conditionCodes, (std::vector<std::string>{"Toujours"}));
    EXPECT_EQ(event.actionCodes, (std::vector<std::string>{"Create"}));
    EXPECT_TRUE(event.collapsed);
}

// The sheet hands over a fresh folder event: white and empty, and an untouched "Ok" writes just that.
TEST(EditDossier, NewFolderOkWritesWhiteAndEmptyTexts) {
    GUIKIT_REQUIRE_DISPLAY();
    Event event;
    event.type = "Dossier";
    EditDossier dialog(nullptr, &event);
    EXPECT_EQ(Swatch(&dialog), wxColour(255, 255, 255));
    EXPECT_EQ(Swatch(&dialog).Alpha(), wxALPHA_OPAQUE);
    EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL1"), "");
    EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL2"), "");
    event.text1 = "x";   // proves that "Ok" writes the empty fields, not that it skips them
    // Changed after the dialog has read the event: the 255 found below therefore comes from the
    // colour the dialog holds, not from what was left in the event.
    event.red = 0;
    dialog.SetReturnCode(kStillOpen);
    Click(&dialog, "ID_BUTTON2");
    EXPECT_EQ(dialog.GetReturnCode(), 1);
    EXPECT_EQ(event.text1, "");
    EXPECT_EQ(event.text2, "");
    EXPECT_EQ(event.red, 255);
    EXPECT_EQ(event.green, 255);
    EXPECT_EQ(event.blue, 255);
}

// Clamping sends 300 to 255, where keeping the low eight bits would give 44, quite another colour.
TEST(EditDossier, ChannelsOutsideTheRangeAreClampedNotWrapped) {
    GUIKIT_REQUIRE_DISPLAY();
    rowdialog::ExpectChannelsClamped<EditDossier>("Dossier");
}

// A colour picked and then abandoned must leave the folder as it was, so the dialog has to hold
// the choice by itself until "Ok".
TEST(EditDossier, ColourChoicesReachTheEventOnlyOnOk) {
    GUIKIT_REQUIRE_DISPLAY();
    rowdialog::ExpectColourChoicesReachTheEventOnlyOnOk<EditDossier>("Dossier");
}

TEST(EditDossier, TheColourDialogStartsFromTheButtonsColour) {
    GUIKIT_REQUIRE_DISPLAY();
    rowdialog::ExpectTheColourDialogStartsFromTheButtonsColour<EditDossier>("Dossier");
}

TEST(EditDossier, ModalResults) {
    GUIKIT_REQUIRE_DISPLAY();
    rowdialog::ExpectModalResults<EditDossier>("Dossier");
}

// Colour row across the top; below it the text on the left, and on the right the name above
// "Annuler" then "Ok".
TEST(EditDossier, LayoutShowsEverythingInPlace) {
    GUIKIT_REQUIRE_DISPLAY();
    Event event;
    EditDossier dialog(nullptr, &event);
    auto* name = Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL1");
    auto* text = Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL2");
    auto* colour = Find<wxButton>(&dialog, "ID_BUTTON1");
    auto* cancel = Find<wxButton>(&dialog, "ID_BUTTON3");
    auto* ok = Find<wxButton>(&dialog, "ID_BUTTON2");
    ASSERT_TRUE(name && text && colour && cancel && ok);

    EXPECT_GE(text->GetSize().x, dialog.FromDIP(180));
    EXPECT_GE(text->GetSize().y, dialog.FromDIP(120));
    EXPECT_GE(name->GetSize().x, dialog.FromDIP(127));
    // The vector's element type is spelled out so that text boxes and buttons can share one loop
    // through their common base.
    for (wxWindow* control : std::vector<wxWindow*>{name, text, colour, cancel, ok}) {
        EXPECT_GE(control->GetSize().x, control->GetBestSize().x) << control->GetName();
        EXPECT_GE(control->GetSize().y, control->GetBestSize().y) << control->GetName();
    }
    // The size set at the start is also the lower limit, so what is checked here stays visible.
    EXPECT_EQ(dialog.GetMinSize(), dialog.GetSize());
    const wxRect client(dialog.GetClientSize());
    // RectIn gives rectangles in the dialog's coordinates, so controls can be compared with each
    // other and with the client area, whatever window holds them.
    const wxRect nameRect = edtest::RectIn(name, &dialog), textRect = edtest::RectIn(text, &dialog),
                 colourRect = edtest::RectIn(colour, &dialog), cancelRect = edtest::RectIn(cancel, &dialog),
                 okRect = edtest::RectIn(ok, &dialog);
    for (const wxRect& rect : {nameRect, textRect, colourRect, cancelRect, okRect})
        EXPECT_TRUE(client.Contains(rect));

    // wxRect's bottom and right are the last pixels inside it: a box at 10 with a height of 20
    // ends at 29, so a neighbour starting at 30 passes and any overlap fails.
    EXPECT_LT(colourRect.GetBottom(), textRect.GetTop());
    EXPECT_LT(colourRect.GetBottom(), nameRect.GetTop());
    EXPECT_LT(textRect.GetRight(), nameRect.GetLeft());
    EXPECT_LT(nameRect.GetBottom(), cancelRect.GetTop());
    EXPECT_LT(textRect.GetRight(), cancelRect.GetLeft());
    EXPECT_LT(cancelRect.GetRight(), okRect.GetLeft());
    EXPECT_EQ(cancelRect.GetTop(), okRect.GetTop());
    // The buttons stand at the bottom of their column, level with the lower part of the text.
    EXPECT_GT(cancelRect.GetBottom(), textRect.GetTop() + textRect.height / 2);
    // The colour button sits in the middle of the dialog's width.
    EXPECT_NEAR(colourRect.x + colourRect.width / 2, client.width / 2, 3);
}
