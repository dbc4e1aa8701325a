#pragma once

// A game compiled by the compile step from the staged "Start", as a player receives it: the folder
// with its "lib/", which the tests then move and play where the system's copies of those libraries
// cannot be reached.

#include "tests/model/TempFolder.h"

#include "compiler/PlayerLibraries.h"

#include <string>
#include <vector>

namespace playertest {

class ShippedGame {
public:
    // Compiles a 640 x 240 game whose one scene shows a red 16 px block at (40, 100) on grey.
    ShippedGame();
    ShippedGame(const ShippedGame&) = delete;
    ShippedGame& operator=(const ShippedGame&) = delete;

    // Where the compiled folder is now.
    const std::string& Folder() const { return m_folder; }
    // Moves the whole folder into another folder under `name`, as a friend would after a download.
    void MoveTo(const std::string& name);
    // The libraries the staged "Start" loads beyond the player's system, with this machine's copies.
    const std::vector<PlayerLibrary>& Libraries() const { return m_libraries; }

private:
    TempFolder m_work, m_sources, m_elsewhere;
    std::string m_folder;
    std::vector<PlayerLibrary> m_libraries;
};

}  // namespace playertest
