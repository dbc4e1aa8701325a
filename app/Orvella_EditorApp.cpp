#include "app/Orvella_EditorApp.h"

#include "app/EditorStartup.h"
#include "app/LoadingProgress.h"
#include "app/SfmlErrorLog.h"
#include "editor/common/HelpService.h"
#include "model/Game.h"
#include "model/Log.h"
#include "model/OpenSaveGame.h"
#include "runtime/LoadingProgress.h"
#include "runtime/RoutineRegistry.h"
#include "runtime/events/EventRoutinesInstall.h"

#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <cstdio>

namespace {

// Reading a portable project re-bases every resource path; let the window repaint now and then
// without letting the user act meanwhile.
void BreatheWhileReading() {
    static wxStopWatch since;
    if (since.Time() < 50) return;
    wxSafeYield(nullptr, true);
    since.Start();
}

}  // namespace

Orvella_EditorApp::Orvella_EditorApp() = default;
Orvella_EditorApp::~Orvella_EditorApp() = default;

bool Orvella_EditorApp::OnInit() {
    Game startGame;

    logGui = new wxLogGui();
    StartLog();
    std::FILE* logStream = std::fopen("log.txt", "a");   // never closed: the target lives to the end
    logFile = new wxLogStderr(logStream);                // a null stream writes to stderr
    logFileChain = new wxLogChain(logFile);
    logGuiChain = new wxLogChain(logGui);
    m_sfmlErrors = std::make_unique<SfmlErrorLog>();

    // The toolkit's own texts (help window, stock labels) in French; ours are French already.
    auto* translations = new wxTranslations();
    translations->SetLanguage(wxLANGUAGE_FRENCH);
    translations->AddStdCatalog();
    wxTranslations::Set(translations);

    wxLogWarning(wxS("%s"), BetaNotice());

    wxConfigBase::Set(OpenUserConfig());
    RegisterFileHandlers();
    m_help = std::make_unique<HtmlHelpService>(wxS("aide.htb"));
    InstallHelpService(m_help.get());
    InstallLoadingProgress();
    InstallEventRoutines(Routines());
    OpenSaveGame::SetYieldHandler(&BreatheWhileReading);

    RunFirstStartGuide(startGame);
    ShowMainFrame(startGame);
    return true;
}

int Orvella_EditorApp::OnExit() {
    OpenSaveGame::SetYieldHandler(nullptr);
    SetLoadingProgressHandler({});
    InstallHelpService(nullptr);
    m_help.reset();
    m_sfmlErrors.reset();
    // Deleting the store writes options.cfg when something changed.
    delete wxConfigBase::Set(nullptr);
    return wxApp::OnExit();
}

void Orvella_EditorApp::OnUnhandledException() {
    wxMessageBox(wxString::FromUTF8("Orvella a rencontré une erreur fatale.\nLe programme va devoir se fermer."),
                 wxString::FromUTF8("Erreur fatale"), wxICON_ERROR);
}
