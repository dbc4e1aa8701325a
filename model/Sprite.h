#pragma once

#include "ImageAsset.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>

// What an object shows: a shared picture with the placement it is drawn with. Unlike an SFML
// sprite it owns a reference to its pixels, so it can never outlive the picture it shows.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(ImagePtr image) : image(std::move(image)) {}

    ImagePtr image;                   // null only for a sprite that shows nothing
    sf::Vector2f position{0, 0};
    sf::Vector2f scale{1, 1};
    sf::Vector2f origin{0, 0};
    float rotation = 0;               // degrees, clockwise on screen
    sf::Color color = sf::Color::White;

    // Size of the picture in pixels before scale (0 × 0 without a picture).
    sf::Vector2u ImageSize() const;
    // Size of the picture times the scale.
    sf::Vector2f GetSize() const;
};
