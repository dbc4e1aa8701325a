/*
 * Checks the plain model types: the values a fresh one holds, the independence of a copied game,
 * and the free functions that look up scenes and edit image folders. Three helpers turn short
 * lists of names into scenes or folders and back, so that a test can state its input and its
 * expected result as nested string lists. Each test builds its own values, so they can run in any
 * order.
 */
#include "model/Dossier.h"
#include "model/ErrorReport.h"
#include "model/Event.h"
#include "model/Game.h"
#include "model/NeedReload.h"
#include "model/Position.h"
#include "model/Scene.h"
#include "model/TemplateEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Fills in the names alone, so the other fields of each scene keep their defaults. An empty list
// of names gives an empty list of scenes.
std::vector<Scene> ScenesNamed(const Names& names) {
    std::vector<Scene> scenes(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        scenes[i].name = names[i];
    }
    return scenes;
}

// One inner list makes one folder: {{"a"}, {}} gives two folders, the second without images. The
// folder names stay at their default, since the folder functions tested here go by index.
std::vector<Dossier> Folders(const std::vector<Names>& contents) {
    std::vector<Dossier> folders(contents.size());
    for (std::size_t i = 0; i < contents.size(); ++i) {
        folders[i].imageNames = contents[i];
    }
    return folders;
}

// Reverse of Folders: it lets a single EXPECT_EQ compare all folders at once, including their
// order and repeated entries.
std::vector<Names> Contents(const std::vector<Dossier>& folders) {
    std::vector<Names> contents;
    for (const Dossier& folder : folders) {
        contents.push_back(folder.imageNames);
    }
    return contents;
}

}  // namespace

// These start values can end up in a loaded game: the project reader leaves a field as it is when
// its text is no number, so a scene colour that can't be read stays 125.
TEST(ModelDefaults, NewValuesHoldTheirDocumentedDefaults) {
    Game game;
    EXPECT_EQ(game.name, "");
    EXPECT_EQ(game.author, "");
    EXPECT_EQ(game.windowWidth, 800);
    EXPECT_EQ(game.windowHeight, 600);
    EXPECT_FALSE(game.portable);
    EXPECT_TRUE(game.imageFiles.empty() && game.imageNames.empty() && game.imageFolders.empty());
    EXPECT_TRUE(game.scenes.empty());

    Scene scene;
    EXPECT_EQ(scene.name, "");
    EXPECT_EQ(scene.windowTitle, "");
    EXPECT_EQ(scene.backgroundRed, 125u);
    EXPECT_EQ(scene.backgroundGreen, 125u);
    EXPECT_EQ(scene.backgroundBlue, 125u);
    EXPECT_TRUE(scene.events.empty() && scene.objects.empty() && scene.positions.empty());

    Position position;
    EXPECT_EQ(position.x, 0.0f);
    EXPECT_EQ(position.y, 0.0f);
    EXPECT_EQ(position.direction, 0);
    EXPECT_EQ(position.plane, 0);
    EXPECT_EQ(position.animation, 0);
    EXPECT_EQ(position.objectName, "noname");

    Dossier folder;
    EXPECT_EQ(folder.name, "Dossier sans nom");
    EXPECT_TRUE(folder.imageNames.empty());

    Event event;
    EXPECT_EQ(event.type, "AND");
    EXPECT_TRUE(event.conditionCodes.empty() && event.conditionLocal.empty() && event.conditionInverse.empty() &&
                event.conditionParameters.empty());
    EXPECT_TRUE(event.actionCodes.empty() && event.actionLocal.empty() && event.actionParameters.empty());
    EXPECT_EQ(event.red, 255);
    EXPECT_EQ(event.green, 255);
    EXPECT_EQ(event.blue, 255);
    EXPECT_EQ(event.text1, "");
    EXPECT_EQ(event.text2, "");
    EXPECT_FALSE(event.collapsed);

    TemplateEvents templ;
    EXPECT_TRUE(templ.events.empty());
    // Goes through the texts by address, so the loop checks the members themselves and not copies
    // of them.
    for (const std::string* text : {&templ.name, &templ.description, &templ.param1, &templ.param2, &templ.param3,
                                    &templ.param4, &templ.param5, &templ.param6, &templ.param7, &templ.param8}) {
        EXPECT_EQ(*text, "");
    }

    needReload flags;
    EXPECT_FALSE(flags.images);
    EXPECT_FALSE(flags.objects);
    EXPECT_FALSE(flags.events);

    ErrorReport report;
    EXPECT_TRUE(report.messages.empty());
}

