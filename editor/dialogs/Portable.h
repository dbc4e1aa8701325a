#pragma once

// "Enregistrer le jeu en version portable": gathers a copy of the game and its resources in a
// folder the user chooses, as "Jeu.jov". The given game is never changed.

#include "editor/common/DialogBase.h"

#include <functional>
#include <string>
#include <vector>

class Game;
class wxGauge;

class Portable : public DialogBase {
public:
    // `game` is not owned and must outlive the dialog. "Fermer" ends with 0, the close box with
    // wxID_CANCEL.
    Portable(wxWindow* parent, Game* game);

    // The name after the last '/' or '\\' (paths stored on Windows use the latter).
    static std::string BareFileName(const std::string& path);
    // Asked, before anything is written, with the names of the files already in the folder that
    // the export would replace; false ends the export.
    using ConfirmReplace = std::function<bool(const std::vector<std::string>& names)>;
    // Exports a copy of `game` into `folder` (resources, then "Jeu.jov" marked portable), reporting
    // progress 0..100. False when the user declined to replace files (nothing was written) or when
    // "Jeu.jov" could not be written (logged); `game` is never changed.
    static bool ExportTo(const Game& game, const std::string& folder, const ConfirmReplace& confirm,
                         const std::function<void(int)>& progress);
    // The question that lists the files an export would replace.
    static wxString ReplaceQuestion(const std::vector<std::string>& names);

private:
    void OnSaveClick(wxCommandEvent& event);
    void OnCloseClick(wxCommandEvent& event);

    const Game* m_game;   // not owned; read only
    wxGauge* m_gauge = nullptr;
};
