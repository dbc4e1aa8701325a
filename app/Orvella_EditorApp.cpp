#include "app/Orvella_EditorApp.h"

#include "app/EditorLogChain.h"
#include "app/EditorStartup.h"
#include "app/InterfaceLocale.h"
#include "app/LoadingProgress.h"
#include "app/OwnWindowGroup.h"
#include "editor/common/HelpService.h"
#include "model/Game.h"
#include "model/Log.h"
#include "model/OpenSaveGame.h"
#include "runtime/LoadingProgress.h"
#include "runtime/RoutineRegistry.h"
#include "runtime/SfmlErrorLog.h"
#include "runtime/events/EventRoutinesInstall.h"

#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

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

    StartLog();
    m_log = std::make_unique<EditorLogChain>(std::make_unique<wxLogGui>(), "log.txt");
    m_sfmlErrors = std::make_unique<SfmlErrorLog>();

    // The toolkit's own texts in French; ours are French already. The toolkit may have reset the
    // locale while starting: pin the numbers back to "C".
    SetInterfaceLocale();
    UseFrenchTranslations();

    wxLogWarning(wxS("%s"), BetaNotice());

    wxConfigBase::Set(OpenUserConfig());
    RegisterFileHandlers();
    // The help may be opened from the first-start dialog, which is modal.
    m_help = std::make_unique<HtmlHelpService>(wxS("aide.htb"), &MoveToOwnWindowGroup);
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
    m_log.reset();
    return wxApp::OnExit();
}

void Orvella_EditorApp::OnUnhandledException() {
    wxMessageBox(wxString::FromUTF8("Orvella a rencontré une erreur fatale.\nLe programme va devoir se fermer."),
                 wxString::FromUTF8("Erreur fatale"), wxICON_ERROR);
}
