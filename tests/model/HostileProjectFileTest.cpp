/*
 * Hands the project loader inputs it must turn down, such as pipes, folders, huge files and
 * overloaded elements, and checks that the refusal is prompt, logs a load error and leaves the
 * game as it was. Work that might block or crash goes through RunIsolated, whose child process
 * sends back one line of text for the parent to compare. Further tests cover the error report with
 * its log.txt, and saving over files of various permission modes. Messages are caught by making a
 * CapturedLog the active wxLog target, which must be replaced again before that local object dies.
 */
#include "model/ErrorReport.h"
#include "model/OpenSaveGame.h"

#include "Isolated.h"
#include "ProjectFileTestSupport.h"
#include "ProjectFileWarnings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// These texts are compared byte for byte after warn::kLoadError, so a change of wording in the
// loader has to be made here too.
const char kTooLarge[] = "le fichier dépasse 1 Go, ce n'est pas un projet.";
const char kTooManyAttributes[] = "un élément porte bien plus d'attributs qu'un projet n'en a.";
const char kNotAFile[] = "Failed to open file";

// A project whose one scene carries `count` attributes, its name among them.
std::string ProjectWithAttributes(int count) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n<Game><OVVersion Major=\"1\" Minor=\"0\" "
                      "Build=\"850\" Revision=\"4202\" /><Scenes><Scene nom=\"Un\"";
    // The loop starts at 1 because nom is already one attribute: for a count of 65 it adds a1 to
    // a64.
    for (int i = 1; i < count; ++i) xml += " a" + std::to_string(i) + "=\"1\"";
    return xml + " /></Scenes></Game>\n";
}

struct HostileFile {
    const char* name;
    // Makes the file in the folder and returns its path.
    std::function<std::string(const TempFolder&)> make;
    // The text after "Erreur lord du chargement : ".
    const char* description;
};

const HostileFile kHostileFiles[] = {
    {"named pipe",
     [](const TempFolder& f) {
         const std::string path = f / "tube.jov";
         // Nothing opens the writing end, so a plain open for reading would wait without end; the
         // child's time limit turns that into a test failure.
         mkfifo(path.c_str(), 0644);
         return path;
     },
     kNotAFile},
    {"folder",
     [](const TempFolder& f) {
         fs::create_directory(f / "dossier.jov");
         return f / "dossier.jov";
     },
     kNotAFile},
    {"sparse file just above 1 GB",
     [](const TempFolder& f) {
         const std::string path = f / "enorme.jov";
         const int fd = open(path.c_str(), O_CREAT | O_WRONLY, 0644);
         // ftruncate sets the size without writing data, so the file takes up next to no disk
         // space where sparse files are supported. The size is 1,073,741,825 bytes, a single byte
         // above 1 GB.
         EXPECT_EQ(ftruncate(fd, (off_t{1} << 30) + 1), 0);
         close(fd);
         return path;
     },
     kTooLarge},
    {"sparse file of 30 GB",
     [](const TempFolder& f) {
         const std::string path = f / "trente.jov";
         const int fd = open(path.c_str(), O_CREAT | O_WRONLY, 0644);
         // 30 << 30 is 32,212,254,720, more than a 32-bit int can hold, hence the off_t operand.
         EXPECT_EQ(ftruncate(fd, off_t{30} << 30), 0);
         close(fd);
         return path;
     },
     kTooLarge},
    {"20,000 attributes on one element",
     [](const TempFolder& f) {
         WriteBytes(f / "attributs.jov", ProjectWithAttributes(20000));
         return f / "attributs.jov";
     },
     kTooManyAttributes},
    {"65 attributes on one element",
     [](const TempFolder& f) {
         // One more than the 64 that UnknownAttributesWithinTheLimitStillLoad expects to load, so
         // the two tests pin the limit from both sides.
         WriteBytes(f / "attributs.jov", ProjectWithAttributes(65));
         return f / "attributs.jov";
     },
     kTooManyAttributes},
};

