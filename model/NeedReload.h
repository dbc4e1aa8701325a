#pragma once

// The reload flags shared by the main frame, the editor panels and the scene editor: a panel sets
// its flag after it changes the game; the scene editor reloads its preview and clears it.
struct needReload {
    bool images = false;
    bool objects = false;
    bool events = false;
};
