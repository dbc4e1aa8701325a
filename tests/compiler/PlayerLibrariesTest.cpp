// The libraries the compile step ships with "Start": which ones, found how, copied how, and what a
// library that cannot be shipped does to the compile.
#include "compiler/ElfDependencies.h"
#include "compiler/GameCompiler.h"
#include "compiler/LoaderReport.h"
#include "compiler/PlayerLibraries.h"

#include "ExportTestSupport.h"
#include "gamedata/CompiledGame.h"
#include "model/Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

// Path of the real program in the stage folder that the build defines. The tests that read it work
// on an actual binary, so the build has to have staged it before they run.
const std::string kStart = std::string(ORVELLA_STAGE_DIR) + "/Start";

// Drops order and repeats. A test that must rule out duplicates also compares the size of this
// set, or an exact count, with the vector.
std::set<std::string> Names(const std::vector<PlayerLibrary>& libraries) {
    std::set<std::string> names;
    for (const PlayerLibrary& library : libraries) names.insert(library.name);
    return names;
}

// Each family left to the system is paired with near misses, so a match on too short a prefix
// fails. For example, "libcap.so.2" starts with the letters of "libc", and "libxml2.so.2" differs
// from the "libX" family only by its case.
TEST(PlayerLibraries, LeavesToThePlayersSystemWhatEveryDesktopHas) {
    struct Case {
        const char* name;
        bool leftOut;
    };
    const Case cases[] = {
        {"libc.so.6", true},
        {"libm.so.6", true},
        {"libpthread.so.0", true},
        {"libdl.so.2", true},
        {"librt.so.1", true},
        {"ld-linux-x86-64.so.2", true},
        {"ld-linux-aarch64.so.1", true},
        {"libstdc++.so.6", true},
        {"libgcc_s.so.1", true},
        {"libGL.so.1", true},
        {"libGLX.so.0", true},
        {"libGLdispatch.so.0", true},
        {"libEGL.so.1", true},
        {"libOpenGL.so.0", true},
        {"libX11.so.6", true},
        {"libX11-xcb.so.1", true},
        {"libXrandr.so.2", true},
        {"libXcursor.so.1", true},
        {"libxcb.so.1", true},
        {"libxcb-randr.so.0", true},
        {"libasound.so.2", true},
        {"libudev.so.1", true},
        {"libsfml-audio.so.2.5", false},
        {"libopenal.so.1", false},
        {"libcrypto++.so.8", false},
        {"libwx_baseu-3.2.so.0", false},
        {"libtinyxml2.so.9", false},
        {"libFLAC.so.12", false},
        {"libz.so.1", false},
        {"libcap.so.2", false},            // "libc" only as a whole name
        {"libmd.so.0", false},             // nor "libm"
        {"libGLU.so.1", false},            // not a dispatch library
        {"libxml2.so.2", false},           // "libX" is the display server's family, capital X
        {"libdrm.so.2", false},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerLibraries::IsLeftOut(c.name), c.leftOut) << c.name;
}

// A loader that knows a fixed set of files, each asking for fixed names.
struct FakeLoader {
    // Doubles as the list of files that exist: a name that is asked for but has no key of its own
    // is one the loader cannot find.
    std::map<std::string, std::vector<std::string>> needs;   // library name -> what it asks for
    // Names that are found but whose needs cannot be read, so that the two failures can be set up
    // separately.
    std::set<std::string> unreadable;

    // The returned function keeps a pointer to this object and looks at the map when called, so
    // the FakeLoader must outlive it, and entries added later count. An empty string means "not
    // found".
    PlayerLibraries::Locate Locate() const {
        return [this](const std::string& name) { return needs.count(name) ? "/sys/" + name : std::string(); };
    }
    PlayerLibraries::ReadNeeded Read() const {
        return [this](const std::string& file, std::vector<std::string>& needed) {
            // Takes off the five characters of "/sys/" that Locate puts in front:
            // "/sys/libmd.so.0" becomes "libmd.so.0" again.
            const std::string name = file.substr(5);
            if (unreadable.count(name)) return false;
            // at() throws for a name without a key. Paths made by Locate cannot get there, since
            // it gives a path only for names that have one.
            needed = needs.at(name);
            return true;
        };
    }
};

