#include "runtime/Loading.h"

#include "model/Game.h"
#include "model/Log.h"
#include "model/ResourcePaths.h"
#include "runtime/GameIG.h"
#include "runtime/LoadingProgress.h"

#include <sys/stat.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace {

// What names one file: its device and inode when it exists, so that two spellings of a path and
// links to one file are one picture; else the path as the game gives it.
struct FileKey {
    dev_t device = 0;
    ino_t inode = 0;
    std::string path;
    bool operator<(const FileKey& other) const {
        return std::tie(device, inode, path) < std::tie(other.device, other.inode, other.path);
    }
};

FileKey KeyOf(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) == 0) return FileKey{st.st_dev, st.st_ino, std::string()};
    return FileKey{0, 0, path};
}

}  // namespace

bool LoadImages(const Game& game, GameIG& gameIG) { return LoadImages(game, gameIG, &LoadPicture); }

bool LoadImages(const Game& game, GameIG& gameIG, const PictureDecoder& decode) {
    auto defaultImage = std::make_shared<ImageAsset>();
    if (!LoadEmptyPicture(defaultImage->pixels)) {
        EcrireLog("Chargement", "N'a pas pu charger l'image par défaut");
        gameIG.defaultImage = std::make_shared<ImageAsset>();
        return false;
    }
    gameIG.defaultImage = defaultImage;

    // Built aside and swapped in: every call leaves one slot per bank entry, never more. Each file
    // is decoded once, however many images name it: they share its pixels and its texture.
    std::vector<ImagePtr> images;
    std::map<FileKey, std::pair<ImagePtr, bool>> decoded;   // the picture, and whether it loaded
    const std::size_t count = game.imageNames.size();
    images.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = game.imageNames[i];
        const std::string file = i < game.imageFiles.size() ? game.imageFiles[i] : std::string();
        ShowLoadingProgress("Chargement des images : " + name, LoadingPercent(i, count));
        const std::string path = WithForwardSlashes(file);
        auto [known, isNew] = decoded.try_emplace(KeyOf(path));
        if (isNew) {
            auto image = std::make_shared<ImageAsset>();
            const bool loaded = decode(image->pixels, path);
            if (!loaded) image->pixels = sf::Image();
            known->second = {std::move(image), loaded};
        }
        if (!known->second.second)
            EcrireLog("Chargement images", "N'a pas pu charger le fichier " + file + " pour l'image nommé " + name);
        images.push_back(known->second.first);
    }
    gameIG.images = std::move(images);
    return true;
}
