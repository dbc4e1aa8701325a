#pragma once

// The folder chooser: shows the game's image folders, adds and removes them, and ends with 1
// ("Choisir", the name in chosenFolder) or 2 ("Toutes les images").

#include "editor/common/DialogBase.h"

#include <wx/menu.h>
#include <wx/treebase.h>

#include <string>
#include <vector>

class Dossier;
class wxTreeCtrl;
class wxTreeEvent;

class ChoixDossier : public DialogBase {
public:
    ChoixDossier(wxWindow* parent, std::vector<Dossier>* folders);

    // The root "Tous les dossiers" and one child per folder, in list order, fully expanded.
    void RefreshFoldersTree();

    // Prompts for a name; an empty answer (also what a cancelled prompt gives) or an existing
    // name adds nothing.
    void AddFolder();
    // Removes the first folder named as the current item; the images themselves stay.
    void RemoveFolder();

    wxTreeCtrl* GetTree() const { return m_tree; }
    wxMenu& GetContextMenu() { return m_menu; }

    std::string chosenFolder;   // read by the caller after result 1

private:
    void RecordItem(const wxTreeItemId& item);
    void OnItemRightClick(wxTreeEvent& event);

    wxMenu m_menu;
    wxTreeCtrl* m_tree = nullptr;
    std::vector<Dossier>* m_folders;   // not owned; the caller's game outlives the dialog
    wxTreeItemId m_current;            // cleared with the tree, so it never names a deleted item
};
