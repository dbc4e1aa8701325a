#pragma once

// The "Banque d'images" window the object editor opens: a second image-bank panel on the same
// game, so pictures can be added while an object is being edited. It returns nothing.

#include "editor/common/DialogBase.h"

class EditorImages;
class Game;
class needReload;

class ChoixImage : public DialogBase {
public:
    // The panel opens on all images; it sets the reload flags itself.
    ChoixImage(wxWindow* parent, Game* game, needReload* reload);

    // Rebuilds the panel's tree.
    void RefreshImagesTree();

    EditorImages* imagesPanel;   // not owned; a child window, destroyed with this dialog
    Game* game;                  // not owned; the object editor's game outlives this dialog
};
