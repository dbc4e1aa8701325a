#pragma once

// The settings dialog: reads its keys from the global configuration when built, writes all of
// them on "Ok" (ends with 1); "Annuler" ends with 0 and writes nothing.

#include <wx/colour.h>
#include "editor/common/DialogBase.h"

class wxCheckBox;
class wxChoice;
class wxConfigBase;
class wxPanel;
class wxTextCtrl;

class Preferences : public DialogBase {
public:
    explicit Preferences(wxWindow* parent);

    // A stored boolean counts as ticked unless it is exactly "false".
    static bool TickedFromText(const wxString& text);
    // "/Auto/TailleEditeurScene": "" -> 0 "Demander", "Y" -> 1 "Oui", "N" -> 2 "Non", else 0.
    static int ChoiceFromAnswer(const wxString& text);
    static wxString AnswerFromChoice(int selection);
    // A stored colour component: absent 120; else the number that starts the text (0 when none),
    // reduced to its low eight bits (300 -> 44, -1 -> 255).
    static unsigned char ComponentFromText(const wxString* text);

private:
    void Load(wxConfigBase& config);
    void Save(wxConfigBase& config);
    void OnSwatchClick(wxMouseEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);

    wxCheckBox* m_guide = nullptr;
    wxCheckBox* m_updateCheck = nullptr;
    wxTextCtrl* m_width = nullptr;
    wxTextCtrl* m_height = nullptr;
    wxCheckBox* m_autoRefresh = nullptr;
    wxPanel* m_swatches[4] = {};   // A1, A2, I1, I2
    wxChoice* m_answer = nullptr;
};
