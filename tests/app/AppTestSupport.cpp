/*
 * Surrounds each main-window test with a temporary HOME, its own global configuration and at most
 * one frame. SetUp changes HOME before it opens the configuration, and TearDown destroys the frame
 * before it removes the configuration and the folder. Commands go straight to the frame's event
 * handling, without a menu or a click.
 */
#include "AppTestSupport.h"

#include "PinGlDriver.h"

#include "GuiTestKit.h"
#include "app/EditorStartup.h"
#include "model/OpenSaveGame.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/fileconf.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

void AppTest::SetUp() {
    GUIKIT_REQUIRE_DISPLAY();
    PinGlDriver();
    // A private HOME: the tests never touch the real ~/.Orvella.
    char pattern[] = "/tmp/orvella-app-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    home = pattern;
    if (const char* h = std::getenv("HOME")) {
        m_hadHome = true;
        m_previousHome = h;
    }
    setenv("HOME", home.c_str(), 1);

    RegisterFileHandlers();
    // Set returns the previous global configuration, which now belongs to the caller.
    delete wxConfigBase::Set(OpenUserConfig());
    guikit::ClearLog();
    m_ready = true;
}

void AppTest::TearDown() {
    // GoogleTest calls TearDown even after a fatal failure in SetUp, when HOME has not been
    // changed.
    if (!m_ready) return;
    DestroyFrame();
    delete wxConfigBase::Set(nullptr);
    if (m_hadHome)
        setenv("HOME", m_previousHome.c_str(), 1);
    else
        unsetenv("HOME");
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
}

TestFrame* AppTest::MakeFrame(const Game& game) {
    DestroyFrame();
    frame = new TestFrame(nullptr, game);
    frame->Show();
    frame->Layout();
    return frame;
}

void AppTest::DestroyFrame() {
    if (!frame) return;
    // A frame the test has closed may already await deletion; wxWidgets deletes top-level windows
    // later, from the event loop.
    if (!wxTheApp->IsScheduledForDestruction(frame)) frame->Destroy();
    frame = nullptr;
    guikit::Pump();
}

std::string AppTest::TempPath(const std::string& name) const { return home + "/" + name; }

bool AppTest::WriteProject(const std::string& path, const Game& game) {
    OpenSaveGame writer(path, game);
    return writer.SaveToFile();
}

void AppTest::Command(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
}

Game AppTest::GameWithScenes(std::initializer_list<const char*> names) {
    Game game;
    for (const char* n : names) {
        Scene scene;
        scene.name = n;
        game.scenes.push_back(scene);
    }
    return game;
}
