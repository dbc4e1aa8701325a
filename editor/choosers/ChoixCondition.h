#pragma once

// Chooser of one condition of an event: its code from a catalogue tree, its parameters, its scope
// and its inverse flag ("Contraire").

#include "editor/choosers/ChooserDialog.h"

#include <string>
#include <vector>

class wxBitmapButton;

class ChoixCondition : public ChooserDialog {
public:
    // `scene` is not owned; it outlives the dialog. `objectsConcerned`: the objects the rest of
    // the event already brings into play, for the automatic scope.
    ChoixCondition(wxWindow* parent, Scene* scene, std::vector<std::string> objectsConcerned);
    ~ChoixCondition() override;

    // Results, preset by an editing caller before RefreshFromCondition, with `local` and
    // `parameters`.
    std::string conditionCode;
    bool contraire = false;

    wxTreeCtrl* conditionTree = nullptr;
    wxCheckBox* contraireCheck = nullptr;
    wxBitmapButton* contraireHelpButton = nullptr;
    wxBitmapButton* titleHelpButton = nullptr;
    wxBitmapButton* scopeHelpButton = nullptr;

    // The caller's refresh after presetting the results: shows the code and writes the preset
    // parameters, the scope and the inverse flag into the controls.
    void RefreshFromCondition();
    void FillConditionTree();

private:
    std::string& Code() override;
    std::unique_ptr<CatalogueTranslator> Translator() const override;
    std::string IconPath() const override;
    std::vector<int> ObjectParameters() const override;
    void ShowOwnMembers() override;
    void TakeScope() override;
};
