#pragma once

// "Compilation du jeu": turns a copy of the game into the compiled game folder "Compil/".
// The given game is never changed.

#include "compiler/GameCompiler.h"
#include "editor/common/DialogBase.h"

class Game;
class wxGauge;
class wxStaticText;

class Compilation : public DialogBase {
public:
    // `game` is not owned and must outlive the dialog. "Fermer" ends with 0, the close box with
    // wxID_CANCEL.
    Compilation(wxWindow* parent, Game* game);

    // The compiled game folder goes into the current directory and the runtime comes from the
    // program's own folder; tests point both elsewhere.
    void SetFolders(const CompileFolders& folders) { m_folders = folders; }

private:
    void OnCompileClick(wxCommandEvent& event);
    void OnOpenFolderClick(wxCommandEvent& event);
    void OnCloseClick(wxCommandEvent& event);

    const Game* m_game;   // not owned; read only
    CompileFolders m_folders;
    wxGauge* m_gauge = nullptr;               // owned by the window tree, as are the labels
    wxStaticText* m_upperLabel = nullptr;
    wxStaticText* m_lowerLabel = nullptr;
};
