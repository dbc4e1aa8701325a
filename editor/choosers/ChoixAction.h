#pragma once

// Chooser of one action of an event: its code from a catalogue tree with pictures, its parameters
// and its scope.

#include "editor/choosers/ChooserDialog.h"

#include <string>
#include <vector>

class wxImageList;

class ChoixAction : public ChooserDialog {
public:
    // `scene` is not owned; it outlives the dialog. `objectsConcerned`: the objects the rest of
    // the event already brings into play, for the automatic scope.
    ChoixAction(wxWindow* parent, Scene* scene, std::vector<std::string> objectsConcerned);
    ~ChoixAction() override;

    // Result, preset by an editing caller before RefreshFromAction, with `local` and `parameters`.
    std::string actionCode;

    wxTreeCtrl* actionTree = nullptr;
    wxImageList* treeImages = nullptr;   // owned by actionTree

    // The caller's refresh after presetting the results: shows the code and writes the preset
    // parameters and the scope into the controls.
    void RefreshFromAction();
    void FillActionTree();

    void OnHelpClick(wxCommandEvent& event);

private:
    std::string& Code() override;
    std::unique_ptr<CatalogueTranslator> Translator() const override;
    std::string IconPath() const override;
    std::vector<int> ObjectParameters() const override;
};
