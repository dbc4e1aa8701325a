#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>

// What the running scene changes on the surface it plays on, besides drawing: the stored clear
// colour (an SFML 2 window has none; the owner clears with it every frame), and the mouse cursor.
// The values are kept here; the canvas and the player derive from it to act on the real window.
class SceneWindow {
public:
    explicit SceneWindow(sf::Vector2u size = {800, 600}) : m_size(size) {}
    virtual ~SceneWindow() = default;

    virtual void SetClearColour(const sf::Color& colour) { m_clearColour = colour; }
    sf::Color ClearColour() const { return m_clearColour; }

    // Window pixels.
    virtual sf::Vector2u Size() const { return m_size; }
    void SetSize(sf::Vector2u size) { m_size = size; }

    // Moves the cursor, in window pixels.
    virtual void SetCursorPosition(sf::Vector2i position) { m_cursor = position; }
    sf::Vector2i CursorPosition() const { return m_cursor; }
    virtual void SetCursorVisible(bool visible) { m_cursorVisible = visible; }
    bool CursorVisible() const { return m_cursorVisible; }

private:
    sf::Color m_clearColour{125, 125, 125, 255};
    sf::Vector2u m_size;
    sf::Vector2i m_cursor{0, 0};
    bool m_cursorVisible = true;
};
