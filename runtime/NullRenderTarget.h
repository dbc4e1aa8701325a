#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

// A render target without any GL behind it: every draw and clear is skipped. Frames run through it
// headless (tests, the golden harness); drawing code never makes textures for it.
class NullRenderTarget : public sf::RenderTarget {
public:
    explicit NullRenderTarget(sf::Vector2u size = {800, 600});

    sf::Vector2u getSize() const override { return m_size; }
    // Refused: SFML then skips the GL calls of draw() and clear().
    bool setActive(bool) override { return false; }

private:
    sf::Vector2u m_size;
};
