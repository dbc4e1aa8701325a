/*
 * Translates SFML window events into an InputState that lasts from one event to the next, so each
 * event changes only the part it concerns.
 */
#include "player/WindowInput.h"

#include "runtime/InputState.h"

#include <SFML/Window/Event.hpp>

void ApplyWindowEvent(const sf::Event& event, InputState& input) {
    switch (event.type) {
    case sf::Event::KeyPressed:
    case sf::Event::KeyReleased:
        input.SetKey(event.key.code, event.type == sf::Event::KeyPressed);
        break;
    case sf::Event::MouseButtonPressed:
    case sf::Event::MouseButtonReleased:
        input.SetButton(event.mouseButton.button, event.type == sf::Event::MouseButtonPressed);
        // A click carries its own position, so the coordinates are right even without a MouseMoved
        // before it.
        input.mouseX = event.mouseButton.x;
        input.mouseY = event.mouseButton.y;
        break;
    case sf::Event::MouseMoved:
        input.mouseX = event.mouseMove.x;
        input.mouseY = event.mouseMove.y;
        break;
    case sf::Event::LostFocus:
        // The mouse position is left as it was.
        input.keys.fill(false);
        input.buttons.fill(false);
        break;
    default:
        break;
    }
}
