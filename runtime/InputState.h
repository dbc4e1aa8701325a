#pragma once

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

#include <array>

// The keyboard and mouse as the running scene sees them at the start of a frame. The caller fills
// it from its own input events: SFML's global queries read the X server, not our window.
struct InputState {
    std::array<bool, sf::Keyboard::KeyCount> keys{};
    std::array<bool, sf::Mouse::ButtonCount> buttons{};
    int mouseX = 0;   // window pixels
    int mouseY = 0;

    // Out-of-range keys and buttons (sf::Keyboard::Unknown included) read as released.
    bool IsKeyDown(sf::Keyboard::Key key) const {
        return key >= 0 && key < sf::Keyboard::KeyCount && keys[key];
    }
    bool IsButtonDown(sf::Mouse::Button button) const {
        return button >= 0 && button < sf::Mouse::ButtonCount && buttons[button];
    }
    void SetKey(sf::Keyboard::Key key, bool down) {
        if (key >= 0 && key < sf::Keyboard::KeyCount) keys[key] = down;
    }
    void SetButton(sf::Mouse::Button button, bool down) {
        if (button >= 0 && button < sf::Mouse::ButtonCount) buttons[button] = down;
    }
};
