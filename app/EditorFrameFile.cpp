// The main frame's commands on whole games: new, open, recent files, save, save as, export,
// compile, convert, quit and close.

#include "app/Orvella_EditorFrame.h"

#include "editor/common/DialogService.h"
#include "editor/dialogs/Compilation.h"
#include "editor/dialogs/ConvertTQX.h"
#include "editor/dialogs/Portable.h"
#include "model/OpenSaveGame.h"
#include "textconv/TextConvert.h"

#include <wx/config.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

namespace {

wxString TitleFor(const std::string& path) { return wxString::FromUTF8("Orvella - ") + ToWx(path); }

// The open and save dialogs differ only in message and style. The message is passed untranslated,
// because TR is applied here.
FileDialogRequest ProjectDialog(const char* message, long style) {
    FileDialogRequest request;
    request.message = TR(message);
    request.wildcard = wxS("*.jov");
    request.style = style;
    return request;
}

}  // namespace

void Orvella_EditorFrame::OnNewSelected(wxCommandEvent&) {
    const int answer = Dialogs().MessageBox(
        this, TR("Attention !\nToute modification non enregistrée sera perdue.\n\nCréer un nouveau jeu ?"),
        TR("Création d'un nouveau jeu"), wxYES_NO);
    if (answer == wxYES) {
        // Assigned into the existing object, because the editor panels hold its address.
        game = Game();
        SetTitle(TR("Orvella - Nouveau jeu"));
        // With no file name the next Save asks for one through SaveAs, so the new game cannot
        // overwrite the file of the former one.
        fileName.clear();
        MarkSaved();
    }
    LoadGameIntoEditors();
    RefreshSceneTree();
}

// The question about unsaved changes comes before the file dialog; cancelling either one leaves
// the current game open.
void Orvella_EditorFrame::OnOpenSelected(wxCommandEvent&) {
    if (!ConfirmDiscardChanges()) return;
    wxString path;
    if (!Dialogs().ChooseFile(this, ProjectDialog("Choisissez le jeu à ouvrir", wxFD_OPEN), path)) return;
    OpenFile(ToModel(path));
}

// The menu id gives the position in the list: kFirstId + 2 is entry 2. An empty entry is ignored
// before any question is asked.
void Orvella_EditorFrame::OnRecentFileSelected(wxCommandEvent& event) {
    const wxString path = recentFiles.GetEntry(event.GetId() - RecentList::kFirstId);
    if (path.empty() || !ConfirmDiscardChanges()) return;
    OpenFile(ToModel(path));
}

bool Orvella_EditorFrame::OpenFile(const std::string& path) {
    // Read from a fresh game, so nothing the file lacks is inherited from the game being edited; a
    // failed read leaves the game as it was, and the reader has said why.
    if (!OpenSaveGame(path, Game()).OpenFromFile(game)) return false;

    // From here on the read has succeeded. The file name, title and recent list change only now,
    // so a failed read leaves them matching the game still being edited.
    fileName = path;
    MarkSaved();
    SetTitle(TitleFor(fileName));
    recentFiles.AddToFront(ToWx(fileName));
    wxConfigBase* config = wxConfigBase::Get();
    // Putting a path at the front moves other entries, so every slot is written again and not just
    // the first.
    for (int i = 0; i < RecentList::kMaxEntries; ++i)
        config->Write(wxString::Format(wxS("/Recent/%d"), i), recentFiles.GetEntry(i));
    LoadGameIntoEditors();
    RefreshSceneTree();
    return true;
}

void Orvella_EditorFrame::OnSaveSelected(wxCommandEvent&) { Save(); }

void Orvella_EditorFrame::OnSaveAsSelected(wxCommandEvent&) { SaveAs(); }

// Returns true only when the game has reached a file; ConfirmDiscardChanges depends on this to
// decide whether the game may be dropped.
bool Orvella_EditorFrame::Save() {
    if (fileName.empty()) return SaveAs();
    return WriteGame(fileName);
}

bool Orvella_EditorFrame::SaveAs() {
    wxString path;
    if (!Dialogs().ChooseFile(this,
                              ProjectDialog("Choisissez le nom et le répertoire du jeu à enregistrer",
                                            wxFD_SAVE | wxFD_OVERWRITE_PROMPT),
                              path))
        return false;
    if (!WriteGame(ToModel(path))) return false;   // the game still belongs to its former file
    fileName = ToModel(path);
    SetTitle(TitleFor(fileName));
    return true;
}

// Shared by Save and SaveAs. It leaves the file name and title alone, and a failure skips
// MarkSaved, so the changes still count as unsaved.
bool Orvella_EditorFrame::WriteGame(const std::string& path) {
    OpenSaveGame writer(path, game);
    if (!writer.SaveToFile()) {
        wxLogError(wxS("%s"), wxString::FromUTF8("L'enregistrement a échoué"));
        return false;
    }
    MarkSaved();
    return true;
}

// True means the caller may go on and lose the game in memory: nothing had changed, the user
// refused to save, or the save succeeded.
bool Orvella_EditorFrame::ConfirmDiscardChanges() {
    if (!HasUnsavedChanges()) return true;
    wxMessageDialog question(this, TR("Le jeu a été modifié depuis son dernier enregistrement.\n\nEnregistrer les "
                                      "modifications ?"),
                             TR("Modifications non enregistrées"), wxYES_NO | wxCANCEL | wxICON_QUESTION);
    question.SetYesNoCancelLabels(TR("Oui"), TR("Non"), TR("Annuler"));
    switch (question.ShowModal()) {
        case wxID_YES:
            // A cancelled file dialog or a failed write gives false here, which stops the opening
            // or closing that was asked for.
            return Save();
        case wxID_NO:
            return true;
        default:
            return false;
    }
}

void Orvella_EditorFrame::OnPortableSelected(wxCommandEvent&) {
    Portable dialog(this, &game);
    dialog.ShowModal();
}

void Orvella_EditorFrame::OnCompileSelected(wxCommandEvent&) {
    Compilation dialog(this, &game);
    dialog.ShowModal();
}

// The dialog receives the live game, so labels, editors and scene tree are all refreshed once it
// closes, whatever its result. MarkSaved is not called: a game changed here counts as unsaved.
void Orvella_EditorFrame::OnConvertTQXSelected(wxCommandEvent&) {
    ConvertTQX dialog(this, &game);
    dialog.ShowModal();
    RefreshGameLabels();
    LoadGameIntoEditors();
    RefreshSceneTree();
}

// False lets the close be refused, so OnClose can still ask about unsaved changes.
void Orvella_EditorFrame::OnQuitSelected(wxCommandEvent&) { Close(false); }

// A close that cannot be refused skips the question, since a Cancel could not be honoured.
void Orvella_EditorFrame::OnClose(wxCloseEvent& event) {
    if (event.CanVeto() && !ConfirmDiscardChanges()) {
        event.Veto();
        return;
    }
    // Stored while the panes still exist, under the key RestoreSettings reads at the next start.
    wxConfigBase::Get()->Write(wxS("/Workspace/Actuel"), auiManager.SavePerspective());
    // This handler takes the place of the default one, so the frame must be destroyed explicitly
    // or it would stay open.
    Destroy();
}

void Orvella_EditorFrame::LoadGameIntoEditors() { RefreshEditors(true); }
