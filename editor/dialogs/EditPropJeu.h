#pragma once

// Game properties dialog: name, author and game window size, written into the game in place.

#include "editor/common/DialogBase.h"

class Game;
class wxStaticBitmap;
class wxTextCtrl;

class EditPropJeu : public DialogBase {
public:
    // `game` is not owned and must outlive the dialog. "Ok" ends with 0 once both sizes are
    // accepted (whole numbers from 1 to 16384); the close box ends with wxID_CANCEL.
    EditPropJeu(wxWindow* parent, Game* game);

private:
    void OnOkClick(wxCommandEvent& event);
    void ShowStatus(bool ok);

    Game* m_game;   // not owned; the main frame's game outlives the dialog
    wxTextCtrl* m_nameField = nullptr;
    wxTextCtrl* m_authorField = nullptr;
    wxTextCtrl* m_widthField = nullptr;
    wxTextCtrl* m_heightField = nullptr;
    wxStaticBitmap* m_statusIcon = nullptr;
};
