#pragma once

// The scene objects panel: a tree of the current scene's objects under "Tous les objets de la scène",
// with commands to add, rename, delete, find and open them.

#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/treebase.h>

#include <string>

class Game;
class Object;
class Scene;
class needReload;
class wxBitmapButton;
class wxTreeCtrl;
class wxTreeEvent;

class EditorObjets : public wxPanel {
public:
    // Fills the tree at once.
    EditorObjets(wxWindow* parent, Game* game, int sceneIndex, needReload* reload);
    ~EditorObjets() override;

    // The root, collapsed and unselected, and one item per object of scene sceneIndex in the
    // scene's order; only the root when the game has no such scene.
    void RefreshObjectsTree();

    wxTreeCtrl* GetTree() const { return m_tree; }
    wxMenu& GetContextMenu() { return m_contextMenu; }
    // The context menu's command ids.
    int RenameId() const { return m_renameId; }
    int PropertiesId() const { return m_propertiesId; }
    int AddId() const { return m_addId; }
    int DeleteId() const { return m_deleteId; }

    Game* game;          // not owned; the main frame's game outlives the panel
    int sceneIndex;
    needReload* reload;  // not owned

private:
    // Grows the tree's least width, from its base 179 pixels, to show the root whole.
    void WidenTreeToRoot();
    void BuildContextMenu();
    void BindHandlers();

    // The current scene, or null after the warning that there is none to edit.
    Scene* SceneToEdit();
    // The current scene without a warning; null when the index names none.
    Scene* CurrentScene() const;
    // The remembered item's label; empty when no item is remembered.
    wxString RememberedLabel() const;
    bool IsRootLabel(const wxString& label) const;
    // Runs the object editor on `object`, in place; returns once it is closed.
    void OpenObjectEditor(Object& object);

    void OnSelectionChanging(wxTreeEvent& event);
    void OnItemRemembered(wxTreeEvent& event);
    void OnItemMenu(wxTreeEvent& event);
    void OnBeginLabelEdit(wxTreeEvent& event);
    void OnEndLabelEdit(wxTreeEvent& event);
    void OnSearch(wxCommandEvent& event);
    void OnStartRename(wxCommandEvent& event);
    void OnEditProperties(wxCommandEvent& event);
    void OnAddObject(wxCommandEvent& event);
    void OnDeleteObject(wxCommandEvent& event);

    wxMenu m_contextMenu;
    wxBitmapButton* m_refreshButton = nullptr;
    wxBitmapButton* m_searchButton = nullptr;
    wxTreeCtrl* m_tree = nullptr;
    wxBitmapButton* m_helpButton = nullptr;
    int m_renameId = 0, m_propertiesId = 0, m_addId = 0, m_deleteId = 0;

    // Cleared with every rebuild and deletion, so a command never reaches a deleted item.
    wxTreeItemId m_remembered;
    std::string m_nameAtEditStart;
};