// Both calls use the same graph and the same output vector; only the names asked for at the start
// differ. libbsd can be reached through the display server's libraries and through libsndio, and
// only the second way may ship it.
TEST(PlayerLibraries, ShipsWhatItsLibrariesLoadButNotWhatOnlyTheSystemsLoad) {
    FakeLoader loader;
    loader.needs = {
        {"libsfml-window.so.2.5", {"libsfml-system.so.2.5", "libX11.so.6", "libudev.so.1", "libc.so.6"}},
        {"libsfml-system.so.2.5", {"libstdc++.so.6", "libc.so.6"}},
        {"libsfml-audio.so.2.5", {"libsfml-system.so.2.5", "libopenal.so.1"}},
        {"libopenal.so.1", {"libsndio.so.7.0"}},
        {"libsndio.so.7.0", {"libasound.so.2", "libbsd.so.0"}},
        {"libX11.so.6", {"libxcb.so.1"}},
        {"libxcb.so.1", {"libXdmcp.so.6"}},
        {"libXdmcp.so.6", {"libbsd.so.0"}},
        {"libbsd.so.0", {"libmd.so.0"}},
        {"libmd.so.0", {}},
        {"libudev.so.1", {"libcap.so.2"}},
        {"libcap.so.2", {}},
        {"libstdc++.so.6", {}},
        {"libc.so.6", {}},
    };
    std::vector<PlayerLibrary> libraries;
    std::string missing;
    // Only the display server's libraries and udev load libbsd and libcap here: both stay the system's.
    ASSERT_TRUE(PlayerLibraries::Collect({"libsfml-window.so.2.5", "libX11.so.6", "libc.so.6"}, loader.Locate(),
                                         loader.Read(), libraries, missing));
    // The walk stops at a library that is left out instead of passing through it. The chain
    // libX11, libxcb, libXdmcp, libbsd, libmd is therefore never followed, and of the four needs
    // of libsfml-window only libsfml-system remains.
    ASSERT_EQ(libraries.size(), 2u);
    // Checked by position: the library asked for comes before the one it loads.
    EXPECT_EQ(libraries[0].name, "libsfml-window.so.2.5");
    EXPECT_EQ(libraries[0].source, "/sys/libsfml-window.so.2.5");
    EXPECT_EQ(libraries[1].name, "libsfml-system.so.2.5");

    // A library shipped for the sound loads libbsd too: then it goes, with what it loads, once.
    ASSERT_TRUE(PlayerLibraries::Collect({"libsfml-window.so.2.5", "libsfml-audio.so.2.5", "libX11.so.6"},
                                         loader.Locate(), loader.Read(), libraries, missing));
    // The way to libbsd is now libsfml-audio, libopenal, libsndio, then libmd after it. libasound,
    // which libsndio also asks for, stays out, and so does libcap, which only libudev loads.
    EXPECT_EQ(Names(libraries), (std::set<std::string>{"libsfml-window.so.2.5", "libsfml-system.so.2.5",
                                                       "libsfml-audio.so.2.5", "libopenal.so.1", "libsndio.so.7.0",
                                                       "libbsd.so.0", "libmd.so.0"}));
    // The set would hide a repeat, and libsfml-system is asked for twice, by the window and by the
    // audio library. Seven also shows that the two entries of the first call were replaced, not
    // added to.
    EXPECT_EQ(libraries.size(), 7u);
}

TEST(PlayerLibraries, ALibraryNotFoundOrNotReadableIsNamedAndNothingIsListed) {
    FakeLoader loader;
    // libopenal is asked for but has no entry, so it cannot be found, while libvorbis is found and
    // needs nothing.
    loader.needs = {{"libsfml-audio.so.2.5", {"libopenal.so.1", "libvorbis.so.0"}}, {"libvorbis.so.0", {}}};
    std::vector<PlayerLibrary> libraries;
    std::string missing;
    EXPECT_FALSE(PlayerLibraries::Collect({"libsfml-audio.so.2.5"}, loader.Locate(), loader.Read(), libraries, missing));
    EXPECT_EQ(missing, "libopenal.so.1");
    // libsfml-audio itself was found, yet it is not listed either: a failure gives no partial list
    // that a caller could copy by mistake.
    EXPECT_TRUE(libraries.empty());

    // With libopenal now found, the walk gets as far as libvorbis, which has a path but cannot be
    // read. The name reported is that of the unreadable library, not of the one that asked for it.
    loader.needs["libopenal.so.1"] = {};
    loader.unreadable = {"libvorbis.so.0"};
    EXPECT_FALSE(PlayerLibraries::Collect({"libsfml-audio.so.2.5"}, loader.Locate(), loader.Read(), libraries, missing));
    EXPECT_EQ(missing, "libvorbis.so.0");
    EXPECT_TRUE(libraries.empty());
}

