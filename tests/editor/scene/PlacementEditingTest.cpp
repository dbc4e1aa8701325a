/*
 * Sends mouse and key events to the scene canvas and checks that each edit reaches the scene's
 * placements and then the preview's live objects, which are reloaded from them. Keys and right
 * clicks act where the last mouse move left the cursor, so a test moves the mouse first. A drag
 * works the other way round: it moves the live object while the button is held and writes the
 * placement on release. Edits need `editing` true and `playing` false; the tests switch these two
 * flags to check that the same input then changes nothing.
 */
#include "DialogDriving.h"
#include "SceneEditorFixture.h"

#include "editor/scene/EditOptionsPosition.h"
#include "editor/scene/MiniChoixObjet.h"

#include <wx/msgdlg.h>

using dialogdriving::ChooseRow;
using dialogdriving::Handle;
using dialogdriving::Rows;
using dialogdriving::Text;
using edtest::Click;
using edtest::Type;
using scenefix::PlacedAt;

namespace {

// Compared whole with the logged text, so a change of wording in the editor must be repeated here.
const char* const kNoScene = "La scène à modifier n'existe pas. Ajoutez une scène au jeu avant de pouvoir l'éditer.";

struct Placing : scenefix::Canvas {
    // The live objects' x and y, in live order.
    std::vector<std::pair<float, float>> Live() {
        std::vector<std::pair<float, float>> at;
        for (const Object& object : editor->previewScene->objects)
            at.emplace_back(object.x, object.y);
        return at;
    }
    // Level and text must both match exactly. The search covers the whole kept log, so a test
    // clears it first when an older message could match.
    bool Logged(wxLogLevel level, const std::string& text) {
        for (const guikit::LogRecord& record : guikit::Logged())
            if (record.level == level && record.text == text)
                return true;
        return false;
    }
};

}  // namespace

// The editor maps the mouse through the view, zoom included; the running scene keeps window pixels.
TEST_F(Placing, MousePositionFollowsAMovedAndAZoomedView) {
    struct Case {
        const char* name;
        sf::FloatRect view;
        float zoom;
        int pixelX, pixelY;
        const char* shown;
    };
    // A point is the view's corner plus the pixel times the scale. Zoomed out, 50 + 10 * 1.5 = 65
    // and 12.5 + 20 * 1.5 = 42.5, shown as 42. Zoomed in, 150 + 10 * 0.5 = 155 and 87.5 + 20 * 0.5
    // = 97.5, shown as 97.
    const Case cases[] = {
        {"home", {0, 0, 200, 150}, 1, 120, 45, "120;45"},
        {"moved", {100, 50, 200, 150}, 1, 10, 20, "110;70"},
        // 300 x 225 around (200, 125): left 50, top 12.5, one pixel is 1.5 units.
        {"zoomed out", {100, 50, 200, 150}, 1.5f, 10, 20, "65;42"},
        // 100 x 75 around (200, 125): left 150, top 87.5.
        {"zoomed in", {100, 50, 200, 150}, 0.5f, 10, 20, "155;97"},
        {"left of the origin", {-100, -50, 200, 150}, 1, 10, 20, "-90;-30"},
    };
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // zoom() multiplies the current size, so the reset must come first or the factor of the
        // previous case would carry over.
        editor->view.reset(c.view);
        editor->view.zoom(c.zoom);
        // Without this, the position message of an earlier case could satisfy the check.
        guikit::ClearLog();
        MouseMove(c.pixelX, c.pixelY);
        EXPECT_TRUE(guikit::WasLogged(std::string("Position ") + c.shown +
                                      ". Clic droit sur un objet pour accéder à ses options avancées"));
    }
    // Insert lands under the cursor of the zoomed view.
    editor->objectToInsert = "petit";
    // The view is still the last case's, with its corner at (-100, -50) and a scale of 1, so pixel
    // (10, 20) becomes (-90, -30).
    Key(WXK_INSERT);
    ASSERT_EQ(Placements().size(), 2u);
    EXPECT_EQ(Placements()[1].x, -90.f);
    EXPECT_EQ(Placements()[1].y, -30.f);

    // The view stays moved, so a running scene that mapped the mouse through it would receive
    // (-90, -30) instead of (10, 20).
    editor->editing = false;
    editor->playing = true;
    OneFrame();
    EXPECT_EQ(editor->previewScene->data.mouseX, 10);
    EXPECT_EQ(editor->previewScene->data.mouseY, 20);
}

