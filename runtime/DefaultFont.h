#pragma once

namespace sf { class Font; }

// The font of the texts the events write: res/DejaVuSans.ttf, or the system's DejaVu Sans when there
// is none, read once. Null (logged once under "Affichage") when neither can be read.
const sf::Font* DefaultFont();