// Opens `path` into a game named "Avant" in a child process; describes what came back.
std::optional<std::string> OpenInChild(const std::string& path) {
    // A crash or a run of more than 20 seconds gives no value, while a refusal is ordinary text,
    // so the caller can tell them apart.
    return RunIsolated(
        [&path] {
            CapturedLog log;
            wxLog::SetActiveTarget(&log);
            Game given;
            given.name = "Avant";
            OpenSaveGame reader(path, given);
            // The reader's own game and the one passed in both start as "Avant", so the two names
            // in the result show whether a failed load touched either.
            Game out = given;
            const bool ok = reader.OpenFromFile(out);
            wxLog::SetActiveTarget(nullptr);
            // A refusal reads "refusé|Avant|Avant|message". A second logged error would add
            // another part and break the comparison.
            std::string text = std::string(ok ? "lu" : "refusé") + "|" + out.name + "|" + reader.GetGame().name;
            for (const std::string& e : log.Errors()) text += "|" + e;
            return text;
        },
        20);
}

}  // namespace

TEST(HostileProjectFile, RefusedPromptlyWithTheLoadFailureMessageAndTheGameUnchanged) {
    for (const HostileFile& c : kHostileFiles) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // Made in the parent before the fork, so the time limit covers the load alone. The child
        // leaves through _exit, so the folder's destructor runs only here.
        const std::string path = c.make(folder);
        const std::optional<std::string> outcome = OpenInChild(path);
        // The loop goes on after a failure so that one bad shape does not hide the others, and the
        // optional is not read while empty.
        if (!outcome) {
            ADD_FAILURE() << "blocked, froze or crashed";
            continue;
        }
        EXPECT_EQ(*outcome, std::string("refusé|Avant|Avant|") + warn::kLoadError + c.description);
    }
}

TEST(HostileProjectFile, SameShapesInMemoryAreRefusedToo) {
    CapturedLog log;
    wxLog* previous = wxLog::SetActiveTarget(&log);
    Game out;
    out.name = "Avant";
    EXPECT_FALSE(OpenSaveGame("x.jov", Game()).OpenFromMemory(ProjectWithAttributes(65), out));
    EXPECT_EQ(out.name, "Avant");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{std::string(warn::kLoadError) + kTooManyAttributes});
    wxLog::SetActiveTarget(previous);
}

// Attributes the format does not know are still read past, up to far more than it has.
TEST(HostileProjectFile, UnknownAttributesWithinTheLimitStillLoad) {
    CapturedLog log;
    wxLog* previous = wxLog::SetActiveTarget(&log);
    Game out;
    // Markup-like text in values, comments and CDATA sections counts for nothing.
    std::string xml = ProjectWithAttributes(64);
    xml.insert(xml.find("<Scenes>"), "<!-- a=1 b=2 <x y='1'> --><![CDATA[ <z a=\"1\"> ]]>");
    const size_t scene = xml.find("nom=\"Un\"");
    // Replaces the eight characters of nom="Un". The new value holds three bare "=" signs, and the
    // scene already carries 64 attributes, so counting even one of them would push it over the
    // limit. The double quotes and angle brackets are entities, decoded again in the name checked
    // below.
    xml.replace(scene, 8, "nom=\"a=&quot;1&quot; b='2' &lt;c d=3&gt;\"");
    ASSERT_TRUE(OpenSaveGame("x.jov", Game()).OpenFromMemory(xml, out));
    ASSERT_EQ(out.scenes.size(), 1u);
    EXPECT_EQ(out.scenes[0].name, "a=\"1\" b='2' <c d=3>");
    EXPECT_TRUE(log.Errors().empty());
    wxLog::SetActiveTarget(previous);
}

