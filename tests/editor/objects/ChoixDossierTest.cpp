// The folder chooser: its tree, the name it records, its two folder commands and its results.

#include "editor/objects/ChoixDossier.h"
#include "editor/common/FitContent.h"
#include "model/Dossier.h"
#include "tests/editor/common/EditorTestHelpers.h"
#include "tests/editor/objects/TreeKit.h"
#include "tests/editor/scene/DialogDriving.h"

#include "GuiTestKit.h"

#include <gtest/gtest.h>
#include <wx/treectrl.h>

using dialogdriving::Handle;
using edtest::Click;
using edtest::FakeDialogs;

namespace {

using treekit::Tree;
using treekit::Child;

// Builds the list the chooser edits. Order and duplicates are kept, and only the name is set, so a
// test that needs images in a folder adds them afterwards.
std::vector<Dossier> Folders(const std::vector<const char*>& names) {
    std::vector<Dossier> folders;
    for (const char* name : names) {
        Dossier folder;
        folder.name = name;
        folders.push_back(folder);
    }
    return folders;
}

// Reduces the folders to their names in order, duplicates included, so one comparison checks both
// which folders remain and where they stand.
std::vector<std::string> Names(const std::vector<Dossier>& folders) {
    std::vector<std::string> names;
    for (const Dossier& folder : folders)
        names.push_back(folder.name);
    return names;
}

// Runs a context-menu command without opening the menu: the label gives the id, and the event goes
// straight to the chooser, whose handler has finished when this returns. A label missing from the
// menu fails the assertion, which leaves only this helper; the calling test carries on.
void Command(ChoixDossier& chooser, const char* label) {
    const int id = chooser.GetContextMenu().FindItem(wxString::FromUTF8(label));
    ASSERT_NE(id, wxNOT_FOUND) << label;
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(&chooser);
    chooser.ProcessWindowEvent(event);
}

// The log is emptied before each test because the checks on logged messages would otherwise accept
// a line left by an earlier one. Pending events are run at the end, before the next test starts.
struct FolderChooser : ::testing::Test {
    void SetUp() override {
        GUIKIT_REQUIRE_DISPLAY();
        guikit::ClearLog();
    }
    void TearDown() override { guikit::Pump(); }
};

// Shows the chooser modally, lets `act` play the user, and returns its result.
int ShowChooser(std::vector<Dossier>& folders, std::function<void(ChoixDossier*)> act, std::string* chosen = nullptr) {
    // The chooser works on the caller's vector through this pointer, so its additions and removals
    // are still there once the dialog is gone.
    ChoixDossier chooser(nullptr, &folders);
    int result = 0;
    // The result is assigned inside the macro because the modal call must run while the handler is
    // in place. If `act` clicks no closing button, the result is kStillOpen.
    wxTEST_DIALOG(result = chooser.ShowModal(), Handle<ChoixDossier>(std::move(act)));
    if (chosen)
        *chosen = chooser.chosenFolder;
    return result;
}

}  // namespace

TEST_F(FolderChooser, ShowsEveryFolderUnderAnExpandedRoot) {
    // The repeated "Décor" checks that the tree has one item per folder, not one per distinct
    // name.
    std::vector<Dossier> folders = Folders({"Décor", "Héros", "Décor"});
    ChoixDossier chooser(nullptr, &folders);
    wxTreeCtrl* tree = chooser.GetTree();
    EXPECT_EQ(Tree(tree), (std::vector<std::string>{"Tous les dossiers", "Décor", "Héros", "Décor"}));
    EXPECT_TRUE(tree->IsExpanded(tree->GetRootItem()));
    EXPECT_FALSE(tree->HasFlag(wxTR_EDIT_LABELS));
    EXPECT_EQ(chooser.GetTitle().utf8_string(), "Choisissez un dossier à afficher");
    EXPECT_GE(chooser.GetSize().x, TitleWidth(&chooser));   // the title shows whole
    EXPECT_EQ(edtest::Label(&chooser, "ID_BUTTON1"), "Toutes les images");
    EXPECT_EQ(edtest::Label(&chooser, "ID_BUTTON2"), "Choisir");
    EXPECT_TRUE(chooser.chosenFolder.empty());
}