// Only a line of the form "name => path (address)" gives an entry. The first line and the loader's
// own line have no arrow, and "not found" is not a path. The folder "Mes jeux (2)" has a
// parenthesis of its own, so the path must end at the last " (" and not at the first. The last
// line counts although no newline ends it.
TEST(LoaderReport, ReadsWhereTheLoaderFoundEachLibrary) {
    const LoaderReport::Found found = LoaderReport::Parse(
        "\tlinux-vdso.so.1 (0x00007ffd5a3e9000)\n"
        "\tlibsfml-audio.so.2.5 => /lib/x86_64-linux-gnu/libsfml-audio.so.2.5 (0x00007f2c1a7e4000)\n"
        "\tlibzzz.so.1 => not found\n"
        "\tlibogg.so.0 => /home/moi/Mes jeux (2)/Compil/lib/libogg.so.0 (0x00007f2c1a000000)\n"
        "\t/lib64/ld-linux-x86-64.so.2 (0x00007f2c1a9f2000)\n"
        "\tlibc.so.6 => /lib/x86_64-linux-gnu/libc.so.6 (0x00007f2c1a600000)");
    EXPECT_EQ(found, (LoaderReport::Found{{"libsfml-audio.so.2.5", "/lib/x86_64-linux-gnu/libsfml-audio.so.2.5"},
                                          {"libogg.so.0", "/home/moi/Mes jeux (2)/Compil/lib/libogg.so.0"},
                                          {"libc.so.6", "/lib/x86_64-linux-gnu/libc.so.6"}}));
}

TEST(ElfDependencies, ReadsTheLoaderAndTheLibrariesOfAProgramAndTellsOtherFilesApart) {
    ElfDependencies start;
    ASSERT_EQ(ElfDependencies::FromFile(kStart, start), ElfDependencies::Read::Ok);
    // The interpreter is the path of the loader that the program asks the system to start it with,
    // so on the machine that built the program it must exist.
    EXPECT_FALSE(start.interpreter.empty());
    EXPECT_TRUE(fs::exists(start.interpreter)) << start.interpreter;
    for (const char* name : {"libsfml-graphics.so.2.5", "libsfml-audio.so.2.5", "libc.so.6"})
        EXPECT_NE(std::find(start.needed.begin(), start.needed.end(), name), start.needed.end()) << name;

    TempFolder folder;
    const std::string bytes = ReadWholeFile(kStart);
    WriteBytes(folder / "script", "#!/bin/sh\nexit 0\n");
    // In a 64-bit ELF file the header takes 64 bytes and each segment entry 56. When the table
    // follows the header, 200 bytes end inside the third entry, since 64 + 2 * 56 = 176.
    WriteBytes(folder / "cut", bytes.substr(0, 200));   // the header, its segment table cut off
    ElfDependencies other;
    // An entry left from earlier use, to show below that reads which do not succeed leave no old
    // names behind.
    other.needed = {"stale"};
    EXPECT_EQ(ElfDependencies::FromFile(folder / "script", other), ElfDependencies::Read::NotElf);
    // A file that does not exist gives the same answer as one of another kind. Damaged is kept for
    // a file that starts as ELF but cannot be read through.
    EXPECT_EQ(ElfDependencies::FromFile(folder / "absent", other), ElfDependencies::Read::NotElf);
    EXPECT_EQ(ElfDependencies::FromFile(folder / "cut", other), ElfDependencies::Read::Damaged);
    EXPECT_TRUE(other.needed.empty());
}

