#pragma once

namespace sf { class Event; }
struct InputState;

// Carries one event of the player's window into the input state the running scene reads: keys,
// mouse buttons and the mouse position. A lost focus releases every key and button, since their
// release goes to another window. Other events change nothing.
void ApplyWindowEvent(const sf::Event& event, InputState& input);
