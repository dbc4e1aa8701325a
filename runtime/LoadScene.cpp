/*
 * Builds the running state of one scene from the game's stored description. The picture names and
 * pictures are copied in first, because the object models look up their sprites there; each
 * placement then copies a finished model, so models must be complete before placements are read.
 * Events are copied and resolved last. An unknown picture or object name is added to the scene's
 * error report and loading goes on; a bad scene index or an unreadable default picture makes the
 * load return false.
 */
#include "runtime/Loading.h"

#include "model/Game.h"
#include "model/Log.h"
#include "model/StringTools.h"
#include "runtime/GameIG.h"
#include "runtime/LoadingProgress.h"
#include "runtime/Picking.h"
#include "runtime/RunEvents.h"
#include "runtime/SceneIG.h"
#include "runtime/SceneWindow.h"

namespace {

// Fills the model's sprites from its picture names, where the position of a slot in its animation
// serves as the direction. It needs scene.imageNames and scene.images already set.
void BuildSprites(Object& model, SceneIG& scene, const GameIG& gameIG) {
    ErrorReport& report = scene.data.errorReport;
    for (std::size_t a = 0; a < model.animations.size(); ++a) {
        const std::vector<std::string>& slots = model.animations[a].imageNames;
        for (std::size_t d = 0; d < slots.size(); ++d) {
            // One slot can hold several pictures: "a;b" in slot 2 of animation 1 gives two
            // sprites, both added under (1, 2).
            const std::vector<std::string> names = SplitString(slots[d], ';');
            if (names.empty()) {
                model.AddSprite(Sprite(gameIG.defaultImage), static_cast<int>(a), static_cast<int>(d));
                continue;
            }
            for (const std::string& name : names) {
                const int index = FindImage(scene.imageNames, name);
                // An index past the pictures means the bank changed since the game's pictures were
                // read: the name is as good as missing.
                if (index < 0 || static_cast<std::size_t>(index) >= scene.images.size()) {
                    report.AddError("L'image \"" + name + "\" pour l'objet nommé \"" + model.name +
                                        "\" n'a pas pu être trouvée.",
                                    name, model.name, -1, 2);
                    // A missing name still gets a sprite, so with "a;b;c" and no b the slot
                    // receives three and c stays third.
                    model.AddSprite(Sprite(gameIG.defaultImage), static_cast<int>(a), static_cast<int>(d));
                } else {
                    model.AddSprite(Sprite(scene.images[index]), static_cast<int>(a), static_cast<int>(d));
                }
            }
        }
    }
}

}  // namespace

bool LoadScene(const Game& game, int sceneIndex, SceneIG& scene, SceneWindow& window, const GameIG& gameIG) {
    // Tested before anything is written: a bad index leaves scene and window as they were.
    if (sceneIndex < 0 || static_cast<std::size_t>(sceneIndex) >= game.scenes.size()) {
        ShowLoadingProgress("La scène à charger n'existe pas", 100);
        return false;
    }
    const Scene& source = game.scenes[sceneIndex];
    scene.data.backgroundRed = static_cast<int>(source.backgroundRed);
    scene.data.backgroundGreen = static_cast<int>(source.backgroundGreen);
    scene.data.backgroundBlue = static_cast<int>(source.backgroundBlue);
    // The window takes only the low eight bits of each component, so 300 shows as 44, while
    // scene.data keeps 300.
    window.SetClearColour(sf::Color(static_cast<sf::Uint8>(source.backgroundRed & 0xFF),
                                    static_cast<sf::Uint8>(source.backgroundGreen & 0xFF),
                                    static_cast<sf::Uint8>(source.backgroundBlue & 0xFF), 255));

    // Only tells whether the default picture can be read; its pixels are dropped, and sprites use
    // gameIG.defaultImage. A failure here comes after the background colour has changed.
    sf::Image probe;
    if (!LoadEmptyPicture(probe)) {
        EcrireLog("Chargement", "N'a pas pu charger l'image par défaut");
        return false;
    }

    scene.imageNames = game.imageNames;
    // Must match imageNames slot for slot, since an index found in the names is used here.
    scene.images = gameIG.images;
    // A sound file that failed in the scene before may have been mended since.
    scene.unreadableSounds.clear();
    scene.unreadableMusics.clear();
    scene.objectModels = source.objects;
    ErrorReport& report = scene.data.errorReport;

    const std::size_t modelCount = scene.objectModels.size();
    for (std::size_t m = 0; m < modelCount; ++m) {
        Object& model = scene.objectModels[m];
        ShowLoadingProgress("Chargement des images de l'objet : " + model.name, LoadingPercent(m, modelCount));
        // Points into the scene itself, so the scene must stay at its address while its objects
        // use the report.
        model.errorReport = &report;
        BuildSprites(model, scene, gameIG);
    }

    const std::size_t placementCount = source.positions.size();
    for (std::size_t p = 0; p < placementCount; ++p) {
        const Position& placement = source.positions[p];
        ShowLoadingProgress("Positionnement de l'objet : " + placement.objectName, LoadingPercent(p, placementCount));
        const int model = FindObject(scene.objectModels, placement.objectName);
        if (model < 0) {
            report.AddError("N'a pas pu trouver et positionner l'objet nommé " + placement.objectName +
                                " ( N'existe pas dans la liste des objets de la scène",
                            "", placement.objectName, -1, 2);
            continue;
        }
        Object live = scene.objectModels[model];
        live.x = placement.x;
        live.y = placement.y;
        live.direction = placement.direction;
        live.plane = placement.plane;
        live.errorReport = &report;
        live.SetAnimation(placement.animation);
        scene.objects.push_back(std::move(live));
    }

    scene.events = source.events;
    // Works on the scene's own events, so it has to follow their copy.
    ResolveEventRoutines(scene);
    scene.expressionCache.Clear();
    scene.StartAnimationClock();   // the objects' animation clocks start with the scene
    ShowLoadingProgress("Chargement de la scène terminé", 100);
    return true;
}
