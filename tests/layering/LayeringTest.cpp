/*
 * Tests the layering check in two ways: on the project's own tree, which must give no message, and
 * on a small generated tree where each case is expected to give one known message or none. Both
 * use the real cmake/Layers.cmake, so a change in that table may call for a change in the cases.
 * Fixture writes the tree, CheckLayering reads it back, and the messages are sorted out by the
 * file name they start with.
 */
#include "LayerCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = ORVELLA_SOURCE_DIR;

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

TEST(Layering, EveryIncludeOfTheTreeKeepsToTheTable) {
    const LayerTable table = ReadLayerTable(kSource / "cmake" / "Layers.cmake");
    const std::vector<std::string> found = CheckLayering(kSource, table);
    // On failure the whole list is printed, so all the offending includes show in one run.
    EXPECT_TRUE(found.empty()) << Joined(found);
}

// A small tree made here, checked against the real table: each case is one file with one include.
struct Case {
    // Relative to the generated root. It must differ from the other cases and from the stub
    // headers, because a second write to the same path would replace the first.
    const char* file;
    const char* include;
    const char* expected;  // part of the message, or nullptr when the include is allowed
};

// A quoted include must name one of the stub headers that Fixture writes, or the message will be
// that it names no file of the tree, which the NoSuchFile.h case wants. Includes from outside the
// tree need no stub, since the check reads text and compiles nothing.
const Case kCases[] = {
    {"model/Up.h", "#include \"editor/common/Text.h\"", "model/ may not include editor/common/Text.h"},
    {"model/Above.cpp", "#include \"runtime/Frame.h\"", "model/ may not include runtime/Frame.h"},
    {"model/Angled.cpp", "#include <editor/common/Text.h>", "model/ may not include editor/common/Text.h"},
    {"model/Window.cpp", "#include <wx/window.h>", "<wx/window.h> is not among the headers model/ may use"},
    {"model/Gtk.cpp", "#include <gtk/gtk.h>", "<gtk/gtk.h> is not among the headers model/ may use"},
    {"model/Log.cpp", "#include <wx/log.h>", nullptr},
    {"model/Beside.cpp", "#include \"Log.h\"", nullptr},
    {"model/Missing.cpp", "#include \"NoSuchFile.h\"", "\"NoSuchFile.h\" names no file of the tree"},
    {"mathparser/Xml.cpp", "#include <tinyxml2.h>", "<tinyxml2.h> is not among the headers mathparser/ may use"},
    {"mathparser/Model.cpp", "#include \"model/Log.h\"", "mathparser/ may not include model/Log.h"},
    {"runtime/Frame.cpp", "#include \"model/Log.h\"", nullptr},
    {"runtime/Sound.cpp", "#include <SFML/Audio/Sound.hpp>", nullptr},
    {"runtime/events/Deep.cpp", "#include \"selftest/Test.h\"", nullptr},
    {"runtime/Catalogue.cpp", "#include \"catalogue/Entry.h\"", "runtime/ may not include catalogue/Entry.h"},
    {"catalogue/Icons.cpp", "#include <wx/imaglist.h>", "<wx/imaglist.h> is not among the headers catalogue/ may use"},
    {"catalogue/Images.cpp", "#include \"catalogue/images/List.h\"",
     "catalogue/ may not include catalogue/images/List.h"},
    {"catalogue/images/List.cpp", "#include <wx/imaglist.h>", nullptr},
    {"catalogue/images/Entry.cpp", "#include \"catalogue/Entry.h\"", nullptr},
    {"editor/common/Scene.cpp", "#include \"editor/scene/Canvas.h\"",
     "editor/common/ may not include editor/scene/Canvas.h"},
    {"editor/objects/Sentence.cpp", "#include \"catalogue/Entry.h\"",
     "editor/objects/ may not include catalogue/Entry.h"},
    {"editor/scene/Canvas.cpp", "#include \"runtime/Frame.h\"", nullptr},
    {"app/Frame.cpp", "#include \"editor/scene/Canvas.h\"", nullptr},
    {"tests/model/Kit.cpp", "#include \"KitOnly.h\"", nullptr},
    {"tests/app/Frame.cpp", "#include \"KitOnly.h\"", nullptr},
    {"fuzz/App.cpp", "#include \"app/Frame.h\"", "fuzz/ may not include app/Frame.h"},
    {"textconv/Model.h", "#include \"model/Log.h\"", "textconv/ may not include model/Log.h"},
    {"editor/common/Label.cpp", "#include \"textconv/Text.h\"", nullptr},
    {"compiler/Text.cpp", "#include \"textconv/Text.h\"", nullptr},
    {"compiler/Dialog.cpp", "#include \"editor/common/Text.h\"", "compiler/ may not include editor/common/Text.h"},
    {"compiler/Window.cpp", "#include <wx/dialog.h>", "<wx/dialog.h> is not among the headers compiler/ may use"},
    {"compiler/Loader.cpp", "#include <spawn.h>", nullptr},
    {"gamedata/Compile.cpp", "#include \"compiler/Step.h\"", "gamedata/ may not include compiler/Step.h"},
    {"stray/Lost.cpp", "#include <string>", "stray/Lost.cpp: is in no folder of cmake/Layers.cmake"},
};

