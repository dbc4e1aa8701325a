/*
 * Checks that the image and object panels rebuild their trees from the model they point to, and
 * only when asked. A test changes the game or a public field of the panel, calls the refresh
 * method, then compares the root's text followed by its children's. The fixture owns the game, the
 * reload flags and the parent frame, and the panels keep working on that same game, so edits made
 * after construction show up at the next refresh.
 */
#include "editor/objects/EditorImages.h"
#include "editor/objects/EditorObjets.h"
#include "model/Game.h"
#include "model/NeedReload.h"
#include "tests/editor/common/EditorTestHelpers.h"
#include "tests/editor/objects/TreeKit.h"

#include "GuiTestKit.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/treectrl.h>

using edtest::Registered;

namespace {

using treekit::Tree;

struct Panels : ::testing::Test {
    void SetUp() override {
        GUIKIT_REQUIRE_DISPLAY();
        frame = new wxFrame(nullptr, wxID_ANY, wxS("panels"));
    }
    void TearDown() override {
        // The frame is still null when SetUp left before creating it.
        if (frame)
            frame->Destroy();
        // Destroy only queues a top-level window for deletion. Pumping here lets it go, with its
        // panels, while the game and flags they point to still exist.
        guikit::Pump();
    }
    Game game;
    needReload flags;
    wxFrame* frame = nullptr;
};

}  // namespace

TEST_F(Panels, ImagesTreeShowsAllImagesOrAFolder) {
    auto* panel = new EditorImages(frame, &game, &flags);
    EXPECT_EQ(Tree(panel->GetTree()), (std::vector<std::string>{"Toutes les images"}));
    EXPECT_TRUE(Registered(panel, "Editeur des images"));

    game.imageNames = {"fond", "héros", "mur"};
    game.imageFiles = {"a.png", "b.png", "c.png"};
    Dossier folder;
    folder.name = "Décor";
    folder.imageNames = {"mur", "fond"};
    game.imageFolders = {folder};
    panel->RefreshImagesTree();
    EXPECT_EQ(Tree(panel->GetTree()), (std::vector<std::string>{"Toutes les images", "fond", "héros", "mur"}));

    // The folder lists "mur" before "fond", the reverse of the game's list, so this also proves
    // that the folder's own order is kept.
    panel->folderShown = "Décor";
    panel->RefreshImagesTree();
    EXPECT_EQ(Tree(panel->GetTree()), (std::vector<std::string>{"Décor", "mur", "fond"}));

    Game other;   // a new game without that folder
    other.imageNames = {"x"};
    // The panel still asks for "Décor", which this game lacks, so it falls back to the full list.
    panel->game = &other;
    panel->RefreshImagesTree();
    EXPECT_EQ(Tree(panel->GetTree()), (std::vector<std::string>{"Toutes les images", "x"}));
}

TEST_F(Panels, ObjectsTreeListsTheCurrentScene) {
    auto* panel = new EditorObjets(frame, &game, 0, &flags);   // a game without scenes yet
    EXPECT_EQ(Tree(panel->GetTree()), (std::vector<std::string>{"Tous les objets de la scène"}));
    EXPECT_TRUE(Registered(panel, "Editeur d'objets"));

    Scene first, second;
    // The repeated "B" must give two rows: objects are neither merged nor sorted.
    for (const char* name : {"B", "A", "B"}) {
        Object o;
        o.name = name;
        first.objects.push_back(o);
    }
    game.scenes = {first, second};
    panel->RefreshObjectsTree();
    EXPECT_EQ(Tree(panel->GetTree()), (std::vector<std::string>{"Tous les objets de la scène", "B", "A", "B"}));
    panel->sceneIndex = 1;
    panel->RefreshObjectsTree();
    EXPECT_EQ(Tree(panel->GetTree()).size(), 1u);
    // An index outside the scenes leaves the root alone, as the empty scene did.
    panel->sceneIndex = -3;
    panel->RefreshObjectsTree();
    EXPECT_EQ(Tree(panel->GetTree()).size(), 1u);
    EXPECT_FALSE(flags.objects);
}