// The copy is changed at several depths (a scene, an object inside it, an entry inside a folder)
// and the source is read back afterwards. A nested list held through a shared pointer would pass a
// check of the top level alone but fail here.
TEST(ModelCopies, ACopiedGameSharesNothingWithItsSource) {
    Game source;
    source.imageFiles = {"a.png"};
    source.imageNames = {"a"};
    source.imageFolders = Folders({{"a"}});
    source.scenes = ScenesNamed({"Menu"});
    source.scenes[0].objects.emplace_back();
    source.scenes[0].objects[0].name = "Héros";
    Event folderRow;
    folderRow.type = "Dossier";
    folderRow.collapsed = true;
    source.scenes[0].events.push_back(folderRow);

    Game copy = source;
    EXPECT_TRUE(copy.scenes[0].events[0].collapsed);   // the editor state is copied too
    copy.scenes[0].name = "Jeu";
    copy.scenes[0].objects[0].name = "Autre";
    copy.imageFolders[0].imageNames[0] = "b";
    copy.imageNames[0] = "b";

    EXPECT_EQ(source.scenes[0].name, "Menu");
    EXPECT_EQ(source.scenes[0].objects[0].name, "Héros");
    EXPECT_EQ(source.imageFolders[0].imageNames[0], "a");
    EXPECT_EQ(source.imageNames[0], "a");

    // Assignment is tested apart from copy construction because a type can define the two
    // separately.
    Game assigned;
    assigned = source;
    assigned.scenes.clear();
    EXPECT_EQ(source.scenes.size(), 1u);
}

// The excluded index is the scene whose own name must not count against it, while another scene
// with that name still does. With {"A", "A"} and index 0 excluded, index 1 still matches, so the
// answer is true.
TEST(SceneLookups, SceneNameExistsHonoursTheExcludedIndex) {
    struct Case {
        Names scenes;
        const char* name;
        int excluded;
        bool exists;
    };
    const Case cases[] = {
        {{}, "A", -1, false},
        {{"A"}, "A", 0, false},       // keeping a scene's own name is no clash
        {{"A"}, "A", -1, true},
        {{"A"}, "A", 1, true},        // an index outside the list excludes nothing
        {{"A"}, "A", -7, true},
        {{"A", "A"}, "A", 0, true},
        {{"A", "B"}, "a", -1, false},  // case counts
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SceneNameExists(ScenesNamed(c.scenes), c.name, c.excluded), c.exists)
            << c.name << " excluded " << c.excluded;
    }
}

// With "Jeu" at 1 and 2 the result is 1, so duplicates resolve to the first. Case and a trailing
// blank count, and -1 means not found, also for an empty list.
TEST(SceneLookups, FindSceneIsExactAndTakesTheLowestIndex) {
    EXPECT_EQ(FindScene({}, "A"), -1);
    const std::vector<Scene> scenes = ScenesNamed({"Menu", "Jeu", "Jeu"});
    EXPECT_EQ(FindScene(scenes, "Jeu"), 1);
    EXPECT_EQ(FindScene(scenes, "jeu"), -1);
    EXPECT_EQ(FindScene(scenes, "Jeu "), -1);
    EXPECT_EQ(FindScene(scenes, "Menu"), 0);
}

// Index -1 means all folders and 0 to 2 pick one of the three; -2 and 3 must change nothing. The
// adjacent pair "a", "a" would expose a removal loop that steps over the entry sliding into the
// erased place.
TEST(FolderOperations, RemoveImageFromFoldersTreatsOneOrAllFolders) {
    struct Case {
        int folderIndex;
        std::vector<Names> expected;
    };
    const std::vector<Names> start = {{"a", "a", "b"}, {"b", "a"}, {}};
    const Case cases[] = {
        {-1, {{"b"}, {"b"}, {}}},          // both adjacent entries go
        {0, {{"b"}, {"b", "a"}, {}}},
        {1, {{"a", "a", "b"}, {"b"}, {}}},
        {-2, start},
        {3, start},                        // one past the last folder
    };
    for (const Case& c : cases) {
        // Built anew for each case, because the removal edits the folders in place.
        std::vector<Dossier> folders = Folders(start);
        RemoveImageFromFolders(folders, "a", c.folderIndex);
        EXPECT_EQ(Contents(folders), c.expected) << "folder index " << c.folderIndex;
    }
}

// Adding appends without looking for duplicates, so the second "n" stays beside the first. With
// two folders, 2 and -1 are both out of range and add nothing: here -1 does not mean all folders,
// unlike in RemoveImageFromFolders.
TEST(FolderOperations, AddAndRenameKeepEveryEntry) {
    std::vector<Dossier> folders = Folders({{"x"}, {"a", "x", "a"}});
    AddImageToFolder(folders, "n", 0);
    AddImageToFolder(folders, "n", 0);
    AddImageToFolder(folders, "n", 2);
    AddImageToFolder(folders, "n", -1);
    EXPECT_EQ(Contents(folders), (std::vector<Names>{{"x", "n", "n"}, {"a", "x", "a"}}));

    // Renaming takes no folder index. It replaces each matching entry where it stands, so {"a",
    // "x", "a"} becomes {"b", "x", "b"}, and an absent name changes nothing.
    RenameImageInFolders(folders, "a", "b");
    EXPECT_EQ(Contents(folders), (std::vector<Names>{{"x", "n", "n"}, {"b", "x", "b"}}));
    RenameImageInFolders(folders, "absent", "c");
    EXPECT_EQ(Contents(folders), (std::vector<Names>{{"x", "n", "n"}, {"b", "x", "b"}}));
}
