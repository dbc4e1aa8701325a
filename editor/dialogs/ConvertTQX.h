#pragma once

// "Convertir un jeu TQX 3.1.60 vers Orvella": converts the main menu of a game of the other
// product into a new scene appended to the given game. A refused or failed conversion changes
// nothing of the game.

#include "editor/common/DialogBase.h"

class Game;
class wxGauge;
class wxStaticText;

class ConvertTQX : public DialogBase {
public:
    // `game` is not owned and must outlive the dialog. "Fermer" ends with 0, the close box with
    // wxID_CANCEL. Afterwards the caller refreshes everything that shows the game.
    ConvertTQX(wxWindow* parent, Game* game);

private:
    void OnChooseClick(wxCommandEvent& event);
    void OnConvertClick(wxCommandEvent& event);
    void OnCloseClick(wxCommandEvent& event);

    Game* m_game;   // not owned; the main window's game outlives the dialog
    wxString m_file;
    wxStaticText* m_fileLabel = nullptr;
    wxGauge* m_gauge = nullptr;
    wxStaticText* m_progressLabel = nullptr;
};