TEST_F(FolderChooser, ResultsAndTheChosenName) {
    struct Case {
        const char* what;
        std::vector<const char*> folders;
        std::function<void(ChoixDossier*)> act;
        int result;
        std::string chosen;
    };
    // A negative index stands for the root. The index is captured by value because the returned
    // lambda runs after this call has ended.
    auto select = [](int child) {
        return [child](ChoixDossier* c) {
            wxTreeCtrl* tree = c->GetTree();
            tree->SelectItem(child < 0 ? tree->GetRootItem() : Child(tree, child));
        };
    };
    // Chains an optional selection with the click that ends the dialog; a null action means the
    // button is pressed with nothing selected.
    auto then = [](std::function<void(ChoixDossier*)> a, const char* button) {
        return [a, button](ChoixDossier* c) {
            if (a)
                a(c);
            Click(c, button);
        };
    };
    // The button alone decides the result: 1 for Choisir, 2 for Toutes les images. The name is
    // recorded on selection, not on the click, which is why the close box row still expects "A".
    const Case kCases[] = {
        {"Choisir after a folder", {"A", "B"}, then(select(1), "ID_BUTTON2"), 1, "B"},
        {"Choisir with nothing selected", {"A"}, then(nullptr, "ID_BUTTON2"), 1, ""},
        {"the root alone", {}, then(select(-1), "ID_BUTTON2"), 1, "Tous les dossiers"},
        {"the root after a folder keeps it",
         {"A", "B"},
         then([&](ChoixDossier* c) { select(0)(c); select(-1)(c); }, "ID_BUTTON2"),
         1,
         "A"},
        {"Toutes les images", {"A"}, then(select(0), "ID_BUTTON1"), 2, "A"},
        {"close box", {"A"}, select(0), dialogdriving::kStillOpen, "A"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each row gets its own folders and chooser, so no selection or name carries over to the
        // next.
        std::vector<Dossier> folders = Folders(c.folders);
        std::string chosen;
        EXPECT_EQ(ShowChooser(folders, c.act, &chosen), c.result);
        EXPECT_EQ(chosen, c.chosen);
    }
}

TEST_F(FolderChooser, AddFolder) {
    FakeDialogs dialogs;
    std::vector<Dossier> folders = Folders({"Décor"});
    ChoixDossier chooser(nullptr, &folders);
    for (const char* name : {"décor", "Décor", "Fonds ", ""})   // "" is also a cancelled prompt
        dialogs.texts.push_back(wxString::FromUTF8(name));
    // Each command takes one queued answer. "décor" differs from "Décor" by case and is added, the
    // second "Décor" is refused with a message, "Fonds " keeps its trailing space, and the empty
    // answer adds nothing: one folder becomes three.
    for (int i = 0; i < 4; ++i)
        Command(chooser, "Ajouter un dossier");
    EXPECT_EQ(Names(folders), (std::vector<std::string>{"Décor", "décor", "Fonds "}));
    EXPECT_TRUE(folders.back().imageNames.empty());
    EXPECT_TRUE(guikit::WasLogged("Un dossier porte déjà ce nom !"));
    EXPECT_EQ(Tree(chooser.GetTree()), (std::vector<std::string>{"Tous les dossiers", "Décor", "décor", "Fonds "}));
    EXPECT_TRUE(chooser.GetTree()->IsExpanded(chooser.GetTree()->GetRootItem()));
}

TEST_F(FolderChooser, RemoveFolder) {
    std::vector<Dossier> folders = Folders({"A", "B", "Tous les dossiers"});
    folders[1].imageNames = {"fond"};
    std::string chosen;
    // Removing the chosen folder keeps its name as the answer; the images are not the chooser's.
    const int result = ShowChooser(folders,
                           [](ChoixDossier* c) {
                               // Selecting child 1 records "B" before the removal, and the later
                               // click on Choisir must still return it.
                               c->GetTree()->SelectItem(Child(c->GetTree(), 1));
                               Command(*c, "Supprimer le dossier");
                               Click(c, "ID_BUTTON2");
                           },
                           &chosen);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(chosen, "B");
    EXPECT_EQ(Names(folders), (std::vector<std::string>{"A", "Tous les dossiers"}));

    // The root removes the folder that bears its label, if any; then it names none.
    ChoixDossier chooser(nullptr, &folders);
    wxTreeCtrl* tree = chooser.GetTree();
    // The first round removes the folder named like the root and leaves "A"; the second finds no
    // such folder and logs the message. The root is fetched again each time, so no item id from
    // before the removal is reused.
    for (int round = 0; round < 2; ++round) {
        // Sent by hand so that the selection handler runs in both rounds, even if the root is
        // already selected.
        wxTreeEvent event(wxEVT_TREE_SEL_CHANGED, tree, tree->GetRootItem());
        tree->ProcessWindowEvent(event);
        Command(chooser, "Supprimer le dossier");
    }
    EXPECT_EQ(Names(folders), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(guikit::WasLogged("Impossible de trouver le dossier à supprimer."));

    // After a refresh nothing is recorded: removal finds no folder instead of a stale item.
    guikit::ClearLog();
    tree->SelectItem(Child(tree, 0));
    chooser.RefreshFoldersTree();
    Command(chooser, "Supprimer le dossier");
    EXPECT_EQ(Names(folders), (std::vector<std::string>{"A"}));
    // This proves something only because the log was cleared after the second round, which had
    // left the same message.
    EXPECT_TRUE(guikit::WasLogged("Impossible de trouver le dossier à supprimer."));
}

TEST_F(FolderChooser, FoldersAddedBeforeTheCloseBoxStay) {
    FakeDialogs dialogs;
    std::vector<Dossier> folders;
    dialogs.texts.push_back(wxS("Nouveau"));
    // No button is pressed after the command, so the dialog is still open when `act` returns. The
    // new folder must already be in the vector: closing neither commits nor undoes it.
    EXPECT_EQ(ShowChooser(folders, [](ChoixDossier* c) { Command(*c, "Ajouter un dossier"); }), dialogdriving::kStillOpen);
    EXPECT_EQ(Names(folders), (std::vector<std::string>{"Nouveau"}));
}
