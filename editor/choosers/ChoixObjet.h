#pragma once

// Chooser of one object of a scene, by name, from a tree under "Tous les objets de la scène".

#include "editor/common/DialogBase.h"

#include <wx/treebase.h>

#include <string>

class Scene;
class wxTreeCtrl;
class wxTreeEvent;

class ChoixObjet : public DialogBase {
public:
    // `scene` is not owned and must outlive the dialog. Ends with 1 after "Choisir" (then
    // objectChosen holds the name), 0 after "Annuler", wxID_CANCEL by the close box.
    ChoixObjet(wxWindow* parent, Scene* scene);

    std::string objectChosen;   // empty until "Choisir" succeeds

    void RefreshObjectsTree();

private:
    void OnTreeSelectionChanged(wxTreeEvent& event);
    void OnChooseClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);
    // Grows the tree's least width to its items, the root first, within the screen.
    void WidenTreeToItems();

    wxTreeCtrl* objectsTree = nullptr;
    Scene* scene;               // not owned; the caller's scene outlives the dialog
    wxTreeItemId selectedItem;  // last item the tree reported as selected
};