TEST(PlayerLibraries, FindsTheStagedPlayersLibrariesFromTheProgramItself) {
    std::vector<PlayerLibrary> libraries;
    std::string missing;
    ASSERT_TRUE(PlayerLibraries::Find(kStart, libraries, missing)) << missing;
    const std::set<std::string> names = Names(libraries);
    // Equal sizes mean that no library is listed twice.
    EXPECT_EQ(names.size(), libraries.size());
    // What the build links, and the audio libraries and codecs SFML loads.
    for (const char* name : {"libsfml-system.so.2.5", "libsfml-window.so.2.5", "libsfml-graphics.so.2.5",
                             "libsfml-audio.so.2.5", "libopenal.so.1", "libvorbis.so.0", "libvorbisfile.so.3",
                             "libvorbisenc.so.2", "libFLAC.so.12", "libogg.so.0", "libcrypto++.so.8",
                             "libwx_baseu-3.2.so.0", "libtinyxml2.so.9", "libfreetype.so.6"})
        EXPECT_EQ(names.count(name), 1u) << name;
    for (const PlayerLibrary& library : libraries) {
        EXPECT_FALSE(PlayerLibraries::IsLeftOut(library.name)) << library.name;
        // is_regular_file follows symbolic links, so a source may be a link as long as it leads to
        // a real file.
        EXPECT_TRUE(fs::is_regular_file(library.source)) << library.source;
    }

    TempFolder folder;
    WriteBytes(folder / "Start", "#!/bin/sh\nexit 0\n");
    // A script has no libraries for the loader to find, so this succeeds with nothing to ship, and
    // the list filled above is emptied.
    EXPECT_TRUE(PlayerLibraries::Find(folder / "Start", libraries, missing));
    EXPECT_TRUE(libraries.empty());
    WriteBytes(folder / "Start", ReadWholeFile(kStart).substr(0, 200));
    // A damaged program is a failure, unlike a script: its needs are unknown, so an empty list
    // would be wrong. The name given back is the program's own, without its folder.
    EXPECT_FALSE(PlayerLibraries::Find(folder / "Start", libraries, missing));
    EXPECT_EQ(missing, "Start");
}

TEST(PlayerLibraries, AProgramAskingForAnotherLoaderIsRefused) {
    ElfDependencies start;
    ASSERT_EQ(ElfDependencies::FromFile(kStart, start), ElfDependencies::Read::Ok);
    // The same program naming a loader of its own, of the same length so the header stays whole.
    std::string loader = "/opt/ld";
    // Sizes are unsigned: if the new path were the longer one, the subtraction on the next line
    // would wrap to a huge count.
    ASSERT_LT(loader.size(), start.interpreter.size());
    // For "/lib64/ld-linux-x86-64.so.2", 27 characters long, the 7 of "/opt/ld" are followed by 20
    // times 'x'.
    loader.append(start.interpreter.size() - loader.size(), 'x');
    std::string bytes = ReadWholeFile(kStart);
    // Adding '\0' puts a real null character in the searched text, so the match has to end where
    // the stored path ends. The replacement covers the path alone and keeps that terminator.
    const std::size_t at = bytes.find(start.interpreter + '\0');
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, loader.size(), loader);
    TempFolder folder;
    WriteBytes(folder / "Start", bytes);
    // The patched file must still read as a whole program; otherwise the refusal below could come
    // from damage and not from the loader it names.
    ElfDependencies patched;
    ASSERT_EQ(ElfDependencies::FromFile(folder / "Start", patched), ElfDependencies::Read::Ok);
    ASSERT_EQ(patched.interpreter, loader);

    std::vector<PlayerLibrary> libraries;
    std::string missing;
    EXPECT_FALSE(PlayerLibraries::Find(folder / "Start", libraries, missing));
    // No single library is at fault here, so the program is named.
    EXPECT_EQ(missing, "Start");
    EXPECT_TRUE(libraries.empty());
}

TEST(PlayerLibraries, CopiesEachWholeUnderItsNameAndStopsAtTheFirstThatCannotBe) {
    TempFolder sources, compiled;
    WriteBytes(sources / "libun.so.1.2.3", "un");
    WriteBytes(sources / "libdeux.so.2.0", "deux");
    WriteBytes(sources / "libtrois.so.3", "trois");
    // The name is what the loader asks for, while the source file may carry a longer version:
    // "libun.so.1.2.3" has to arrive as "libun.so.1".
    const std::vector<PlayerLibrary> libraries = {
        {"libun.so.1", sources / "libun.so.1.2.3"}, {"libdeux.so.2", sources / "libdeux.so.2.0"},
        {"libtrois.so.3", sources / "libtrois.so.3"}};
    const std::string lib = compiled / "lib";
    std::string failed;
    // Nothing has made the "lib" folder before this call, so the copy has to create it.
    ASSERT_TRUE(PlayerLibraries::CopyInto(libraries, lib, failed));
    EXPECT_EQ(FolderNames(lib), (std::vector<std::string>{"libdeux.so.2", "libtrois.so.3", "libun.so.1"}));
    EXPECT_EQ(ReadWholeFile(lib + "/libdeux.so.2"), "deux");

    // A folder in the way of the second copy.
    WriteBytes(sources / "libun.so.1.2.3", "un, version 2");
    // A directory under the library's name cannot be overwritten by a file, which makes the second
    // of the three copies fail.
    fs::remove(lib + "/libdeux.so.2");
    fs::create_directory(lib + "/libdeux.so.2");
    EXPECT_FALSE(PlayerLibraries::CopyInto(libraries, lib, failed));
    EXPECT_EQ(failed, "libdeux.so.2");
    // The library before the blocked one has already been replaced, and the one after it keeps its
    // earlier file. A failed call undoes nothing, so whoever needs all or nothing must copy into a
    // folder that can be thrown away.
    EXPECT_EQ(ReadWholeFile(lib + "/libun.so.1"), "un, version 2");
    EXPECT_EQ(ReadWholeFile(lib + "/libtrois.so.3"), "trois");
    EXPECT_EQ(FolderNames(lib), (std::vector<std::string>{"libdeux.so.2", "libtrois.so.3", "libun.so.1"}));

    // "lib" itself taken by a file: the first library is named.
    WriteBytes(compiled / "autre", "");
    EXPECT_FALSE(PlayerLibraries::CopyInto(libraries, compiled / "autre", failed));
    EXPECT_EQ(failed, "libun.so.1");
}

