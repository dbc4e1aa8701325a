#pragma once

#include <SFML/Graphics/Image.hpp>

// The picture turned `direction` degrees clockwise on screen about its middle, in the smallest
// box of whole pixels that holds it; transparent where the turned picture does not reach.
sf::Image RotatedImage(const sf::Image& source, int direction);
