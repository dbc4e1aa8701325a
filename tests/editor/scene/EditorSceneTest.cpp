#include "editor/scene/EditorScene.h"
#include "model/Game.h"
#include "model/MemTrace.h"
#include "model/NeedReload.h"
#include "runtime/SceneIG.h"

#include "GuiTestKit.h"
#include "PinGlDriver.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include <string>

namespace {

// A 20 x 20 picture of one colour, written once into the temp folder.
std::string Picture(const char* name, unsigned char r, unsigned char g, unsigned char b) {
    const wxString path = wxFileName::GetTempDir() + wxS("/orvella-f2-") + wxString::FromUTF8(name) + wxS(".png");
    wxImage image(20, 20);
    image.SetRGB(wxRect(0, 0, 20, 20), r, g, b);
    image.SaveFile(path, wxBITMAP_TYPE_PNG);
    return path.utf8_string();
}

Object ModelShowing(const char* objectName, const char* imageName) {
    Object object;
    object.name = objectName;
    Animation animation(8);
    animation.loop.push_back(true);
    animation.frameTimes.push_back(1);
    animation.imageNames.push_back(std::string(imageName) + ";");
    object.animations.push_back(animation);
    return object;
}

Position PlacedAt(const char* objectName, float x, float y) {
    Position position;
    position.objectName = objectName;
    position.x = x;
    position.y = y;
    return position;
}

Event AlwaysDo(const char* action) {
    Event event;
    event.conditionCodes = {"Toujours"};
    event.conditionLocal = {false};
    event.conditionInverse = {false};
    event.conditionParameters = {{}};
    event.actionCodes = {action};
    event.actionLocal = {false};
    event.actionParameters = {{}};
    return event;
}

struct Canvas : ::testing::Test {
    void SetUp() override {
        GUIKIT_REQUIRE_DISPLAY();
        game.imageFiles = {Picture("rouge", 255, 0, 0), Picture("bleu", 0, 0, 255)};
        game.imageNames = {"rouge", "bleu"};
        Scene scene;
        scene.backgroundRed = 0;
        scene.backgroundGreen = 128;
        scene.backgroundBlue = 0;
        scene.objects = {ModelShowing("carré", "rouge")};
        scene.positions = {PlacedAt("carré", 30, 40)};
        game.scenes = {scene};

        frame = new wxFrame(nullptr, wxID_ANY, wxS("scene"), wxDefaultPosition, wxSize(400, 300));
        auto* panel = new wxPanel(frame);
        editor = new EditorScene(panel, wxID_ANY, wxPoint(0, 0), wxSize(200, 150), 0, &game, &flags);
        frame->Show();
        PinGlDriver();
    }
    void TearDown() override {
        if (frame)
            frame->Destroy();
        guikit::Pump();
    }
    void Load() {
        editor->ResetPreviewScene();
        editor->sceneIndex = 0;
        ASSERT_TRUE(editor->LoadPreviewImages());
        ASSERT_TRUE(editor->LoadPreviewScene());
    }
    // Waits for frames to be drawn, then for one captured frame.
    sf::Image Shot() {
        const unsigned long target = editor->FramesShown() + 2;
        EXPECT_TRUE(guikit::PumpUntil([&] { return editor->FramesShown() >= target; }));
        editor->CaptureNextFrame();
        const unsigned long captured = editor->FramesShown() + 1;
        EXPECT_TRUE(guikit::PumpUntil([&] { return editor->FramesShown() >= captured; }));
        return editor->CapturedFrame();
    }
    // Draws exactly one more frame.
    void OneFrame() {
        const unsigned long next = editor->FramesShown() + 1;
        ASSERT_TRUE(guikit::PumpUntil([&] { return editor->FramesShown() >= next; }));
    }

    Game game;
    needReload flags;
    wxFrame* frame = nullptr;
    EditorScene* editor = nullptr;
};

}  // namespace

