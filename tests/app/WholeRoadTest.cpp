// From nothing to an object on the scene page: a new game, two pictures, an object made of them
// through the objects pane, placed on a scene with the canvas, and drawn there.
#include "AppTestSupport.h"
#include "GuiTestKit.h"
#include "app/FrameIds.h"
#include "editor/objects/EditorObjets.h"
#include "editor/scene/EditorScene.h"
#include "model/NeedReload.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>
#include <wx/notebook.h>

namespace {

class WholeRoadTest : public AppTest {
protected:
    void PaneCommand(int id) {
        EditorObjets* pane = Probe().ObjectsEditor();
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(pane);
        pane->ProcessWindowEvent(event);
    }
    void CanvasMouse(wxEventType type, int x, int y) {
        wxMouseEvent event(type);
        event.m_x = x;
        event.m_y = y;
        event.SetEventObject(&Probe().Canvas());
        Probe().Canvas().ProcessWindowEvent(event);
    }
    void CanvasKey(int code) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        event.SetEventObject(&Probe().Canvas());
        Probe().Canvas().ProcessWindowEvent(event);
    }
    std::string Picture(const char* name, sf::Color colour) {
        sf::Image image;
        image.create(24, 24, colour);
        const std::string path = TempPath(name);
        EXPECT_TRUE(image.saveToFile(path));
        return path;
    }
};

}  // namespace

TEST_F(WholeRoadTest, NewGameToAnObjectDrawnOnTheScenePage) {
    GUIKIT_REQUIRE_DISPLAY();
    MakeFrame();
    dialogs.answers.push_back(wxYES);
    Command(kIdMenuNew);
    Game& game = Probe().EditedGame();
    ASSERT_TRUE(game.scenes.empty());
    Command(kIdMenuAddScene);
    ASSERT_EQ(game.scenes.size(), 1u);

    // FIXME: through the image bank's add command (two files in one choice) once it is merged.
    const sf::Color red(200, 30, 30), green(30, 160, 60);
    game.imageFiles = {Picture("rouge.png", red), Picture("vert.png", green)};
    game.imageNames = {"rouge", "vert"};
    Probe().Canvas().reload->images = true;

    PaneCommand(Probe().ObjectsEditor()->AddId());
    ASSERT_EQ(game.scenes[0].objects.size(), 1u);
    // FIXME: through the object editor's image strip once it is merged.
    Animation animation(8);
    animation.imageNames = {"rouge;vert;"};
    animation.frameTimes = {1};
    animation.loop = {false};
    game.scenes[0].objects[0].animations = {animation};

    Probe().Notebook()->SetSelection(1);   // the scene page builds and shows the canvas
    EditorScene& canvas = Probe().Canvas();
    canvas.objectToInsert = game.scenes[0].objects[0].name;
    CanvasMouse(wxEVT_MOTION, 40, 50);
    CanvasKey(WXK_INSERT);
    ASSERT_EQ(game.scenes[0].positions.size(), 1u);
    EXPECT_EQ(game.scenes[0].positions[0].objectName, "Nouvel objet ");
    CanvasMouse(wxEVT_MOTION, 300, 300);   // away, so that no highlight covers it

    const unsigned long shown = canvas.FramesShown();
    ASSERT_TRUE(guikit::PumpUntil([&] { return canvas.FramesShown() > shown + 3; }, 5000));
    canvas.CaptureNextFrame();
    ASSERT_TRUE(guikit::PumpUntil([&] { return canvas.CapturedFrame().getSize().x > 0; }, 5000));
    const sf::Image& pixels = canvas.CapturedFrame();
    ASSERT_GT(pixels.getSize().x, 80u);
    EXPECT_EQ(pixels.getPixel(52, 62), red);   // the first picture, its corner at the mouse
    EXPECT_EQ(pixels.getPixel(20, 20), sf::Color(125, 125, 125));   // the scene's background
    EXPECT_FALSE(Probe().Canvas().reload->objects);   // the canvas took the pane's change
}
