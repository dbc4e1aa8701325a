#pragma once

#include "runtime/SceneWindow.h"

namespace sf { class RenderWindow; }

// The scene window of a standalone player: an SFML window that the cursor actions really move.
class SfmlSceneWindow : public SceneWindow {
public:
    explicit SfmlSceneWindow(sf::RenderWindow& window);

    sf::Vector2u Size() const override;
    void SetCursorPosition(sf::Vector2i position) override;
    void SetCursorVisible(bool visible) override;

private:
    sf::RenderWindow* m_window;   // not owned; the player's window outlives its scene window
};
