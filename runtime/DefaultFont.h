#pragma once

namespace sf { class Font; }

// The font of the texts the events write: res/DejaVuSans.ttf, read once. Null (logged once under
// "Affichage") when the file cannot be read.
const sf::Font* DefaultFont();
