#include "model/OpenSaveGame.h"
#include "model/SaveFileAtomically.h"

#include "ProjectFileTestSupport.h"
#include "ProjectFileWarnings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// Names in the folder, to see that no temporary file was left behind.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs `save` in a child process whose files may not grow past `limit` bytes, so its write fails
// half-way whatever the user's rights (tests may run as root). Returns the child's exit code.
template <typename F>
int RunWithFileSizeLimit(rlim_t limit, F save) {
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);   // the write then fails with EFBIG instead of killing us
        struct rlimit rl {};
        getrlimit(RLIMIT_FSIZE, &rl);
        rl.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &rl);
        _exit(save());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST_F(ProjectFileTest, SaveFileAtomicallyReplacesTheFileAndKeepsItsMode) {
    const std::string path = folder / "f.txt";
    ASSERT_TRUE(SaveFileAtomically(path, "premier"));
    EXPECT_EQ(ReadWholeFile(path), "premier");
    const mode_t mask = umask(022);
    umask(mask);
    EXPECT_EQ(ModeOf(path), 0666 & ~mask);   // a new file gets the usual mode, not mkstemp's 0600

    chmod(path.c_str(), 0640);
    ASSERT_TRUE(SaveFileAtomically(path, "second"));
    EXPECT_EQ(ReadWholeFile(path), "second");
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"f.txt"});
}

TEST_F(ProjectFileTest, SaveFileAtomicallyThroughALinkUpdatesItsTarget) {
    const std::string target = folder / "vrai.jov";
    const std::string link = folder / "lien.jov";
    WriteBytes(target, "ancien");
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    ASSERT_TRUE(SaveFileAtomically(link, "nouveau"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadWholeFile(target), "nouveau");
}

// Each case builds links in a fresh folder, saves through `saved`, and expects `written` to hold the
// bytes while every link stays a link. An empty `written` means the save is refused.
TEST_F(ProjectFileTest, SaveFileAtomicallyKeepsEveryLinkAndWritesTheFinalTarget) {
    struct Link { const char* name; const char* to; };
    struct Case {
        const char* what;
        std::vector<Link> links;
        const char* existing;   // a file written before the save, or null
        const char* saved;
        const char* written;
    };
    const Case cases[] = {
        {"link to a file", {{"lien.jov", "vrai.jov"}}, "vrai.jov", "lien.jov", "vrai.jov"},
        {"dangling link", {{"lien.jov", "nouveau.jov"}}, nullptr, "lien.jov", "nouveau.jov"},
        {"link chain", {{"a.jov", "b.jov"}, {"b.jov", "c.jov"}}, "c.jov", "a.jov", "c.jov"},
        {"dangling chain", {{"a.jov", "b.jov"}, {"b.jov", "c.jov"}}, nullptr, "a.jov", "c.jov"},
        {"link into a folder", {{"lien.jov", "sous/vrai.jov"}}, "sous/vrai.jov", "lien.jov", "sous/vrai.jov"},
        {"relative to the link's folder", {{"sous/lien.jov", "../vrai.jov"}}, nullptr, "sous/lien.jov", "vrai.jov"},
        {"loop", {{"a.jov", "b.jov"}, {"b.jov", "a.jov"}}, nullptr, "a.jov", ""},
        {"dangling into a missing folder", {{"lien.jov", "absent/x.jov"}}, nullptr, "lien.jov", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path root = folder / "cas";
        fs::remove_all(root);
        fs::create_directories(root / "sous");
        if (c.existing) WriteBytes(root / c.existing, "ancien");
        for (const Link& link : c.links) ASSERT_EQ(symlink(link.to, (root / link.name).c_str()), 0);

        const bool saved = SaveFileAtomically(root / c.saved, "nouveau");
        EXPECT_EQ(saved, *c.written != '\0');
        if (saved) {
            EXPECT_EQ(ReadWholeFile(root / c.written), "nouveau");
        }
        for (const Link& link : c.links) {
            EXPECT_TRUE(fs::is_symlink(root / link.name)) << link.name << " was replaced";
            EXPECT_EQ(fs::read_symlink(root / link.name), link.to);
        }
        std::vector<std::string> names = Entries(root);
        EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.starts_with(".orvella"); }), 0);
    }
}

TEST_F(ProjectFileTest, SaveFileAtomicallyFailuresLeaveNothingBehind) {
    fs::create_directory(folder / "dossier");
    EXPECT_FALSE(SaveFileAtomically(folder / "absent/f.jov", "x"));   // folder does not exist
    EXPECT_FALSE(SaveFileAtomically(folder / "dossier", "x"));        // target is a folder
    EXPECT_FALSE(SaveFileAtomically("", "x"));
    EXPECT_TRUE(fs::is_directory(folder / "dossier"));
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"dossier"});
}

TEST_F(ProjectFileTest, SaveFileAtomicallyWriteFailureKeepsTheOldFile) {
    const std::string path = folder / "projet.jov";
    const std::string old(3000, 'o');
    WriteBytes(path, old);
    const int code = RunWithFileSizeLimit(4096, [&] {
        return SaveFileAtomically(path, std::string(100000, 'n')) ? 1 : 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadWholeFile(path), old);
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"projet.jov"});
}

TEST_F(ProjectFileTest, FailedSaveLogsTheMessageAndKeepsThePreviousProject) {
    // A target that is a folder cannot be replaced.
    fs::create_directory(folder / "Jeu.jov");
    Game game;
    game.name = "Jeu";
    OpenSaveGame saver(folder / "Jeu.jov", game);
    EXPECT_FALSE(saver.SaveToFile());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{warn::kSaveError});
    EXPECT_EQ(saver.GetGame().name, "Jeu");

    // A write that fails half-way leaves the previous project byte for byte.
    const std::string path = folder / "Ancien.jov";
    Game previous;
    previous.name = "Précédent";
    ASSERT_TRUE(OpenSaveGame(path, previous).SaveToFile());
    const std::string before = ReadWholeFile(path);
    Game bigger = previous;
    for (int i = 0; i < 2000; ++i) {
        bigger.imageNames.push_back("image " + std::to_string(i));
        bigger.imageFiles.push_back("images/image" + std::to_string(i) + ".png");
    }
    const int code = RunWithFileSizeLimit(before.size() + 100, [&] {
        CapturedLog childLog;
        wxLog::SetActiveTarget(&childLog);
        const bool saved = OpenSaveGame(path, bigger).SaveToFile();
        wxLog::SetActiveTarget(nullptr);
        return !saved && childLog.Errors() == std::vector<std::string>{warn::kSaveError} ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadWholeFile(path), before);
    EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{"Ancien.jov", "Jeu.jov"}));
}
