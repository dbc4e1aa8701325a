// The scene list: choosing, editing, renaming, adding, deleting, copying, cutting and pasting
// scenes, with the current scene index kept on its scene.

#include "AppTestSupport.h"
#include "GuiTestKit.h"
#include "ModalHook.h"
#include "app/FrameIds.h"
#include "editor/events/EditorEvents.h"
#include "editor/objects/EditorObjets.h"
#include "editor/scene/EditPropScene.h"
#include "editor/scene/EditorScene.h"
#include "textconv/TextConvert.h"

#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/button.h>

#include <functional>
#include <wx/treectrl.h>

namespace {

// Runs the scene list's menu commands and label edits against a real tree control, then compares
// the edited game's scene names, the tree's labels and the current scene index. Choosing an item
// and making it current are separate: commands act on the chosen item, while the current index
// changes through the edit command or follows its scene as others are added or removed. That index
// is held by the frame, both editors and the canvas, and the four must agree. Commands that change
// the list rebuild the tree and drop the selection, so tests look items up by position again
// before each step.
std::vector<std::string> Names(const Game& game) {
    std::vector<std::string> names;
    for (const Scene& s : game.scenes) names.push_back(s.name);
    return names;
}

}  // namespace

class SceneListTest : public AppTest {
protected:
    // Walks the root's children from the first, passing the same cookie along as wx requires. A
    // position past the end gives an invalid item, which TreeLabels uses as its stopping
    // condition. Do not keep the result across a command that rebuilds the tree.
    wxTreeItemId Item(size_t i) {
        wxTreeCtrl* tree = Probe().SceneTree();
        wxTreeItemIdValue cookie;
        wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie);
        for (; i > 0 && item.IsOk(); --i) item = tree->GetNextChild(tree->GetRootItem(), cookie);
        return item;
    }
    std::vector<std::string> TreeLabels() {
        std::vector<std::string> labels;
        for (size_t i = 0; Item(i).IsOk(); ++i) labels.push_back(ToModel(Probe().SceneTree()->GetItemText(Item(i))));
        return labels;
    }
    // Only selects; the current scene stays what it was until an edit command is sent.
    void Choose(size_t i) { Probe().SceneTree()->SelectItem(Item(i)); }
    void ChooseRoot() {
        wxTreeCtrl* tree = Probe().SceneTree();
        tree->SelectItem(tree->GetRootItem());
    }
    // The current scene as every editor sees it.
    void ExpectEditorsOn(int index) {
        EXPECT_EQ(Probe().SceneIndex(), index);
        EXPECT_EQ(Probe().ObjectsEditor()->sceneIndex, index);
        EXPECT_EQ(Probe().EventsEditor()->sceneIndex, index);
        EXPECT_EQ(Probe().Canvas().sceneIndex, index);
    }
    // A frame whose preview canvas already exists, so that switching scenes must reach it.
    void MakeFrameWithCanvas(const Game& game) {
        MakeFrame(game);
        // Calling Canvas() is what builds the canvas, which otherwise waits until its page is
        // needed.
        ASSERT_EQ(Probe().Canvas().sceneIndex, 0);
    }
    // The hints column stands where a fresh layout of the game page puts it.
    void ExpectPageLaidOut() {
        const wxWindow* column[] = {Probe().NoSceneText(), Probe().SceneListLine(), Probe().EditSceneButton()};
        // The rectangles are taken before Layout() runs. If it then moves anything, the page had
        // been left with a stale layout.
        std::vector<wxRect> before;
        for (const wxWindow* w : column) before.push_back(w->GetRect());
        Probe().GamePage()->Layout();
        for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i], column[i]->GetRect()) << column[i]->GetName();
    }
    void Edit(size_t i) {
        Choose(i);
        Command(kIdMenuEditScene);
    }
};