TEST_F(Placing, InsertPlacesTheChosenObjectAtTheMouse) {
    Load();
    MouseMove(150, 100);
    editor->objectToInsert = "petit";
    Key(WXK_INSERT);
    ASSERT_EQ(Placements().size(), 2u);
    const Position& added = Placements()[1];
    EXPECT_EQ(added.objectName, "petit");
    EXPECT_EQ(added.x, 150.f);
    EXPECT_EQ(added.y, 100.f);
    EXPECT_EQ(added.direction, 0);
    EXPECT_EQ(added.plane, 0);
    EXPECT_EQ(added.animation, 0);
    // The test does not call Load() again, so the second live object proves that the editor
    // reloaded the preview itself.
    EXPECT_EQ(Live().size(), 2u) << "reloaded at once";
    // The pixel lies 5 units inside the new object's corner at (150, 100), with the view at its
    // home position.
    EXPECT_EQ(Shot().getPixel(155, 105), sf::Color::Green);
    EXPECT_FALSE(flags.objects || flags.events || flags.images);

    guikit::ClearLog();
    // With no object chosen, the key logs a message and adds nothing. The numpad key takes the
    // same path as the main one.
    editor->objectToInsert.clear();
    Key(WXK_NUMPAD_INSERT);
    EXPECT_EQ(Placements().size(), 2u);
    EXPECT_TRUE(Logged(wxLOG_Message, "Vous n'avez selectionné aucun objet à ajouter.\nSélectionnez en un avec le "
                                      "bouton \"choisir\"."));
}

TEST_F(Placing, InsertOfAnUnknownObjectAsksFirst) {
    Load();
    MouseMove(60, 70);
    editor->objectToInsert = "fantôme";
    // No comes first and Yes second, so a final count of two placements means that No added none.
    for (const int answer : {wxID_NO, wxID_YES}) {
        wxTEST_DIALOG(Key(WXK_INSERT), Handle<wxMessageDialog>([answer](wxMessageDialog* box) {
                          EXPECT_EQ(box->GetMessage().utf8_string(),
                                    "Vous tentez d'ajouter un objet qui n'existe pas ou plus dans la liste des "
                                    "objets.\nÊtes vous sur de vouloir l'ajouter à la scène ?");
                          EXPECT_EQ(box->GetTitle().utf8_string(), "L'objet n'existe pas dans la liste !");
                          box->SetReturnCode(answer);
                      }));
    }
    ASSERT_EQ(Placements().size(), 2u) << "added on Yes only";
    EXPECT_EQ(Placements()[1].objectName, "fantôme");
    // The placement is kept although no live object can be made for it. From here the two lists
    // differ in length, so an index into one is not an index into the other.
    EXPECT_EQ(Live().size(), 1u) << "no model, no live object";
    bool reported = false;
    for (const std::string& message : editor->PreviewErrors().messages)
        reported |= message.find("fantôme") != std::string::npos;
    EXPECT_TRUE(reported);
}

// Insert and Delete read the scene by index: with none they warn like the clicks.
TEST_F(Placing, WithoutASceneEveryEditWarnsAndChangesNothing) {
    Load();
    MouseMove(35, 45);
    editor->objectToInsert = "petit";
    // Index 1 lies just past the only scene and -1 before it; both must be caught before the scene
    // list is read.
    for (const int index : {1, -1}) {
        editor->sceneIndex = index;
        guikit::ClearLog();
        Key(WXK_INSERT);
        Key(WXK_DELETE);
        LeftClick();
        RightClick();
        // Each of the four inputs above must warn once, so a silent one or a doubled warning both
        // break the count.
        int warnings = 0;
        for (const guikit::LogRecord& record : guikit::Logged())
            warnings += record.level == wxLOG_Warning && record.text == kNoScene;
        EXPECT_EQ(warnings, 4);
        EXPECT_EQ(Placements().size(), 1u);
        EXPECT_EQ(Live().size(), 1u);
    }
}

