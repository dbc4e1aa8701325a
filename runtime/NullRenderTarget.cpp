#include "runtime/NullRenderTarget.h"

NullRenderTarget::NullRenderTarget(sf::Vector2u size) : m_size(size) {
    // Sets the default view from the size; touches no GL.
    initialize();
}