TEST_F(SceneListTest, EmptyGameShowsTheHelpTextAndAddNamesTheFirstFreeScene) {
    MakeFrame();
    EXPECT_TRUE(TreeLabels().empty());
    EXPECT_TRUE(Probe().NoSceneText()->GetLabel().StartsWith(ToWx("Le jeu ne contient aucune scène")));
    Command(kIdMenuEditScene);   // nothing to edit: silent
    EXPECT_TRUE(guikit::Logged().empty());

    Command(kIdMenuAddScene);
    EXPECT_EQ(Names(Probe().EditedGame()), std::vector<std::string>{"Nouvelle scène 1"});
    EXPECT_EQ(TreeLabels(), std::vector<std::string>{"Nouvelle scène 1"});
    EXPECT_EQ(Probe().NoSceneText()->GetLabel(), wxString());

    // The name is changed directly in the game, behind the tree's back, so the tree has to be
    // refreshed by hand.
    Probe().EditedGame().scenes[0].name = "Nouvelle scène 3";
    Probe().RefreshSceneTree();
    // New scenes take the lowest free number and go to the end. With only 3 in use they become 1
    // and then 2; numbering by the count of scenes would have started at 2.
    Command(kIdMenuAddScene);
    Command(kIdMenuAddScene);
    EXPECT_EQ(Names(Probe().EditedGame()),
              (std::vector<std::string>{"Nouvelle scène 3", "Nouvelle scène 1", "Nouvelle scène 2"}));
}

TEST_F(SceneListTest, EditingAChosenSceneSwitchesEveryEditor) {
    MakeFrameWithCanvas(GameWithScenes({"A", "B", "C"}));
    Edit(2);
    ExpectEditorsOn(2);
    // The root is not a scene: with scenes present the command reports an error and leaves the
    // current index alone, whereas in an empty game it says nothing.
    ChooseRoot();
    guikit::ClearLog();
    Command(kIdMenuEditScene);
    EXPECT_TRUE(guikit::WasLogged("La scène demandée n'a pas été trouvée !"));
    ExpectEditorsOn(2);
}

TEST_F(SceneListTest, DeleteCutAndPasteKeepTheIndexOnTheCurrentScene) {
    MakeFrameWithCanvas(GameWithScenes({"A", "B", "C", "D"}));
    Edit(2);   // C
    Choose(0);
    // Removing position 0, before the current index 2, moves the index down to 1 so that it still
    // points at C.
    Command(kIdMenuDeleteScene);   // A goes: C is now at 1
    EXPECT_EQ(Names(Probe().EditedGame()), (std::vector<std::string>{"B", "C", "D"}));
    ExpectEditorsOn(1);
    EXPECT_FALSE(Probe().SelectedItem().IsOk()) << "the list was rebuilt";

    Choose(0);
    Command(kIdMenuCopyScene);   // B
    Choose(1);
    // Pasting inserts at the chosen position and pushes the chosen scene down. C goes from 1 to 2
    // and the index must go with it.
    Command(kIdMenuPasteScene);   // a copy of B before C
    EXPECT_EQ(Names(Probe().EditedGame()), (std::vector<std::string>{"B", "Scene copiée 1", "C", "D"}));
    ExpectEditorsOn(2);
    EXPECT_EQ(Probe().EditedGame().scenes[Probe().SceneIndex()].name, "C");

    Choose(3);
    // The copy goes in at position 3, in front of D and behind the current index 2, so nothing has
    // to shift.
    Command(kIdMenuPasteScene);   // after C: the index stays
    EXPECT_EQ(Names(Probe().EditedGame()),
              (std::vector<std::string>{"B", "Scene copiée 1", "C", "Scene copiée 2", "D"}));
    ExpectEditorsOn(2);

    Choose(2);
    // The index keeps its value 2, which now means "Scene copiée 2".
    Command(kIdMenuCutScene);   // the current scene itself: the next one becomes current
    EXPECT_EQ(Probe().SceneClipboard().name, "C");
    EXPECT_EQ(Names(Probe().EditedGame()), (std::vector<std::string>{"B", "Scene copiée 1", "Scene copiée 2", "D"}));
    ExpectEditorsOn(2);

    Choose(3);
    Command(kIdMenuDeleteScene);   // the last scene, after the current one
    ExpectEditorsOn(2);
    Choose(2);
    // Two scenes remain, so index 2 would be past the end and falls back to 1.
    Command(kIdMenuDeleteScene);   // the current and last scene: the new last one
    ExpectEditorsOn(1);
}

