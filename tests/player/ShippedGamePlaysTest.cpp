// A compiled folder plays where the system's copies of the libraries it ships cannot be loaded: in a
// mount namespace of its own, an empty file is bound over each, so a loader that reached for one
// would stop "Start" at once. The same after the folder is moved.
#include "CompiledFolder.h"
#include "ShippedGame.h"

#include "player/RunStart.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Hides files from a child process: called in the child, it enters a mount namespace of its own
// (with a user namespace where the user may not make one alone) and binds an empty file over each.
class HiddenFiles {
public:
    explicit HiddenFiles(const std::vector<PlayerLibrary>& libraries) {
        for (const PlayerLibrary& library : libraries) {
            std::error_code error;
            const fs::path file = fs::canonical(library.source, error);
            if (!error) m_files.push_back(file.string());
        }
        m_empty = m_folder / "vide";
        std::fclose(std::fopen(m_empty.c_str(), "wb"));
        m_user = getuid();
        m_group = getgid();
    }
    const std::vector<std::string>& Files() const { return m_files; }

    // In the child only: changes its mounts for good.
    bool Apply() const {
        if (unshare(CLONE_NEWNS) != 0) {
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
            char map[64];
            std::snprintf(map, sizeof map, "0 %u 1\n", static_cast<unsigned>(m_user));
            if (!WriteTo("/proc/self/setgroups", "deny") || !WriteTo("/proc/self/uid_map", map)) return false;
            std::snprintf(map, sizeof map, "0 %u 1\n", static_cast<unsigned>(m_group));
            if (!WriteTo("/proc/self/gid_map", map)) return false;
        }
        // Private, so the bindings never reach the rest of the machine.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
        for (const std::string& file : m_files)
            if (mount(m_empty.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
        return true;
    }

    // Whether this machine lets a child hide them: tried in a child that then reads one back.
    bool Possible() const {
        if (m_files.empty()) return false;
        const pid_t child = fork();
        if (child == 0) {
            struct stat status {};
            _exit(Apply() && stat(m_files.front().c_str(), &status) == 0 && status.st_size == 0 ? 0 : 1);
        }
        int status = 0;
        return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    static bool WriteTo(const char* path, const char* text) {
        const int fd = open(path, O_WRONLY | O_CLOEXEC);
        if (fd < 0) return false;
        const ssize_t length = static_cast<ssize_t>(std::strlen(text));
        const bool written = write(fd, text, static_cast<std::size_t>(length)) == length;
        close(fd);
        return written;
    }

    TempFolder m_folder;
    std::string m_empty;
    std::vector<std::string> m_files;
    uid_t m_user;
    gid_t m_group;
};

// Plays three frames of the folder's game with the system's copies hidden and checks the picture.
void ExpectItPlaysAlone(const playertest::ShippedGame& game, const HiddenFiles& hidden) {
    TempFolder shots;
    const std::string shot = shots / "image.png";
    ProgramSettings settings;
    settings.workingFolder = "/tmp";
    settings.inChild = [&hidden] { return hidden.Apply(); };
    const ProgramRun run = RunProgram(game.Folder() + "/Start", {"--frames", "3", "--screenshot", shot}, settings);
    ASSERT_TRUE(run.exited) << run.err;
    ASSERT_EQ(run.exitCode, kStartDone) << run.err;
    sf::Image picture;
    ASSERT_TRUE(picture.loadFromFile(shot));
    EXPECT_EQ(picture.getSize(), sf::Vector2u(640, 240));
    EXPECT_EQ(picture.getPixel(5, 5), sf::Color(125, 125, 125));   // the scene's background
    EXPECT_EQ(picture.getPixel(47, 107), sf::Color::Red);          // inside the block
    EXPECT_EQ(playertest::LeftmostColumn(picture, sf::Color::Red), 40);
}

TEST(ShippedGamePlays, WithTheSystemsCopiesOfItsLibrariesHiddenAndAfterTheFolderIsMoved) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
    playertest::ShippedGame game;
    const HiddenFiles hidden(game.Libraries());
    ASSERT_EQ(hidden.Files().size(), game.Libraries().size());
    if (!hidden.Possible())
        GTEST_SKIP() << "this machine does not let a process hide files in a mount namespace of its own "
                        "(the loader's report in test_player checks the folder instead)";
    {
        SCOPED_TRACE("where it was compiled");
        ExpectItPlaysAlone(game, hidden);
    }
    game.MoveTo("Jeu déplacé");
    {
        SCOPED_TRACE("moved");
        ExpectItPlaysAlone(game, hidden);
    }
}

}  // namespace
