/*
 * Passes a running scene's window requests on to the editor canvas: each setter first lets the
 * SceneWindow base take the value, then applies it to the canvas.
 */
#include "editor/scene/CanvasSceneWindow.h"

#include "editor/scene/wxSFMLCanvas.h"

#include <wx/cursor.h>

CanvasSceneWindow::CanvasSceneWindow(wxSFMLCanvas& canvas)
    : SceneWindow(canvas.getSize()), m_canvas(&canvas) {}

void CanvasSceneWindow::SetClearColour(const sf::Color& colour) {
    SceneWindow::SetClearColour(colour);
    m_canvas->SetClearColour(colour);
}

// Asked afresh each time, so a resized canvas counts at once.
sf::Vector2u CanvasSceneWindow::Size() const { return m_canvas->getSize(); }

void CanvasSceneWindow::SetCursorPosition(sf::Vector2i position) {
    SceneWindow::SetCursorPosition(position);
    m_canvas->WarpPointer(position.x, position.y);
}

void CanvasSceneWindow::SetCursorVisible(bool visible) {
    SceneWindow::SetCursorVisible(visible);
    m_canvas->SetCursor(visible ? wxNullCursor : wxCursor(wxCURSOR_BLANK));
}
