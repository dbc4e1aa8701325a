#include "runtime/DefaultFont.h"

#include "model/Log.h"

#include <SFML/Graphics/Font.hpp>

#include <memory>

namespace {

// The copy staged beside the programs, then the system's copy it is taken from (Debian package
// fonts-dejavu-core): a compiled game folder, where the player runs, holds no res/.
const char* const kFontFiles[] = {"res/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

}  // namespace

const sf::Font* DefaultFont() {
    static const std::unique_ptr<sf::Font> font = [] {
        auto loaded = std::make_unique<sf::Font>();
        for (const char* file : kFontFiles)
            if (loaded->loadFromFile(file))
                return loaded;
        EcrireLog("Affichage", "N'a pas pu charger la police res/DejaVuSans.ttf");
        return std::unique_ptr<sf::Font>();
    }();
    return font.get();
}