TEST_F(SceneListTest, DeletingTheOnlySceneShowsTheHelpText) {
    MakeFrameWithCanvas(GameWithScenes({"Seule"}));
    Edit(0);
    Choose(0);
    Command(kIdMenuDeleteScene);
    EXPECT_TRUE(Probe().EditedGame().scenes.empty());
    EXPECT_FALSE(Probe().NoSceneText()->GetLabel().empty());
    // The index is 0 even with no scene at all, so it may only be used to reach a scene once the
    // list is known not to be empty.
    ExpectEditorsOn(0);
}

// However the game loses its last scene, the help text is laid out where it is shown: whole, and
// clear of the line and the buttons under it, without the window being resized.
TEST_F(SceneListTest, HelpTextShownAgainIsLaidOutAtOnce) {
    struct Case {
        const char* how;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"new game", [this] { dialogs.answers.push_back(wxYES); Command(kIdMenuNew); }},
        {"delete", [this] { Choose(0); Command(kIdMenuDeleteScene); }},
        {"cut", [this] { Choose(0); Command(kIdMenuCutScene); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case starts from a new frame, so that the layout left by one cannot hide a missing
        // one in the next.
        MakeFrame(GameWithScenes({"Seule"}));
        guikit::Pump();
        c.act();
        guikit::Pump();
        ASSERT_TRUE(Probe().EditedGame().scenes.empty());
        const wxStaticText* hint = Probe().NoSceneText();
        ASSERT_EQ(hint->GetLabel(), ToWx("Le jeu ne contient aucune scène,\nil vous faut en ajouter une. Faites un\nclic "
                                         "droit sur \"Toutes les scènes\" et\nchoisissez \"Ajouter une scène\"."));
        const wxRect shown = hint->GetRect();
        // A label smaller than its best size would have its text cut off.
        EXPECT_GE(shown.width, hint->GetBestSize().x);
        EXPECT_GE(shown.height, hint->GetBestSize().y);
        EXPECT_TRUE(wxRect(Probe().GamePage()->GetClientSize()).Contains(shown));
        for (const wxWindow* below : {static_cast<const wxWindow*>(Probe().SceneListLine()),
                                      static_cast<const wxWindow*>(Probe().EditSceneButton())}) {
            EXPECT_FALSE(shown.Intersects(below->GetRect())) << below->GetName();
            EXPECT_LE(shown.GetBottom(), below->GetRect().GetTop()) << below->GetName();
        }
        // This comes last because it calls Layout() itself, which would put right the very
        // positions measured above.
        ExpectPageLaidOut();
    }
}

TEST_F(SceneListTest, FirstSceneAddedShowsUnderAnExpandedRoot) {
    MakeFrame();
    guikit::Pump();
    Command(kIdMenuAddScene);
    guikit::Pump();
    // A root that had no children does not open by itself when the first is added, so the new
    // scene could exist and still be out of sight.
    EXPECT_TRUE(Probe().SceneTree()->IsExpanded(Probe().SceneTree()->GetRootItem()));
    EXPECT_TRUE(Probe().SceneTree()->IsVisible(Item(0)));
    ExpectPageLaidOut();   // the emptied help text gave its room back
}

TEST_F(SceneListTest, CommandsWithoutASceneAnswerOnTheStatusLine) {
    MakeFrame(GameWithScenes({"A"}));
    struct Case {
        int id;
        const char* status;
    };
    const Case cases[] = {
        {kIdMenuDeleteScene, "Aucun objet sélectionnée"},
        {kIdMenuRenameScene, "Aucune scène sélectionnée"},
        {kIdMenuCopyScene, "La scène à copier n'a pas pu être trouvée !"},
        {kIdMenuCutScene, "La scène à couper n'a pas pu être trouvée !"},
        {kIdMenuSceneProperties, "La scène n'a pas pu être trouvée !"},
    };
    // The case with nothing chosen must come first, while the frame is new; afterwards the root
    // stays selected.
    for (bool root : {false, true}) {
        if (root) ChooseRoot();
        for (const Case& c : cases) {
            // Without this the second round would find the messages logged by the first.
            guikit::ClearLog();
            Command(c.id);
            EXPECT_TRUE(guikit::WasLogged(c.status)) << c.status << (root ? " (root)" : " (nothing chosen)");
        }
    }
    // The copy and cut commands above all failed, so there is nothing to paste and the list must
    // stay as it is.
    Command(kIdMenuPasteScene);   // silent
    EXPECT_EQ(Names(Probe().EditedGame()), std::vector<std::string>{"A"});
}

TEST_F(SceneListTest, TwoScenesOfOneNameStayApart) {
    Game game = GameWithScenes({"X", "X"});
    // The titles are the only way to tell the two scenes apart. A lookup by name would find the
    // first one each time, so the commands have to work by position.
    game.scenes[0].windowTitle = "premier";
    game.scenes[1].windowTitle = "second";
    MakeFrameWithCanvas(game);
    Choose(1);
    Command(kIdMenuCopyScene);
    EXPECT_EQ(Probe().SceneClipboard().windowTitle, "second");
    Edit(1);
    ExpectEditorsOn(1);
    Choose(1);
    Command(kIdMenuDeleteScene);
    ASSERT_EQ(Probe().EditedGame().scenes.size(), 1u);
    EXPECT_EQ(Probe().EditedGame().scenes[0].windowTitle, "premier");
}

TEST_F(SceneListTest, RenameInPlace) {
    MakeFrame(GameWithScenes({"A", "B"}));
    wxTreeCtrl* tree = Probe().SceneTree();

    // The label events are built here and handed straight to the handlers, so no edit box opens
    // and the tree's own labels do not change.
    wxTreeEvent beginRoot(wxEVT_TREE_BEGIN_LABEL_EDIT, tree, tree->GetRootItem());
    Probe().BeginRename(beginRoot);
    EXPECT_FALSE(beginRoot.IsAllowed()) << "the root keeps its label";

    wxTreeEvent begin(wxEVT_TREE_BEGIN_LABEL_EDIT, tree, Item(0));
    Probe().BeginRename(begin);
    EXPECT_TRUE(begin.IsAllowed());
    EXPECT_EQ(Probe().NameBeforeRename(), "A");

    wxTreeEvent taken(wxEVT_TREE_END_LABEL_EDIT, tree, Item(0));
    taken.SetLabel(wxS("B"));
    Probe().EndRename(taken);
    EXPECT_FALSE(taken.IsAllowed()) << "refused by veto, not by deleting the item under edit";
    EXPECT_TRUE(guikit::WasLogged("Impossible de renommer : une scène porte déjà ce nom !"));
    EXPECT_EQ(Names(Probe().EditedGame()), (std::vector<std::string>{"A", "B"}));
    // The selection is made only to be lost: the rebuild runs later, from the event loop, and its
    // dropping of the selection shows that it has happened.
    Choose(1);
    ASSERT_TRUE(guikit::PumpUntil([&] { return !Probe().SelectedItem().IsOk(); })) << "rebuilt after the event";
    EXPECT_EQ(TreeLabels(), (std::vector<std::string>{"A", "B"}));

    // "b" passes beside a scene called "B", so names are compared with regard to case. An empty
    // name is accepted as well. Each pass starts from the name the previous one left.
    for (const char* accepted : {"b", "A", "", "Scène à l'eau"}) {
        wxTreeEvent end(wxEVT_TREE_END_LABEL_EDIT, tree, Item(0));
        end.SetLabel(ToWx(accepted));
        Probe().EndRename(end);
        EXPECT_TRUE(end.IsAllowed()) << accepted;
        EXPECT_EQ(Probe().EditedGame().scenes[0].name, accepted);
    }

    wxTreeEvent cancelled(wxEVT_TREE_END_LABEL_EDIT, tree, Item(1));
    cancelled.SetLabel(wxS("Z"));
    // A cancelled edit still carries a label, so the handler has to look at this flag before it
    // uses the text.
    cancelled.SetEditCanceled(true);
    Probe().EndRename(cancelled);
    EXPECT_EQ(Probe().EditedGame().scenes[1].name, "B");
}

TEST_F(SceneListTest, ContextMenuAndSceneProperties) {
    MakeFrame(GameWithScenes({"A"}));
    wxTreeEvent menu(wxEVT_TREE_ITEM_MENU, Probe().SceneTree(), Item(0));
    frame->ProcessWindowEvent(menu);
    EXPECT_EQ(frame->contextMenus, 1);

    Choose(0);
    wxTEST_DIALOG(Command(kIdMenuSceneProperties), wxExpectDismissableModal<EditPropScene>(0));
}
