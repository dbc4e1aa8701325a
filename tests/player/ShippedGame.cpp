/*
 * Compiles a one-scene game through the real compile step and keeps track of where the resulting
 * folder is. The constructor writes the picture, compiles, then lists the libraries of the staged
 * "Start"; MoveTo can then relocate the result.
 */
#include "ShippedGame.h"

#include "CompiledFolder.h"

#include "compiler/GameCompiler.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace playertest {

namespace {

class NoProgress : public CompileProgress {
public:
    void Upper(const wxString&) override {}
    void Lower(const wxString&) override {}
    void Gauge(int) override {}
};

}  // namespace

ShippedGame::ShippedGame() {
    sf::Image block;
    block.create(16, 16, sf::Color::Red);
    EXPECT_TRUE(block.saveToFile(m_sources / "bloc.png"));
    Game game = BlockGame();
    // Replaces the 320 set by BlockGame; the height stays 240.
    game.windowWidth = 640;
    game.imageFiles = {m_sources / "bloc.png"};
    game.scenes.push_back(BlockScene("Bloc", 40, 100, ""));

    const std::string stage = ORVELLA_STAGE_DIR;
    NoProgress progress;
    wxString failure;
    EXPECT_TRUE(GameCompiler::Compile(game, {m_work.Path(), stage}, kPhrase, progress, failure))
        << failure.utf8_string();
    m_folder = m_work / GameCompiler::kFolder;
    std::string missing;
    EXPECT_TRUE(PlayerLibraries::Find(stage + "/Start", m_libraries, missing)) << missing;
}

void ShippedGame::MoveTo(const std::string& name) {
    const std::string target = m_elsewhere / name;
    std::error_code error;
    std::filesystem::rename(m_folder, target, error);
    ASSERT_FALSE(error) << error.message();
    // Reached only when the rename succeeded, so after a failure Folder() still names the old
    // place.
    m_folder = target;
}

}  // namespace playertest
