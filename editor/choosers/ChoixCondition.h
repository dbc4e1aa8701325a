#pragma once

// Chooser of one condition of an event: its code from a catalogue tree, its parameters, its scope
// and its inverse flag. Ends with 0 on "Ok" once a code is chosen, 1 on "Annuler", wxID_CANCEL by
// the close box.

#include "editor/choosers/ParamRows.h"
#include "editor/common/DialogBase.h"

#include <string>
#include <vector>

class Scene;
class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxStaticBitmap;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
class wxTreeCtrl;
class wxTreeEvent;

class ChoixCondition : public DialogBase {
public:
    // `scene` is not owned; it outlives the dialog. `objectsConcerned`: the objects the rest of
    // the event already brings into play, for the automatic scope.
    ChoixCondition(wxWindow* parent, Scene* scene, std::vector<std::string> objectsConcerned);
    ~ChoixCondition() override;

    // Results, preset by an editing caller before RefreshFromCondition.
    std::string conditionCode;
    bool local = true;
    bool contraire = false;
    Scene* scene;   // not owned; handed to the object chooser
    std::vector<std::string> parameters;

    wxTreeCtrl* conditionTree = nullptr;
    wxButton* okButton = nullptr;
    wxCheckBox* autoScopeCheck = nullptr;
    wxStaticBitmap* codeIcon = nullptr;
    wxStaticText* titleText = nullptr;
    wxCheckBox* contraireCheck = nullptr;
    wxRadioButton* localRadio = nullptr;
    wxStaticLine* bottomLine = nullptr;
    wxBitmapButton* contraireHelpButton = nullptr;
    wxStaticText* descriptionText = nullptr;
    wxButton* cancelButton = nullptr;
    wxStaticLine* headerLine = nullptr;
    wxBitmapButton* titleHelpButton = nullptr;
    wxBitmapButton* scopeHelpButton = nullptr;
    wxRadioButton* globalRadio = nullptr;
    wxButton* helpButton = nullptr;
    wxButton* paramButtons[ParamRows::kRowCount] = {};
    wxStaticText* paramLabels[ParamRows::kRowCount] = {};
    wxTextCtrl* paramEdits[ParamRows::kRowCount] = {};
    std::vector<std::string> objectsConcerned;

    // The caller's refresh after presetting the results: shows the code and writes the preset
    // parameters, the scope and the inverse flag into the controls.
    void RefreshFromCondition();
    void FillConditionTree();

    void OnTreeSelectionChanged(wxTreeEvent& event);
    void OnParamButtonClick(wxCommandEvent& event);
    void OnParamTextChanged(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);

private:
    // Title, description, icon and rows of the current code; leaves texts and scope alone.
    void ShowCode();
    ParamRows::Controls Rows() const;

    // The code RefreshFromCondition last showed: "Ok" keeps the preset parameters while the user
    // has not chosen another code and the catalogue does not know this one.
    std::string m_presetCode;
    bool m_preset = false;
};
