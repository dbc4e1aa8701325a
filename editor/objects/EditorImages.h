#pragma once

// The image-bank panel: a tree of the game's image names, all of them or those of one folder.

#include <wx/panel.h>

#include <string>

class Game;
class wxTreeCtrl;
class needReload;

class EditorImages : public wxPanel {
public:
    // The tree holds only the root "Toutes les images" until RefreshImagesTree runs.
    EditorImages(wxWindow* parent, Game* game, needReload* reload);
    ~EditorImages() override;

    // Root "Toutes les images" with every image name in bank order, or, when a folder is shown,
    // the root bearing the folder's name with its image names. A shown folder that no longer
    // exists in the game falls back to all images.
    void RefreshImagesTree();

    wxTreeCtrl* GetTree() const { return m_tree; }

    Game* game;                // not owned; the main frame's game outlives the panel
    needReload* reload;        // not owned
    std::string folderShown;   // empty: all images

private:
    wxTreeCtrl* m_tree = nullptr;
};
