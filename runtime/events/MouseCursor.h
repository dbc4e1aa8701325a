#pragma once

class SceneWindow;

// Shows the mouse cursor over the window again. A scene that hid it ("CacheSouris") would otherwise
// leave it hidden over the editor: the scene editor calls this when its test mode stops.
void RestoreMouseCursor(SceneWindow& window);
