/*
 * Carries the scene's cursor changes through to a real SFML window: each setter updates the base
 * class first and then the window, while the size is read live from the window.
 */
#include "runtime/SfmlSceneWindow.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Mouse.hpp>

SfmlSceneWindow::SfmlSceneWindow(sf::RenderWindow& window) : SceneWindow(window.getSize()), m_window(&window) {}

sf::Vector2u SfmlSceneWindow::Size() const {
    return m_window->getSize();
}

void SfmlSceneWindow::SetCursorPosition(sf::Vector2i position) {
    SceneWindow::SetCursorPosition(position);
    sf::Mouse::setPosition(position, *m_window);
}

void SfmlSceneWindow::SetCursorVisible(bool visible) {
    SceneWindow::SetCursorVisible(visible);
    m_window->setMouseCursorVisible(visible);
}