class Fixture {
public:
    Fixture() {
        // The process number keeps test programs running at the same time out of each other's
        // folder. The removal that follows clears what an interrupted run with the same number may
        // have left.
        m_root = fs::temp_directory_path() / ("orvella-layering-" + std::to_string(getpid()));
        fs::remove_all(m_root);
        // The stubs contain no include, so they serve as targets without adding messages about
        // includes of their own.
        for (const char* header : {"editor/common/Text.h", "editor/scene/Canvas.h", "runtime/Frame.h", "model/Log.h",
                                   "selftest/Test.h", "catalogue/Entry.h", "catalogue/images/List.h", "app/Frame.h",
                                   "tests/guikit/KitOnly.h", "textconv/Text.h", "compiler/Step.h"})
            Write(header, "#pragma once\n");
        for (const auto& c : kCases) Write(c.file, std::string(c.include) + "\n");
    }
    ~Fixture() { fs::remove_all(m_root); }
    const fs::path& Root() const { return m_root; }

private:
    void Write(const fs::path& file, const std::string& text) {
        // Opening a stream does not create missing folders, so they are made first.
        fs::create_directories((m_root / file).parent_path());
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the check reads it.
        std::ofstream(m_root / file) << text;
    }
    fs::path m_root;
};

TEST(Layering, FlagsWhatTheTableForbidsAndOnlyThat) {
    const LayerTable table = ReadLayerTable(kSource / "cmake" / "Layers.cmake");
    // Stops at once on a faulty table. Its errors start with the table's name, so the filter on
    // file names below would pass over them.
    ASSERT_TRUE(table.errors.empty()) << Joined(table.errors);
    Fixture tree;
    const std::vector<std::string> found = CheckLayering(tree.Root(), table);
    for (const auto& c : kCases) {
        std::vector<std::string> mine;
        for (const auto& line : found) {
            // The colon ends the file name, so a longer path with the same beginning does not
            // match. It fits both "file:1: ..." and "stray/Lost.cpp: ...", which carries no line
            // number.
            if (line.starts_with(std::string(c.file) + ":")) mine.push_back(line);
        }
        if (c.expected) {
            // An ASSERT is needed because front() below requires an element. Asking for exactly
            // one message also catches an include reported twice.
            ASSERT_EQ(mine.size(), 1u) << c.file << "\n" << Joined(mine);
            EXPECT_NE(mine.front().find(c.expected), std::string::npos) << mine.front();
        } else {
            EXPECT_TRUE(mine.empty()) << Joined(mine);
        }
    }
}

TEST(Layering, AnUnreadableTableIsAnError) {
    const LayerTable table = ReadLayerTable(kSource / "cmake" / "NoSuchTable.cmake");
    // A missing table has no layers, so the files found are reported as belonging to no folder,
    // and the table's own errors are added. The result therefore cannot be empty, even for a tree
    // without sources.
    EXPECT_FALSE(CheckLayering(kSource, table).empty());
}

}  // namespace
