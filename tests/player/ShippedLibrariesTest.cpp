// A compiled folder carries the libraries "Start" needs beyond the player's system, and the loader
// takes them from the folder, with no help from the environment, wherever the folder is moved.
#include "ShippedGame.h"

#include "compiler/ElfDependencies.h"
#include "compiler/LoaderReport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

// Takes LD_LIBRARY_PATH away for the life of the object: only the program's own run path counts.
class NoLibraryPath {
public:
    NoLibraryPath() {
        if (const char* value = std::getenv("LD_LIBRARY_PATH")) m_saved = value, m_had = true;
        unsetenv("LD_LIBRARY_PATH");
    }
    ~NoLibraryPath() {
        if (m_had) setenv("LD_LIBRARY_PATH", m_saved.c_str(), 1);
    }
    NoLibraryPath(const NoLibraryPath&) = delete;
    NoLibraryPath& operator=(const NoLibraryPath&) = delete;

private:
    std::string m_saved;
    bool m_had = false;
};

// The loader's report on the folder's "Start": each shipped library found in the folder's "lib/",
// the libraries only they load included, and nothing else there.
void ExpectTheLoaderTakesTheFolderCopies(const playertest::ShippedGame& game) {
    const std::string start = game.Folder() + "/Start";
    const std::string lib = game.Folder() + "/lib";
    ElfDependencies program;
    ASSERT_EQ(ElfDependencies::FromFile(start, program), ElfDependencies::Read::Ok);
    NoLibraryPath clean;
    LoaderReport::Found found;
    ASSERT_TRUE(LoaderReport::Run(program.interpreter, start, found));
    ASSERT_FALSE(game.Libraries().empty());
    std::set<std::string> shipped;
    for (const PlayerLibrary& library : game.Libraries()) {
        shipped.insert(library.name);
        const auto at = found.find(library.name);
        ASSERT_NE(at, found.end()) << library.name << " is not loaded";
        std::error_code error;
        EXPECT_TRUE(fs::equivalent(at->second, lib + "/" + library.name, error))
            << library.name << " is taken from " << at->second;
    }
    for (const auto& [name, path] : found) {
        if (fs::path(path).parent_path() == fs::path(lib)) {
            EXPECT_EQ(shipped.count(name), 1u) << name;
        }
    }
    std::set<std::string> inFolder;
    for (const fs::directory_entry& entry : fs::directory_iterator(lib)) inFolder.insert(entry.path().filename());
    EXPECT_EQ(inFolder, shipped);
}

TEST(ShippedLibraries, TheLoaderTakesEveryShippedLibraryFromTheFolderWhereverItIsMoved) {
    playertest::ShippedGame game;
    {
        SCOPED_TRACE("where it was compiled");
        ExpectTheLoaderTakesTheFolderCopies(game);
    }
    game.MoveTo("Mon jeu (copie) à moi");
    {
        SCOPED_TRACE("moved");
        ExpectTheLoaderTakesTheFolderCopies(game);
    }
}

}  // namespace
