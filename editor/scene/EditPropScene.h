#pragma once

// Scene properties dialog: background colour and window title, written into the scene on "Ok".

#include "editor/common/DialogBase.h"

class Scene;
class wxPanel;
class wxTextCtrl;

class EditPropScene : public DialogBase {
public:
    // `scene` is not owned and must outlive the dialog. "Ok" writes and ends with 1, "Annuler" ends
    // with 0 writing nothing, the close box ends with wxID_CANCEL.
    EditPropScene(wxWindow* parent, Scene* scene);

    // The colour a stored channel shows as. A file may hold any number: above 255 shows as 255, so
    // an unchanged "Ok" writes back the nearest colour, not the low eight bits.
    static unsigned char Channel(unsigned stored) { return static_cast<unsigned char>(stored > 255 ? 255 : stored); }

private:
    void OnChoisirCouleurClick(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnAnnulerClick(wxCommandEvent& event);

    Scene* m_scene;   // not owned; the main frame's game outlives the dialog
    wxPanel* m_colourPanel = nullptr;
    wxTextCtrl* m_titleField = nullptr;
};