TEST_F(Placing, DeleteErasesTheSmallestObjectUnderTheMouse) {
    Placements() = {PlacedAt("grand", 0, 0), PlacedAt("carré", 10, 10), PlacedAt("petit", 15, 15)};
    Load();
    MouseMove(18, 18);   // over all three
    Key(WXK_DELETE);
    ASSERT_EQ(Placements().size(), 2u);
    EXPECT_EQ(Placements()[1].objectName, "carré");
    EXPECT_EQ(Live().size(), 2u);
    // The mouse has not moved, so this key works on the reloaded preview: "petit" is gone and
    // "carré" is now the smallest under the cursor.
    Key(WXK_NUMPAD_DELETE);
    ASSERT_EQ(Placements().size(), 1u);
    EXPECT_EQ(Placements()[0].objectName, "grand");

    MouseMove(150, 120);   // over nothing
    Key(WXK_DELETE);
    EXPECT_EQ(Placements().size(), 1u);

    // The cursor goes back over "grand", so that Delete would have something to erase if the mode
    // did not stop it.
    MouseMove(18, 18);
    // Each pair is `playing`, then `editing`: first the test mode, then the pause mode.
    for (const auto& mode : {std::pair{true, false}, std::pair{false, false}}) {
        editor->playing = mode.first;
        editor->editing = mode.second;
        Key(WXK_DELETE);
        Key(WXK_INSERT);
        EXPECT_EQ(Placements().size(), 1u) << "keys edit in the edit mode only";
    }
}

// Matching by name and exact x and y erased the first placement and the second live object.
TEST_F(Placing, DeleteOfOneOfTwoIdenticalPlacementsErasesTheOneItTook) {
    // Name, position and size are equal, so the plane is the one thing that tells which placement
    // was erased.
    Placements() = {PlacedAt("carré", 30, 40, 1), PlacedAt("carré", 30, 40, 2)};
    Load();
    MouseMove(35, 45);
    Key(WXK_DELETE);   // equal areas: the second candidate
    ASSERT_EQ(Placements().size(), 1u);
    // The second candidate, on plane 2, was taken. Plane 1 must remain in both lists, or the
    // preview would show an object other than the one the scene keeps.
    EXPECT_EQ(Placements()[0].plane, 1);
    ASSERT_EQ(Live().size(), 1u);
    EXPECT_EQ(editor->previewScene->objects[0].plane, 1) << "preview and scene agree";
}

TEST_F(Placing, RightClickOnOneObjectOpensItsOptions) {
    Placements().push_back(PlacedAt("grand", 100, 20));
    Load();
    MouseMove(110, 30);
    // The handler runs while the click is still inside the modal dialog, and the test fails if no
    // such dialog opens.
    wxTEST_DIALOG(RightClick(), Handle<EditOptionsPosition>([](EditOptionsPosition* options) {
                      EXPECT_EQ(edtest::Label(options, "ID_STATICTEXT2"), "grand");
                      EXPECT_EQ(Text(options, "ID_TEXTCTRL1"), "100");
                      Type(options, "ID_TEXTCTRL1", "55");
                      Type(options, "ID_TEXTCTRL4", "4");
                      Click(options, "ID_BUTTON1");
                  }));
    // Only x and the plane were typed, so y keeps its 20.
    EXPECT_EQ(Placements()[1].x, 55.f);
    EXPECT_EQ(Placements()[1].y, 20.f);
    EXPECT_EQ(Placements()[1].plane, 4);
    EXPECT_EQ(Live()[1].first, 55.f) << "the preview is reloaded";

    // "Annuler" leaves the placement; empty space opens nothing; both still reload.
    MouseMove(60, 30);
    // Changed behind the editor's back: the new x can reach the live object only through a reload,
    // which makes it a probe for one. 32 and 33 below serve the same way.
    Placements()[0].x = 31;
    wxTEST_DIALOG(RightClick(), Handle<EditOptionsPosition>([](EditOptionsPosition* options) {
                      Type(options, "ID_TEXTCTRL1", "5");
                      Click(options, "ID_BUTTON2");
                  }));
    EXPECT_EQ(Placements()[1].x, 55.f);
    EXPECT_EQ(Live()[0].first, 31.f);
    MouseMove(190, 140);
    Placements()[0].x = 32;
    RightClick();
    EXPECT_EQ(Live()[0].first, 32.f);

    // Outside the edit mode a right click does nothing.
    MouseMove(35, 45);
    // This value must not show up in the preview: outside the edit mode the click does not even
    // reload, so the live object stays at 32.
    Placements()[0].x = 33;
    editor->editing = false;
    RightClick();
    editor->playing = true;
    RightClick();
    EXPECT_EQ(Live()[0].first, 32.f);
}

