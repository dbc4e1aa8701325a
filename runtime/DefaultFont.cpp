#include "runtime/DefaultFont.h"

#include "model/Log.h"

#include <SFML/Graphics/Font.hpp>

#include <filesystem>
#include <memory>
#include <system_error>

namespace {

// The copy staged beside the programs, then the system's copy it is taken from (Debian package
// fonts-dejavu-core): a compiled game folder, where the player runs, holds no res/.
const char* const kFontFiles[] = {"res/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

}  // namespace

const sf::Font* DefaultFont() {
    static const std::unique_ptr<sf::Font> font = [] {
        auto loaded = std::make_unique<sf::Font>();
        std::error_code error;
        for (const char* file : kFontFiles)
            // A missing file is no error while another may follow: SFML would log it.
            if (std::filesystem::is_regular_file(file, error) && loaded->loadFromFile(file))
                return loaded;
        EcrireLog("Affichage", "N'a pas pu charger la police res/DejaVuSans.ttf");
        return std::unique_ptr<sf::Font>();
    }();
    return font.get();
}
