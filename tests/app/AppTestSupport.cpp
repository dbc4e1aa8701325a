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

bool FakeDialogs::ChooseFiles(wxWindow*, const FileDialogRequest& request, wxArrayString& paths) {
    fileRequests.push_back(request);
    paths.clear();
    if (fileAnswers.empty()) return false;
    const wxString answer = fileAnswers.front();
    fileAnswers.pop_front();
    if (answer.empty()) return false;
    paths.push_back(answer);
    return true;
}

int FakeDialogs::MessageBox(wxWindow*, const wxString& message, const wxString&, long) {
    messages.push_back(message);
    if (messageAnswers.empty()) return wxCANCEL;
    const int answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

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
    delete wxConfigBase::Set(OpenUserConfig());
    m_previousDialogs = InstallDialogService(&dialogs);
    m_previousHelp = InstallHelpService(&help);
    guikit::ClearLog();
    m_ready = true;
}

void AppTest::TearDown() {
    if (!m_ready) return;
    DestroyFrame();
    InstallDialogService(m_previousDialogs);
    InstallHelpService(m_previousHelp);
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