// Two identical placements used to offer the first one twice: each row now leads to its own.
TEST_F(Placing, RightClickOnSeveralObjectsOffersAChooser) {
    // The planes tell the twins apart, and "grand" lies away from the cursor, so it must not
    // appear among the rows.
    Placements() = {PlacedAt("carré", 30, 40, 1), PlacedAt("carré", 30, 40, 3), PlacedAt("grand", 100, 100)};
    Load();
    MouseMove(35, 45);
    // The handlers answer the dialogs in the order they open: the chooser first, then the options
    // of the chosen placement.
    wxTEST_DIALOG(RightClick(),
                  Handle<MiniChoixObjet>([](MiniChoixObjet* chooser) {
                      EXPECT_EQ(Rows(chooser), (std::vector<std::string>{"carré ( X:30 Y:40 )", "carré ( X:30 Y:40 )"}));
                      // Row 1 must lead to the placement on plane 3, although both rows read the
                      // same.
                      ChooseRow(chooser, 1);
                      Click(chooser, "ID_BUTTON2");
                  }),
                  Handle<EditOptionsPosition>([](EditOptionsPosition* options) {
                      EXPECT_EQ(Text(options, "ID_TEXTCTRL4"), "3") << "the second placement";
                      Type(options, "ID_TEXTCTRL4", "7");
                      Click(options, "ID_BUTTON1");
                  }));
    EXPECT_EQ(Placements()[0].plane, 1);
    EXPECT_EQ(Placements()[1].plane, 7);

    // "Annuler" in the chooser: no options dialog, nothing changed.
    wxTEST_DIALOG(RightClick(), Handle<MiniChoixObjet>([](MiniChoixObjet* chooser) {
                      ChooseRow(chooser, 0);
                      Click(chooser, "ID_BUTTON1");
                  }));
    EXPECT_EQ(Placements()[0].plane, 1);
    EXPECT_EQ(Placements()[1].plane, 7);
}

