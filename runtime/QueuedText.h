#pragma once

#include <SFML/Graphics/Color.hpp>

#include <string>

// A text written by the events during a frame, drawn over the objects at its end.
struct QueuedText {
    std::string text;                       // UTF-8
    float x = 0;                            // top-left corner, scene coordinates
    float y = 0;
    sf::Color colour = sf::Color::White;
    float characterSize = 30;
};
