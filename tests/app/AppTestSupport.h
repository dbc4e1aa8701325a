#pragma once

// Shared fixture of the main-window tests: a private HOME with its own options.cfg, the editor
// tests' scripted common dialogs and recording help service, and a main frame built on demand.

#include "EditorFrameProbe.h"
#include "app/Orvella_EditorFrame.h"
#include "model/Game.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include <gtest/gtest.h>

#include <string>

// The frame with its nested context-menu loop replaced by a counter.
class TestFrame : public Orvella_EditorFrame {
public:
    using Orvella_EditorFrame::Orvella_EditorFrame;
    void ShowContextMenu() override { ++contextMenus; }
    int contextMenus = 0;
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds, shows and lays out a frame on `game`; the fixture destroys it.
    TestFrame* MakeFrame(const Game& game = Game());
    // Destroys the fixture's frame now (when a test wants a second one).
    void DestroyFrame();
    // A path in the private temporary folder.
    std::string TempPath(const std::string& name) const;
    // Writes a game as a project file; true when written.
    static bool WriteProject(const std::string& path, const Game& game);
    // Sends a menu or tool command to the frame as the toolkit would.
    void Command(int id);
    // The fixture's frame seen from inside.
    EditorFrameProbe Probe() { return EditorFrameProbe(*frame); }

    static Game GameWithScenes(std::initializer_list<const char*> names);

    // Both are installed while the fixture lives.
    edtest::FakeDialogs dialogs;
    edtest::RecordingHelp help;
    TestFrame* frame = nullptr;
    std::string home;

private:
    std::string m_previousHome;
    bool m_hadHome = false;
    bool m_ready = false;
};