// Compile has to be given a progress display; this one ignores what it is told.
class NoProgress : public CompileProgress {
public:
    void Upper(const wxString&) override {}
    void Lower(const wxString&) override {}
    void Gauge(int) override {}
};

TEST(GameCompiler, ShipsThePlayersLibrariesAndALibraryNotCopiedEndsTheCompileWithTheLastGameWhole) {
    TempFolder work, program, sources;
    // Only the program is put in this folder, without any library beside it, so the libraries have
    // to come from where the system's loader finds them.
    fs::copy_file(kStart, program / "Start");
    Game game;
    game.name = "Premier";
    // A picture whose bare name is the libraries' folder is given another.
    WriteBytes(sources / "lib", PictureBytes("lib"));
    game.imageNames = {"lib"};
    game.imageFiles = {sources / "lib"};
    const CompileFolders folders{work.Path(), program.Path()};
    NoProgress progress;
    wxString failure;
    ASSERT_TRUE(GameCompiler::Compile(game, folders, "Compile0Test1Phrase2", progress, failure));
    std::vector<PlayerLibrary> libraries;
    std::string missing;
    // The expected list is worked out from the staged program, whose bytes are those of the copy
    // that was compiled with.
    ASSERT_TRUE(PlayerLibraries::Find(kStart, libraries, missing));
    std::vector<std::string> expected;
    for (const PlayerLibrary& library : libraries) {
        expected.push_back(library.name);
        EXPECT_EQ(ReadWholeFile(work / ("Compil/lib/" + library.name)), ReadWholeFile(library.source)) << library.name;
    }
    // Find lists libraries in its own order, while the folder listing is compared in sorted order.
    std::sort(expected.begin(), expected.end());
    const std::string compiled = work / "Compil";
    EXPECT_EQ(FolderNames(compiled + "/lib"), expected);
    // "lib" has no extension, so the number goes at its end. The picture lands beside the
    // libraries' folder, not in it.
    EXPECT_EQ(ReadWholeFile(compiled + "/lib_2"), PictureBytes("lib"));

    // The state of the first compile is noted before the second one starts, to be compared once
    // that has failed.
    const std::string data = ReadWholeFile(compiled + "/" + kCompiledDataFile);
    const std::vector<std::string> before = FolderNames(compiled);
    game.name = "Second";
    LogCatcher log;
    // The last argument picks the step that is made to fail, here the copy of the libraries.
    EXPECT_FALSE(GameCompiler::Compile(game, folders, "Compile0Test1Phrase2", progress, failure,
                                       [](CompileStep step) { return step == CompileStep::Libraries; }));
    // front() on an empty vector is undefined, so this has to hold before the message is put
    // together.
    ASSERT_FALSE(libraries.empty());
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Impossible de copier " + libraries.front().name +
                                                      " dans le répertoire Compil."}));
    EXPECT_EQ(failure.utf8_string(), "La compilation a échoué");
    // The failed compile must leave the first game's data and the same set of names, with no
    // half-made file added.
    EXPECT_EQ(ReadWholeFile(compiled + "/" + kCompiledDataFile), data);
    EXPECT_EQ(FolderNames(compiled), before);
}

}  // namespace
