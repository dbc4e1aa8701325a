#include "runtime/Loading.h"

#include "model/Game.h"
#include "model/Log.h"
#include "model/ResourcePaths.h"
#include "runtime/GameIG.h"
#include "runtime/LoadingProgress.h"

bool LoadImages(const Game& game, GameIG& gameIG) {
    auto defaultImage = std::make_shared<ImageAsset>();
    if (!LoadEmptyPicture(defaultImage->pixels)) {
        EcrireLog("Chargement", "N'a pas pu charger l'image par défaut");
        gameIG.defaultImage = std::make_shared<ImageAsset>();
        return false;
    }
    gameIG.defaultImage = defaultImage;

    // Built aside and swapped in: every call leaves one slot per bank entry, never more.
    std::vector<ImagePtr> images;
    const std::size_t count = game.imageNames.size();
    images.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = game.imageNames[i];
        const std::string file = i < game.imageFiles.size() ? game.imageFiles[i] : std::string();
        ShowLoadingProgress("Chargement des images : " + name, LoadingPercent(i, count));
        auto image = std::make_shared<ImageAsset>();
        if (!LoadPicture(image->pixels, WithForwardSlashes(file))) {
            EcrireLog("Chargement images", "N'a pas pu charger le fichier " + file + " pour l'image nommé " + name);
            image->pixels = sf::Image();
        }
        images.push_back(std::move(image));
    }
    gameIG.images = std::move(images);
    return true;
}