// A left press takes the topmost object under the mouse that has a placement; it follows the
// mouse while the button is held, and the release inside the canvas writes the placement where it
// stands, keeping the press point's offset from the object's corner. The canvas is 200 x 150.
TEST_F(Placing, LeftDragMovesThePlacement) {
    // `held` and `placed` differ only where the release falls outside the canvas: the live object
    // has followed the mouse, but the placement has not.
    struct Case {
        const char* name;
        std::vector<Position> placements;
        std::vector<wxPoint> path;   // press at the first point, moves through the rest, release at the last
        std::vector<std::pair<float, float>> held;    // the live objects before the release
        std::vector<std::pair<float, float>> placed;  // the placements after it
    };
    // The offset at the press is kept. In the first case it is (4.5, 5), so a release at (60, 80)
    // gives (55.5, 75). In the overlaps "grand" moves although "carré" is smaller, since a drag
    // takes the top object where Delete takes the smallest. Released at x = 250, the live object
    // stands at 250 - 5 = 245 and then returns to 30.
    const Case cases[] = {
        {"drag", {PlacedAt("carré", 30.5f, 40)}, {{35, 45}, {40, 52}, {60, 80}},
         {{55.5f, 75}}, {{55.5f, 75}}},
        {"click without motion", {PlacedAt("carré", 30, 40)}, {{35, 45}, {35, 45}}, {{30, 40}}, {{30, 40}}},
        {"a shake is no drag", {PlacedAt("carré", 30, 40)}, {{35, 45}, {37, 44}}, {{30, 40}}, {{30, 40}}},
        {"press on nothing", {PlacedAt("carré", 30, 40)}, {{150, 120}, {100, 100}, {60, 70}}, {{30, 40}}, {{30, 40}}},
        {"overlap, the top one listed first", {PlacedAt("grand", 20, 30, 2), PlacedAt("carré", 30, 40, 1)},
         {{35, 45}, {85, 95}}, {{70, 80}, {30, 40}}, {{70, 80}, {30, 40}}},
        {"overlap, the top one listed last", {PlacedAt("carré", 30, 40, 1), PlacedAt("grand", 20, 30, 2)},
         {{35, 45}, {85, 95}}, {{30, 40}, {70, 80}}, {{30, 40}, {70, 80}}},
        {"released outside the canvas", {PlacedAt("carré", 30, 40)}, {{35, 45}, {100, 100}, {250, 100}},
         {{245, 95}}, {{30, 40}}},
        {"released left of the canvas", {PlacedAt("carré", 30, 40)}, {{35, 45}, {-10, 45}}, {{-15, 40}}, {{30, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Placements() = c.placements;
        Load();
        // A full copy, so that the names and planes can be compared after the drag: a move may
        // change x and y only.
        const Game before = game;
        MouseMove(c.path.front().x, c.path.front().y);
        Mouse(wxEVT_LEFT_DOWN, c.path.front().x, c.path.front().y);
        for (std::size_t i = 1; i < c.path.size(); ++i)
            MouseMove(c.path[i].x, c.path[i].y);
        EXPECT_EQ(Live(), c.held);
        Mouse(wxEVT_LEFT_UP, c.path.back().x, c.path.back().y);
        std::vector<std::pair<float, float>> placed;
        for (const Position& p : Placements())
            placed.emplace_back(p.x, p.y);
        EXPECT_EQ(placed, c.placed);
        EXPECT_EQ(Live(), c.placed) << "the preview shows the placements";
        // The mouse capture must be given up on every path, including a press on nothing and a
        // release outside.
        EXPECT_FALSE(editor->HasCapture());
        for (std::size_t i = 0; i < Placements().size(); ++i) {
            EXPECT_EQ(Placements()[i].objectName, before.scenes[0].positions[i].objectName);
            EXPECT_EQ(Placements()[i].plane, before.scenes[0].positions[i].plane);
        }
        EXPECT_FALSE(flags.objects || flags.events || flags.images);
    }
}

// The object is drawn where the mouse holds it, before the release; the release redraws it from
// the reloaded preview.
TEST_F(Placing, DraggedObjectIsDrawnUnderTheMouse) {
    Load();
    MouseMove(35, 45);
    Mouse(wxEVT_LEFT_DOWN, 35, 45);
    // The mouse moves by (100, 50), which takes the object from (30, 40) to (130, 90). Pixel (140,
    // 100) is then inside it, and (40, 50), inside its old place, shows the background.
    MouseMove(135, 95);
    sf::Image shot = Shot();
    EXPECT_EQ(shot.getPixel(140, 100), sf::Color::Red);
    EXPECT_EQ(shot.getPixel(40, 50), sf::Color(0, 128, 0));
    Mouse(wxEVT_LEFT_UP, 135, 95);
    shot = Shot();
    EXPECT_EQ(shot.getPixel(140, 100), sf::Color::Red);
    EXPECT_EQ(Placements()[0].x, 130.f);
    EXPECT_EQ(Placements()[0].y, 90.f);
}

// Outside the edit mode, or when something else ends the drag, no placement moves.
TEST_F(Placing, LeftDragMovesNothingOutsideTheEditModeOrWhenInterrupted) {
    Load();
    // Again `playing`, then `editing`.
    for (const auto& mode : {std::pair{true, false}, std::pair{false, false}}) {
        editor->playing = mode.first;
        editor->editing = mode.second;
        MouseMove(35, 45);
        Mouse(wxEVT_LEFT_DOWN, 35, 45);
        MouseMove(80, 90);
        Mouse(wxEVT_LEFT_UP, 80, 90);
        EXPECT_EQ(Placements()[0].x, 30.f);
        EXPECT_FALSE(editor->HasCapture());
    }
    editor->playing = false;
    editor->editing = true;
    // Reloading makes the drags below start from the placements, whatever the preview held after
    // the other modes.
    Load();

    // The capture taken by another window, then a mode change in the middle of a drag.
    MouseMove(35, 45);
    Mouse(wxEVT_LEFT_DOWN, 35, 45);
    MouseMove(80, 90);
    // wxWidgets sends this event when a window loses the capture without releasing it. It is sent
    // by hand here and must put the live object back at once.
    wxMouseCaptureLostEvent lost(editor->GetId());
    lost.SetEventObject(editor);
    editor->ProcessWindowEvent(lost);
    EXPECT_EQ(Live().front(), std::make_pair(30.f, 40.f));
    // The drag has already ended, so this late release must not write (75, 85) into the placement.
    Mouse(wxEVT_LEFT_UP, 80, 90);
    EXPECT_EQ(Placements()[0].x, 30.f);

    MouseMove(35, 45);
    Mouse(wxEVT_LEFT_DOWN, 35, 45);
    MouseMove(80, 90);
    editor->editing = false;
    // The frame drawn with `editing` off is what ends the drag. The mode is back on before the
    // release, so a drag that had outlived the frame would move the placement.
    OneFrame();
    editor->editing = true;
    Mouse(wxEVT_LEFT_UP, 80, 90);
    EXPECT_EQ(Placements()[0].x, 30.f);
    EXPECT_EQ(Live().front(), std::make_pair(30.f, 40.f));
    EXPECT_FALSE(editor->HasCapture());
}
