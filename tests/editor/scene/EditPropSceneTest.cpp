/*
 * Drives the scene properties dialog through its named controls and compares the scene before and
 * after. The dialog works on its own copy of the title and colour: the colour button changes only
 * the swatch, and the scene is written when the OK button is clicked. It is never run modally, so
 * a test can go on clicking after a button has set the return code.
 */
#include "editor/scene/EditPropScene.h"
#include "model/Scene.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include "GuiTestKit.h"

#include <gtest/gtest.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

using edtest::Click;
using edtest::Find;

namespace {

// The swatch's background is the dialog's current colour, so reading it shows a choice before it
// reaches the scene. The panel must exist, as the pointer isn't checked.
wxColour Panel(wxWindow* dialog) { return Find<wxPanel>(dialog, "ID_PANEL1")->GetBackgroundColour(); }

}  // namespace

TEST(EditPropScene, OkWritesTitleAndColourBack) {
    GUIKIT_REQUIRE_DISPLAY();
    Scene scene;
    scene.name = "Niveau 1";
    scene.windowTitle = "Fenêtre";
    EditPropScene dialog(nullptr, &scene);
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Editer les propriétés de la scène");
    EXPECT_EQ(edtest::Label(&dialog, "ID_STATICTEXT1"), "Scene");
    EXPECT_EQ(edtest::Label(&dialog, "ID_STATICTEXT2"), "Sans Nom");
    EXPECT_EQ(edtest::Label(&dialog, "ID_BUTTON1"), "Choisir la couleur");
    // The scene's colour was not set above, so 125 for each channel is its default.
    EXPECT_EQ(Panel(&dialog), wxColour(125, 125, 125));
    EXPECT_EQ(Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL1")->GetValue().utf8_string(), "Fenêtre");
    Click(&dialog, "ID_BUTTON2");
    // The dialog returns 1 for OK and 0 for cancel, not wxID_OK and wxID_CANCEL.
    EXPECT_EQ(dialog.GetReturnCode(), 1);
    EXPECT_EQ(scene.windowTitle, "Fenêtre");
    EXPECT_EQ(scene.backgroundRed, 125u);
    EXPECT_EQ(scene.name, "Niveau 1");
}

TEST(EditPropScene, ColourChoicesAndCancel) {
    GUIKIT_REQUIRE_DISPLAY();
    edtest::FakeDialogs dialogs;
    Scene scene;
    scene.backgroundRed = 300;   // clamped, not wrapped to 44
    EditPropScene dialog(nullptr, &scene);
    EXPECT_EQ(Panel(&dialog), wxColour(255, 125, 125));

    // Two answers for three clicks: the third finds the list used up and counts as a cancelled
    // choice.
    dialogs.colours = {wxColour(10, 20, 30), wxColour(40, 50, 60)};
    Click(&dialog, "ID_BUTTON1");
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialogs.colourStarts[1], wxColour(10, 20, 30));   // starts from the first choice
    Click(&dialog, "ID_BUTTON1");                                 // cancelled: kept
    EXPECT_EQ(Panel(&dialog), wxColour(40, 50, 60));

    Click(&dialog, "ID_BUTTON3");
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_EQ(scene.backgroundRed, 300u);   // "Annuler" writes nothing

    // ChangeValue sends no text event, so OK has to read the field itself. An empty title is
    // accepted.
    Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL1")->ChangeValue(wxString());
    Click(&dialog, "ID_BUTTON2");
    EXPECT_EQ(scene.windowTitle, "");
    // The second colour is written, although the dialog had already been cancelled once: its
    // choices outlive that click.
    EXPECT_EQ(scene.backgroundRed, 40u);
    EXPECT_EQ(scene.backgroundGreen, 50u);
    EXPECT_EQ(scene.backgroundBlue, 60u);
}

TEST(EditPropScene, SwatchIsSeenAndTheTitleFieldHoldsATitle) {
    GUIKIT_REQUIRE_DISPLAY();
    Scene scene;
    EditPropScene dialog(nullptr, &scene);
    // Measured without showing the dialog, so the minimum sizes must come from its layout at
    // construction.
    const wxSize swatch = Find<wxPanel>(&dialog, "ID_PANEL1")->GetSize();
    EXPECT_GE(swatch.x, 20);
    EXPECT_GE(swatch.y, 10);
    EXPECT_TRUE(edtest::ShowsWhole(Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL1"), "Titre de la fenêtre du jeu"));
}
