#pragma once

// The running scene's view of the scene editor canvas: the clear colour goes to the canvas, the
// size is the canvas's, and cursor actions move and hide the real pointer over it.

#include "runtime/SceneWindow.h"

class wxSFMLCanvas;

class CanvasSceneWindow : public SceneWindow {
public:
    explicit CanvasSceneWindow(wxSFMLCanvas& canvas);

    void SetClearColour(const sf::Color& colour) override;
    sf::Vector2u Size() const override;
    void SetCursorPosition(sf::Vector2i position) override;
    void SetCursorVisible(bool visible) override;

private:
    wxSFMLCanvas* m_canvas;   // not owned; the canvas owns this window
};
