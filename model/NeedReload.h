#pragma once

// The reload flags shared by the main frame, the editor panels and the scene editor: a panel sets
// its flag after it changes the game; the scene editor reloads its preview and clears it.
class needReload {
public:
    needReload() = default;
    needReload(const needReload&) = default;
    needReload& operator=(const needReload&) = default;
    virtual ~needReload() = default;

    bool images = false;
    bool objects = false;
    bool events = false;
};
