#pragma once

// "Compilation du jeu": turns a copy of the game into the compiled game folder "Compil/".
// The given game is never changed.

#include "editor/common/DialogBase.h"

class Game;

class Compilation : public DialogBase {
public:
    // `game` is not owned and must outlive the dialog. "Fermer" ends with 0, the close box with
    // wxID_CANCEL.
    Compilation(wxWindow* parent, Game* game);

private:
    void OnCompileClick(wxCommandEvent& event);
    void OnCloseClick(wxCommandEvent& event);

    [[maybe_unused]] const Game* m_game;   // not owned; read only, by the compile step still to come
};
