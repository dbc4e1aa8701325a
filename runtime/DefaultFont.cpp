#include "runtime/DefaultFont.h"

#include "model/Log.h"

#include <SFML/Graphics/Font.hpp>

#include <memory>

const sf::Font* DefaultFont() {
    static const std::unique_ptr<sf::Font> font = [] {
        auto loaded = std::make_unique<sf::Font>();
        if (!loaded->loadFromFile("res/DejaVuSans.ttf")) {
            EcrireLog("Affichage", "N'a pas pu charger la police res/DejaVuSans.ttf");
            loaded.reset();
        }
        return loaded;
    }();
    return font.get();
}