// Errors are kept once per message and logged as before, however many there are.
TEST(HostileProjectFile, ErrorReportTakesManyDistinctMessagesInLinearTime) {
    TempFolder folder;
    const std::optional<std::string> outcome = RunIsolated(
        [&folder] {
            // The report writes log.txt to the current folder. Changing it inside the child leaves
            // the parent's folder alone.
            if (chdir(folder.Path().c_str()) != 0) return std::string("chdir");
            // Messages of one length that differ only at their end, as a loader's are.
            auto message = [](int i) {
                // Adding 1,000,000 keeps the number at seven digits, 1000000 to 1099999, so
                // neither the length nor the first 207 characters tell two messages apart.
                std::string number = std::to_string(1000000 + i);
                return "Erreur " + std::string(200, '-') + number;
            };
            ErrorReport report;
            for (int i = 0; i < 100000; ++i) report.AddError(message(i), "", "objet", -1, 2);
            // These 100 calls repeat earlier messages with other details. The count must stay at
            // 100,000 and the log at two lines per message, 200,000 in all, so a duplicate is
            // judged by its text alone.
            for (int i = 0; i < 100000; i += 1000) report.AddError(message(i), "autre", "", 3, 1);
            return std::to_string(report.messages.size());
        },
        20);
    ASSERT_TRUE(outcome.has_value()) << "froze";
    EXPECT_EQ(*outcome, "100000");
    const std::string log = ReadWholeFile(folder / "log.txt");
    const std::string line = "Erreur reportée : Erreur " + std::string(200, '-');
    const std::string start = line + "1000000\n     concernant : Image : , Objet :objet, Event n°-1\n" + line + "1000001\n";
    EXPECT_EQ(log.substr(0, start.size()), start);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 200000);
    // Belongs to the last new message. A logged repeat would end with an empty object name and
    // event 3 instead.
    const std::string last = "Objet :objet, Event n°-1\n";
    EXPECT_EQ(log.substr(log.size() - last.size()), last);
}

TEST(HostileProjectFile, ErrorReportLogsEachNewMessageOnceInOrder) {
    TempFolder folder;
    const std::string before = fs::current_path();
    // This test runs in the main process, so the old folder is put back below; later tests would
    // otherwise run from here.
    fs::current_path(folder.Path());
    {
        ErrorReport report;
        report.AddError("Un", "img", "obj", 4, 1);
        report.AddError("Deux", "", "", -1, 2);
        report.AddError("Un", "autre", "", 5, 2);
        EXPECT_EQ(report.messages, (std::vector<std::string>{"Un", "Deux"}));
        // The second "Un" came with event 5, yet 4 stays: the first call's details win, and events
        // keeps one entry per message, at the same index.
        EXPECT_EQ(report.events, (std::vector<int>{4, -1}));
        // A copy carries on with what the original already reported.
        ErrorReport copy = report;
        copy.AddError("Deux", "", "", 1, 1);
        copy.AddError("Trois", "", "", 1, 1);
        EXPECT_EQ(copy.messages, (std::vector<std::string>{"Un", "Deux", "Trois"}));
    }
    fs::current_path(before);
    EXPECT_EQ(ReadWholeFile(folder / "log.txt"),
              "Erreur reportée : Un\n     concernant : Image : img, Objet :obj, Event n°4\n"
              "Erreur reportée : Deux\n     concernant : Image : , Objet :, Event n°-1\n"
              "Erreur reportée : Trois\n     concernant : Image : , Objet :, Event n°1\n");
}

namespace {

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    // The mask drops the file type and keeps the permission bits. If stat fails, the zeroed struct
    // gives 0000, which matches no expected mode.
    return st.st_mode & 07777;
}

std::string Octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
    return text;
}

struct ProtectedTarget {
    mode_t mode;
    bool saved;
};

