#pragma once

// A scene editor canvas on a shown frame, with a game of one scene whose pictures are written into
// a folder of this test process, and the events that drive it.

#include "editor/scene/EditorScene.h"
#include "model/Game.h"
#include "model/NeedReload.h"
#include "runtime/SceneIG.h"

#include "GuiTestKit.h"
#include "PinGlDriver.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include <string>
#include <vector>

namespace scenefix {

// A picture of one colour, written once per test process (tests run in parallel processes).
inline std::string Picture(const char* name, int width, int height, unsigned char r, unsigned char g,
                           unsigned char b) {
    const wxString path = wxFileName::GetTempDir() + wxString::Format(wxS("/orvella-scene-%d-"), int(getpid())) +
                          wxString::FromUTF8(name) + wxS(".png");
    if (!wxFileName::FileExists(path)) {
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), r, g, b);
        image.SaveFile(path, wxBITMAP_TYPE_PNG);
    }
    return path.utf8_string();
}

// An object model with one animation whose direction 0 shows `imageName`.
inline Object ModelShowing(const char* objectName, const char* imageName) {
    Object object;
    object.name = objectName;
    Animation animation(8);
    animation.loop.push_back(true);
    animation.frameTimes.push_back(1);
    animation.imageNames.push_back(std::string(imageName) + ";");
    object.animations.push_back(animation);
    return object;
}

inline Position PlacedAt(const char* objectName, float x, float y, int plane = 0) {
    Position position;
    position.objectName = objectName;
    position.x = x;
    position.y = y;
    position.plane = plane;
    return position;
}

inline Event Do(const char* condition, const char* action, std::vector<std::string> parameters = {}) {
    Event event;
    event.conditionCodes = {condition};
    event.conditionLocal = {false};
    event.conditionInverse = {false};
    event.conditionParameters = {{}};
    event.actionCodes = {action};
    event.actionLocal = {false};
    event.actionParameters = {std::move(parameters)};
    return event;
}

// Pictures "rouge" (20 x 20), "bleu" (40 x 40) and "vert" (10 x 10); models "carré" (rouge),
// "grand" (bleu) and "petit" (vert); scene 0 on a dark green background with "carré" at (30, 40).
// The canvas is 200 x 150 on a 400 x 300 frame.
struct Canvas : ::testing::Test {
    void SetUp() override {
        GUIKIT_REQUIRE_DISPLAY();
        game.imageFiles = {Picture("rouge", 20, 20, 255, 0, 0), Picture("bleu", 40, 40, 0, 0, 255),
                           Picture("vert", 10, 10, 0, 255, 0)};
        game.imageNames = {"rouge", "bleu", "vert"};
        Scene scene;
        scene.backgroundRed = 0;
        scene.backgroundGreen = 128;
        scene.backgroundBlue = 0;
        scene.objects = {ModelShowing("carré", "rouge"), ModelShowing("grand", "bleu"),
                         ModelShowing("petit", "vert")};
        scene.positions = {PlacedAt("carré", 30, 40)};
        game.scenes = {scene};

        frame = new wxFrame(nullptr, wxID_ANY, wxS("scene"), wxDefaultPosition, wxSize(400, 300));
        auto* panel = new wxPanel(frame);
        editor = new EditorScene(panel, wxID_ANY, wxPoint(0, 0), wxSize(200, 150), 0, &game, &flags);
        frame->Show();
        PinGlDriver();
        guikit::ClearLog();
    }
    void TearDown() override {
        if (frame)
            frame->Destroy();
        guikit::Pump();
    }
    Scene& TheScene() { return game.scenes[0]; }
    std::vector<Position>& Placements() { return game.scenes[0].positions; }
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

    // Input as the toolkit delivers it to the canvas, in window pixels.
    void MouseMove(int x, int y) { Mouse(wxEVT_MOTION, x, y); }
    void RightClick() { Mouse(wxEVT_RIGHT_UP, m_lastX, m_lastY); }
    void LeftClick() { Mouse(wxEVT_LEFT_DOWN, m_lastX, m_lastY); }
    void Mouse(wxEventType type, int x, int y) {
        wxMouseEvent event(type);
        event.m_x = m_lastX = x;
        event.m_y = m_lastY = y;
        event.SetEventObject(editor);
        editor->ProcessWindowEvent(event);
    }
    void Key(int code) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        event.SetEventObject(editor);
        editor->ProcessWindowEvent(event);
    }

    Game game;
    needReload flags;
    wxFrame* frame = nullptr;
    EditorScene* editor = nullptr;
    int m_lastX = 0, m_lastY = 0;
};

}  // namespace scenefix