TEST_F(Canvas, StartsInEditModeShowingGreyAndRegisters) {
    EXPECT_TRUE(editor->editing);
    EXPECT_FALSE(editor->playing);
    EXPECT_EQ(editor->sceneIndex, 0);
    EXPECT_TRUE(editor->objectToInsert.empty());
    EXPECT_TRUE(editor->firstFrame);
    EXPECT_EQ(editor->view.getSize(), sf::Vector2f(200, 150));
    EXPECT_EQ(editor->view.getCenter(), sf::Vector2f(100, 75));
    bool registered = false;
    for (size_t i = 0; i < memTrace.names.size(); ++i)
        registered |= memTrace.names[i] == "Editeur de scène" &&
                      memTrace.addresses[i] == reinterpret_cast<std::uintptr_t>(editor);
    EXPECT_TRUE(registered);
    for (const auto& mode : {std::pair{false, true}, std::pair{true, false}, std::pair{false, false}}) {
        editor->playing = mode.first;
        editor->editing = mode.second;
        EXPECT_EQ(Shot().getPixel(50, 50), sf::Color(125, 125, 125));
    }
}

TEST_F(Canvas, EditModeDrawsTheLoadedSceneOnItsColour) {
    Load();
    const sf::Image shot = Shot();
    EXPECT_EQ(shot.getPixel(40, 50), sf::Color::Red);       // the object placed at (30, 40)
    EXPECT_EQ(shot.getPixel(100, 100), sf::Color(0, 128, 0));
    EXPECT_EQ(editor->GetClearColour(), sf::Color(0, 128, 0));

    editor->view.move(20, 0);   // the view applies at every frame
    EXPECT_EQ(Shot().getPixel(20, 50), sf::Color::Red);
}

TEST_F(Canvas, UnknownSceneLeavesAnEmptyPreview) {
    Load();
    editor->ResetPreviewScene();
    editor->sceneIndex = 3;
    EXPECT_FALSE(editor->LoadPreviewScene());
    EXPECT_TRUE(editor->previewScene->objects.empty());
}

TEST_F(Canvas, ReloadFlagsRebuildThePreviewOutsideTheTestMode) {
    Load();
    game.scenes[0].positions[0].x = 100;
    flags.objects = true;
    OneFrame();
    EXPECT_FALSE(flags.objects);
    ASSERT_EQ(editor->previewScene->objects.size(), 1u);
    EXPECT_EQ(editor->previewScene->objects[0].x, 100);

    // Images first, events on the next frame.
    flags.images = true;
    flags.events = true;
    editor->editing = false;   // pause mode polls too
    OneFrame();
    EXPECT_FALSE(flags.images);
    EXPECT_TRUE(flags.events);
    OneFrame();
    EXPECT_FALSE(flags.events);

    editor->playing = true;    // test mode leaves them alone
    flags.objects = true;
    OneFrame();
    OneFrame();
    EXPECT_TRUE(flags.objects);
    editor->playing = false;
    OneFrame();
    EXPECT_FALSE(flags.objects);
}

TEST_F(Canvas, TestModePlaysTheEventsAndReportsQuit) {
    game.scenes[0].events = {AlwaysDo("Quit")};
    Load();
    guikit::ClearLog();
    editor->editing = false;
    editor->playing = true;
    OneFrame();
    OneFrame();
    EXPECT_FALSE(editor->firstFrame);
    EXPECT_TRUE(guikit::WasLogged("Dans le jeu final, le jeu se terminera."));

    // A reset starts the scene again; edit frames keep the flag for the next test frame.
    editor->ResetPreviewScene();
    EXPECT_TRUE(editor->firstFrame);
    editor->editing = true;
    OneFrame();
    EXPECT_TRUE(editor->firstFrame);
}

TEST(EditorScenePulse, RisesByTwoAndFallsByThreeAtSixtyFramesPerSecond) {
    GUIKIT_REQUIRE_DISPLAY();
    Game game;
    needReload flags;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, wxS("pulse"));
    EditorScene editor(frame, wxID_ANY, wxPoint(0, 0), wxSize(50, 50), 0, &game, &flags);
    PinGlDriver();
    int frames = 0;
    while (editor.pulseRising) {
        editor.UpdatePulse(1.f / 60);
        ++frames;
    }
    EXPECT_EQ(frames, 128);
    EXPECT_EQ(editor.pulse, 255);
    frames = 0;
    while (!editor.pulseRising) {
        editor.UpdatePulse(1.f / 60);
        ++frames;
    }
    EXPECT_EQ(frames, 86);
    EXPECT_EQ(editor.pulse, 0);
    frame->Destroy();
}