// Saves over a file of each mode; describes the outcome as "saved|mode|content|errors".
std::string SaveOver(const std::string& folder, const ProtectedTarget& c) {
    const std::string path = folder + "/Jeu.jov";
    // The path is reused for every mode, and the file left by the previous round may refuse
    // writing. Removing it depends on the folder's permissions, not on the file's.
    unlink(path.c_str());
    WriteBytes(path, "ancien");
    // Unlike a mode given at creation, chmod is not cut down by the umask, so 0666 really becomes
    // 0666.
    chmod(path.c_str(), c.mode);
    CapturedLog log;
    wxLog* previous = wxLog::SetActiveTarget(&log);
    Game game;
    game.name = "Nouveau";
    const bool saved = OpenSaveGame(path, game).SaveToFile();
    wxLog::SetActiveTarget(previous);
    std::string text = std::string(saved ? "saved" : "refused") + "|" + Octal(ModeOf(path)) + "|" +
                       (ReadWholeFile(path) == "ancien" ? "old" : "new");
    for (const std::string& e : log.Errors()) text += "|" + e;
    return text;
}

std::string Expected(const ProtectedTarget& c) {
    // The mode is the same in both outcomes, so a file that replaces the old one must take on its
    // mode. For example, {0640, true} gives "saved|0640|new", while {0444, false} gives
    // "refused|0444|old|" and the save error.
    return c.saved ? "saved|" + Octal(c.mode) + "|new" : "refused|" + Octal(c.mode) + "|old|" + warn::kSaveError;
}

// What decides is whether a write bit is set: 0444, 0400 and 0440 have none and are refused, while
// 0200 may be saved over although it cannot be read by its mode.
const ProtectedTarget kTargets[] = {
    {0444, false}, {0400, false}, {0440, false}, {0640, true}, {0600, true}, {0200, true}, {0666, true},
};

}  // namespace

// Replacing the file by renaming must not get round its write protection; even root is refused a
// file nobody may write, as a user would expect.
TEST_F(ProjectFileTest, SaveRefusesAWriteProtectedTargetAndKeepsTheMode) {
    for (const ProtectedTarget& c : kTargets) {
        SCOPED_TRACE(Octal(c.mode));
        EXPECT_EQ(SaveOver(folder.Path(), c), Expected(c));
    }
}

// The same as an ordinary user, who may not write a file of someone else's either.
TEST_F(ProjectFileTest, SaveAsAnOrdinaryUserRefusesWhatThatUserMayNotWrite) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    const uid_t nobody = 65534;
    // The child acts as another user and still has to create, remove and rename files in this
    // folder.
    chmod(folder.Path().c_str(), 0777);
    for (const ProtectedTarget& c : kTargets) {
        SCOPED_TRACE(Octal(c.mode));
        const std::optional<std::string> outcome = RunIsolated(
            [&] {
                // The group goes first, since a process that has given up root may no longer
                // change it. This happens in the child because the parent could not get root back
                // either.
                if (setgid(nobody) != 0 || setuid(nobody) != 0) return std::string("setuid");
                return SaveOver(folder.Path(), c);
            },
            20);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(*outcome, Expected(c));
    }
    // A file of root's that only its owner may write.
    const std::string path = folder / "Jeu.jov";
    const std::optional<std::string> outcome = RunIsolated(
        [&] {
            unlink(path.c_str());
            WriteBytes(path, "ancien");
            // Done while still root, so the new user falls under "others", who may read but not
            // write. The folder itself is open to all and would allow a rename, so the refusal has
            // to come from the file's own permissions.
            chmod(path.c_str(), 0644);
            if (setgid(nobody) != 0 || setuid(nobody) != 0) return std::string("setuid");
            CapturedLog log;
            wxLog::SetActiveTarget(&log);
            Game game;
            const bool saved = OpenSaveGame(path, game).SaveToFile();
            wxLog::SetActiveTarget(nullptr);
            return std::string(saved ? "saved" : "refused") + "|" + ReadWholeFile(path);
        },
        20);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(*outcome, "refused|ancien");
}
