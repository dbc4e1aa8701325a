/*
 * Gets the editor ready in separate steps: settings, file handlers, an optional example game, then
 * the main window. The configuration from OpenUserConfig has to be made the global one before
 * RunFirstStartGuide, which reads and writes its flag through wxConfigBase::Get(). The guide may
 * fill a Game, and ShowMainFrame passes that game to the new frame.
 */
#include "app/EditorStartup.h"

#include "app/Orvella_EditorFrame.h"
#include "editor/common/DialogService.h"
#include "editor/dialogs/Credits.h"
#include "editor/dialogs/Demarrage.h"
#include "model/Game.h"
#include "model/OpenSaveGame.h"
#include "textconv/TextConvert.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fileconf.h>
#include <wx/fs_arc.h>
#include <wx/image.h>

// The closing slash matters: OpenUserConfig appends the file name directly.
wxString UserSettingsDir() { return wxFileName::GetHomeDir() + wxS("/.Orvella/"); }

wxFileConfig* OpenUserConfig() {
    const wxString dir = UserSettingsDir();
    // Settings may hold paths of private projects: the folder is the owner's alone.
    if (!wxDirExists(dir)) wxMkdir(dir, 0700);
    // The local file only: an empty global name would also read /etc/Orvella.conf.
    return new wxFileConfig(wxS("Orvella"), wxS("Tallowick"), dir + wxS("options.cfg"), wxString(),
                            wxCONFIG_USE_LOCAL_FILE);
}

// The flag makes later calls do nothing, so the archive handler is not added twice. wxFileSystem
// owns the handler it is given.
void RegisterFileHandlers() {
    static bool done = false;
    if (done) return;
    done = true;
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    wxInitAllImageHandlers();
}

bool OpenExampleGame(const wxString& path, Game& startGame) {
    return OpenSaveGame(ToModel(path), Game()).OpenFromFile(startGame);
}

bool RunFirstStartGuide(Game& startGame) {
    wxConfigBase* config = wxConfigBase::Get();
    const wxString key = ToWx("Démarrage/Guide");
    wxString value;
    config->Read(key, &value);
    if (value == wxS("false")) return false;

    bool opened = false;
    {
        Demarrage guide(nullptr);
        if (guide.ShowModal() == 1) {
            FileDialogRequest request;
            request.message = TR("Ouvrir un exemple");
            // The folder is resolved against the current working directory.
            request.defaultDir = wxFileName::DirName(wxS("Exemples")).GetAbsolutePath();
            request.wildcard = wxS("Jeu Orvella (*.jov)|*.jov");
            request.style = wxFD_OPEN;
            wxString path;
            // A cancelled file dialog leaves opened false, as does an example that fails to load.
            if (Dialogs().ChooseFile(nullptr, request, path)) opened = OpenExampleGame(path, startGame);
        }
    }
    config->Write(key, wxS("false"));
    return opened;
}

// The frame is a top-level window that wx deletes after it is closed, so the caller must not
// delete the returned pointer.
Orvella_EditorFrame* ShowMainFrame(const Game& startGame) {
    auto* frame = new Orvella_EditorFrame(nullptr, startGame);
    frame->Show(true);
    wxTheApp->SetTopWindow(frame);
    return frame;
}

wxString BetaNotice() {
    return TR("Attention !\nCette version de Orvella est une version bêta. Elle n'est pas terminée, contient sans "
              "doute des bugs ou problèmes,\net ne reflète pas la qualité de la version finale.\nMerci de nous "
              "rapporter les bugs/problèmes rencontrés sur ") +
           wxString::FromUTF8(Credits::kLinks[0]);
}
