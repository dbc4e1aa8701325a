#pragma once

// Chooser of one action of an event: its code from a catalogue tree, its parameters and its scope.
// Ends with 0 on "Ok" once a code is chosen, 1 on "Annuler", wxID_CANCEL by the close box.

#include "editor/choosers/ParamRows.h"
#include "editor/common/DialogBase.h"

#include <string>
#include <vector>

class Scene;
class wxButton;
class wxImageList;
class wxCheckBox;
class wxRadioButton;
class wxStaticBitmap;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
class wxTreeCtrl;
class wxTreeEvent;

class ChoixAction : public DialogBase {
public:
    // `scene` is not owned; it outlives the dialog. `objectsConcerned`: the objects the rest of
    // the event already brings into play, for the automatic scope.
    ChoixAction(wxWindow* parent, Scene* scene, std::vector<std::string> objectsConcerned);
    ~ChoixAction() override;

    // Results, preset by an editing caller before RefreshFromAction.
    std::string actionCode;
    bool local = true;
    Scene* scene;   // not owned; handed to the object chooser
    std::vector<std::string> parameters;

    wxButton* okButton = nullptr;
    wxCheckBox* autoScopeCheck = nullptr;
    wxStaticBitmap* codeIcon = nullptr;
    wxStaticText* titleText = nullptr;
    wxRadioButton* localRadio = nullptr;
    wxStaticLine* bottomLine = nullptr;
    wxButton* cancelButton = nullptr;
    wxStaticLine* headerLine = nullptr;
    wxStaticText* descriptionText = nullptr;
    wxRadioButton* globalRadio = nullptr;
    wxButton* helpButton = nullptr;
    wxTreeCtrl* actionTree = nullptr;
    wxButton* paramButtons[ParamRows::kRowCount] = {};
    wxStaticText* paramLabels[ParamRows::kRowCount] = {};
    wxTextCtrl* paramEdits[ParamRows::kRowCount] = {};
    wxImageList* treeImages = nullptr;   // owned by actionTree
    std::vector<std::string> objectsConcerned;

    // The caller's refresh after presetting the results: shows the code and writes the preset
    // parameters and the scope into the controls.
    void RefreshFromAction();
    void FillActionTree();

    void OnTreeSelectionChanged(wxTreeEvent& event);
    void OnParamButtonClick(wxCommandEvent& event);
    void OnParamTextChanged(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);
    void OnHelpClick(wxCommandEvent& event);

private:
    // Title, description, icon and rows of the current code; leaves texts and scope alone.
    void ShowCode();
    ParamRows::Controls Rows() const;

    // The code RefreshFromAction last showed: "Ok" keeps the preset parameters while the user
    // has not chosen another code and the catalogue does not know this one.
    std::string m_presetCode;
    bool m_preset = false;
};
