#pragma once

// Comment row dialog: the row's colour and its two texts, written into the event on "Ok".

#include "editor/common/DialogBase.h"
#include "model/Event.h"

#include <wx/colour.h>

#include <algorithm>

class wxButton;
class wxColour;
class wxTextCtrl;

class EditCommentaire : public DialogBase {
public:
    // `event` is not owned and must outlive the dialog. "Ok" writes and ends with 1, "Annuler" ends
    // with 0 writing nothing, the close box ends with wxID_CANCEL.
    EditCommentaire(wxWindow* parent, Event* event);

    // The colour a stored channel shows as. A hand-edited file may hold any number: one past 255
    // shows as 255 and a negative one as 0, so an unchanged "Ok" writes back the nearest colour
    // rather than the low eight bits (300 would turn into a dark 44).
    static unsigned char Channel(int stored) { return static_cast<unsigned char>(std::clamp(stored, 0, 255)); }
    // The colour of a comment or folder row, each channel as Channel shows it.
    static wxColour StoredColour(const Event& event) {
        return wxColour(Channel(event.red), Channel(event.green), Channel(event.blue), wxALPHA_OPAQUE);
    }

    // The colour button, shared with the folder dialog: its background is the colour being edited
    // until "Ok" writes it into the event.
    static void ShowColour(wxButton* button, const wxColour& colour);
    static void ShowStoredColour(wxButton* button, const Event& event);
    static void ChooseColour(wxWindow* owner, wxButton* button);
    static void WriteColour(const wxButton* button, Event& event);

private:
    void OnCouleurClick(wxCommandEvent&);
    void OnOkClick(wxCommandEvent&);
    void OnAnnulerClick(wxCommandEvent&);

    Event* event;   // not owned; the caller's event outlives the dialog
    wxButton* m_colourButton = nullptr;   // its background is the colour being edited
    wxTextCtrl* m_text1 = nullptr;
    wxTextCtrl* m_text2 = nullptr;
    wxButton* m_cancelButton = nullptr;
    wxButton* m_okButton = nullptr;
};
