#pragma once

// The scene objects panel: a tree of the current scene's objects under "Tous les objets de la scène".

#include <wx/panel.h>

class Game;
class wxTreeCtrl;
class needReload;

class EditorObjets : public wxPanel {
public:
    // Fills the tree at once.
    EditorObjets(wxWindow* parent, Game* game, int sceneIndex, needReload* reload);
    ~EditorObjets() override;

    // The root and one item per object of scene sceneIndex, in the scene's order; only the root
    // when the game has no such scene.
    void RefreshObjectsTree();

    wxTreeCtrl* GetTree() const { return m_tree; }

    Game* game;          // not owned; the main frame's game outlives the panel
    int sceneIndex;
    needReload* reload;  // not owned

private:
    // Grows the tree's least width, from the design's 179 pixels, to show the root whole.
    void WidenTreeToRoot();

    wxTreeCtrl* m_tree = nullptr;
};
