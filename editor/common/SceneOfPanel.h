#pragma once

// The scene a panel edits, found from its game and scene index, as every panel on a scene needs it.

#include "model/Game.h"
#include "textconv/TextConvert.h"

#include <wx/log.h>

// The scene, or null when the index names none (a negative index included).
inline Scene* SceneOfPanel(Game* game, int sceneIndex) {
    if (!game || sceneIndex < 0 || static_cast<size_t>(sceneIndex) >= game->scenes.size())
        return nullptr;
    return &game->scenes[static_cast<size_t>(sceneIndex)];
}

// As SceneOfPanel, but a missing scene is told to the user in a warning box first.
inline Scene* SceneToEdit(Game* game, int sceneIndex) {
    if (!game || game->scenes.empty()) {
        wxLogWarning(wxS("%s"), TR("Le jeu ne contient aucune scène.\nAjoutez des scènes avant de pouvoir les éditer"));
        return nullptr;
    }
    Scene* scene = SceneOfPanel(game, sceneIndex);
    if (!scene)
        wxLogWarning(wxS("%s"), TR("La scène à modifier n'existe pas !"));
    return scene;
}
