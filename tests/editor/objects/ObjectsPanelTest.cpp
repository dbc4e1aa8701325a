/*
 * Drives the panel that lists a scene's objects in a tree and checks that the tree, the scene, the
 * log and the reload flags agree after a command. The fixture puts the panel in a real frame over
 * its own game, and the tests send it menu commands, button clicks, right clicks and label edits.
 * A right click, a selection or a successful search sets the item that later commands act on, so
 * it has to come first. Deleting that item or rebuilding the tree forgets it, and a command sent
 * afterwards must leave the scene alone.
 */
#include "editor/objects/EditorObjets.h"
#include "model/Game.h"
#include "model/NeedReload.h"
#include "tests/editor/common/EditorTestHelpers.h"
#include "tests/editor/objects/TreeKit.h"

#include "GuiTestKit.h"
#include "ModalHook.h"

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <functional>
#include <string>
#include <vector>

using edtest::FakeDialogs;
using edtest::Click;
using edtest::Find;

namespace {

using treekit::Children;
using treekit::LoggedAt;

// Some tests also give this text to an ordinary object, to see which commands tell it from the
// root and which do not.
const char kRoot[] = "Tous les objets de la scène";
const char kNoScene[] = "Le jeu ne contient aucune scène.\nAjoutez des scènes avant de pouvoir les éditer";
const char kBadScene[] = "La scène à modifier n'existe pas !";

// The names keep the scene's order and its duplicates, so one comparison covers content, order and
// count.
std::vector<std::string> Names(const Scene& scene) {
    std::vector<std::string> names;
    for (const Object& object : scene.objects)
        names.push_back(object.name);
    return names;
}

// The objects get a name and nothing else, and equal names are kept as separate objects. The scene
// has no placed instance.
Scene SceneWith(const std::vector<std::string>& names) {
    Scene scene;
    for (const std::string& name : names) {
        Object object;
        object.name = name;
        scene.objects.push_back(object);
    }
    return scene;
}

struct ObjectsPanel : ::testing::Test {
    void SetUp() override {
        GUIKIT_REQUIRE_DISPLAY();
        frame = new wxFrame(nullptr, wxID_ANY, wxS("objets"));
        guikit::ClearLog();
    }
    void TearDown() override {
        // The frame is still null if SetUp stopped before creating it. It is destroyed rather than
        // deleted, and wxWidgets puts off the real deletion of a top-level window, so the events
        // are pumped afterwards.
        if (frame)
            frame->Destroy();
        guikit::Pump();
    }
    // One scene of `names` where one instance of `placed` stands, shown with its root opened.
    void MakePanelOnPlaced(const std::vector<std::string>& names, const char* placed) {
        Scene scene = SceneWith(names);
        Position position;
        // A placed instance refers to its object by name, not by pointer or index. This is why
        // renaming and deleting are checked against the positions too.
        position.objectName = placed;
        scene.positions = {position};
        // The scene is copied into the game before the panel is built, because the panel fills its
        // tree from it.
        game.scenes = {scene};
        MakePanel();
        tree->Expand(tree->GetRootItem());
    }
    // Each call replaces the panel and tree pointers but leaves the previous panel in the frame. A
    // test that loops over cases must destroy its panel at the end of each turn.
    EditorObjets* MakePanel(int index = 0) {
        panel = new EditorObjets(frame, &game, index, &flags);
        tree = panel->GetTree();
        frame->Show();
        guikit::Pump();
        return panel;
    }
    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(panel);
        panel->ProcessWindowEvent(event);
    }
    // Returns the first child with this label, so with duplicates it means the upper one. A
    // missing label fails the test and gives an invalid item.
    wxTreeItemId Child(const char* label) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie); item.IsOk();
             item = tree->GetNextChild(tree->GetRootItem(), cookie))
            if (tree->GetItemText(item) == wxString::FromUTF8(label))
                return item;
        ADD_FAILURE() << "no item " << label;
        return {};
    }
    // A right click on the item, as before the context menu opens.
    void RightClick(const wxTreeItemId& item) {
        wxTreeEvent event(wxEVT_TREE_ITEM_RIGHT_CLICK, tree, item);
        tree->ProcessWindowEvent(event);
    }
    // Sends the end of an in-place edit; returns whether the tree may keep the text.
    bool EndEdit(const wxTreeItemId& item, const char* text, bool cancelled = false) {
        // The start of the edit is sent first, in the order a real tree would use, so the panel
        // sees a complete edit.
        wxTreeEvent begin(wxEVT_TREE_BEGIN_LABEL_EDIT, tree, item);
        tree->ProcessWindowEvent(begin);
        wxTreeEvent end(wxEVT_TREE_END_LABEL_EDIT, tree, item);
        end.SetLabel(wxString::FromUTF8(text));
        end.SetEditCanceled(cancelled);
        tree->ProcessWindowEvent(end);
        // A refusal shows as a vetoed event. Hand-made events open no editor, so the tree does not
        // write the text back by itself; the test of a refused rename uses the real editor for
        // that reason.
        return end.IsAllowed();
    }

    Game game;
    needReload flags;
    wxFrame* frame = nullptr;
    // The panel is a child of the frame, which deletes it, so the fixture does not. The tree in
    // turn is the one the panel hands out.
    EditorObjets* panel = nullptr;
    wxTreeCtrl* tree = nullptr;
};

}  // namespace

TEST_F(ObjectsPanel, BuildsTreeButtonsAndMenuWithRootCollapsedAndNothingSelected) {
    game.scenes = {SceneWith({"A", "B"})};
    MakePanel();
    EXPECT_EQ(Find<wxTreeCtrl>(frame, "ID_TREECTRL2"), tree);
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem()).utf8_string(), kRoot);
    EXPECT_EQ(Children(tree), (std::vector<std::string>{"A", "B"}));
    for (const char* name : {"ID_BITMAPBUTTON1", "ID_BITMAPBUTTON2", "ID_BITMAPBUTTON3"})
        EXPECT_NE(Find<wxBitmapButton>(frame, name), nullptr);
    guikit::Pump();   // the tree would select its root at idle time
    EXPECT_FALSE(tree->IsExpanded(tree->GetRootItem()));
    EXPECT_FALSE(tree->GetSelection().IsOk());
    // A rebuild creates the items anew, so the collapsed root and the empty selection have to be
    // established a second time.
    panel->RefreshObjectsTree();
    guikit::Pump();
    EXPECT_FALSE(tree->IsExpanded(tree->GetRootItem()));
    EXPECT_FALSE(tree->GetSelection().IsOk());

    std::vector<std::string> menu;
    // Separators are written as "-", so one comparison checks the labels, their order and the
    // grouping.
    for (const wxMenuItem* item : panel->GetContextMenu().GetMenuItems())
        menu.push_back(item->IsSeparator() ? "-" : item->GetItemLabelText().utf8_string());
    EXPECT_EQ(menu, (std::vector<std::string>{"Modifier le nom de l'objet", "Modifier les propriétés de l'objet", "-",
                                              "Ajouter un objet", "Supprimer l'objet"}));
    // The text after the check is evaluated only if the check fails, so front() is not called on
    // an empty log.
    EXPECT_TRUE(guikit::Logged().empty()) << guikit::Logged().front().text;   // every picture loaded
}

TEST_F(ObjectsPanel, WithoutAValidSceneCommandsWarnAndChangeNothing) {
    struct Case {
        const char* what;
        int scenes;
        int index;
        const char* warning;
    };
    const Case cases[] = {
        {"no scene", 0, 0, kNoScene},
        {"index past the end", 1, 1, kBadScene},
        {"negative index", 1, -1, kBadScene},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game = Game();
        // With a count of 0 the game has no scene at all; with 1 it has a single scene, at index
        // 0, which makes both 1 and -1 invalid.
        game.scenes.assign(c.scenes, SceneWith({"A"}));
        flags = needReload();
        MakePanel(c.index);
        EXPECT_TRUE(Children(tree).empty());
        FakeDialogs dialogs;
        // One answer is ready for the search prompt. If the prompt opened in spite of the warning,
        // it would use the answer up, and the count checked below would drop to zero.
        dialogs.texts = {wxS("A")};
        RightClick(tree->GetRootItem());
        for (int id : {panel->AddId(), panel->DeleteId(), panel->PropertiesId()}) {
            guikit::ClearLog();
            Command(id);
            EXPECT_TRUE(LoggedAt(wxLOG_Warning, c.warning)) << id;
            EXPECT_EQ(guikit::Logged().size(), 1u);
        }
        guikit::ClearLog();
        Click(frame, "ID_BITMAPBUTTON2");
        EXPECT_TRUE(LoggedAt(wxLOG_Warning, c.warning));
        EXPECT_EQ(dialogs.texts.size(), 1u);   // no prompt after the warning
        guikit::ClearLog();
        // Renaming looks for a chosen item first, so it reports the missing selection in the
        // status bar instead of warning about the scene.
        Command(panel->RenameId());
        EXPECT_TRUE(LoggedAt(wxLOG_Status, "Aucun objet sélectionné"));

        // An edit ended on a child item while the scene is gone changes nothing.
        const wxTreeItemId stray = tree->AppendItem(tree->GetRootItem(), wxS("A"));
        EXPECT_TRUE(EndEdit(stray, "Z"));
        for (const Scene& scene : game.scenes)
            EXPECT_EQ(Names(scene), (std::vector<std::string>{"A"}));
        EXPECT_FALSE(flags.objects);
        // The old panel must go before the next case, or a search by window name in the shared
        // frame could find its button instead of the new one.
        panel->Destroy();
    }
}

TEST_F(ObjectsPanel, AddTakesTheFirstFreeNumberedName) {
    // The first name tried has no number but keeps its trailing blank; then come 1, 2 and so on.
    // With "Nouvel objet " and "Nouvel objet 2" taken, the free name is "Nouvel objet 1", and it
    // goes to the end of the list, not into the gap.
    struct Case {
        std::vector<std::string> before;
        int adds;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {{}, 3, {"Nouvel objet ", "Nouvel objet 1", "Nouvel objet 2"}},
        {{"Nouvel objet ", "Nouvel objet 2"}, 1, {"Nouvel objet ", "Nouvel objet 2", "Nouvel objet 1"}},
        {{"nouvel objet "}, 1, {"nouvel objet ", "Nouvel objet "}},   // letter case counts
    };
    for (const Case& c : cases) {
        // The panel is opened on scene 1 and scene 0 stays empty, so an object added to the wrong
        // scene would be noticed.
        game.scenes = {Scene(), SceneWith(c.before)};
        flags = needReload();
        MakePanel(1);
        guikit::ClearLog();
        for (int i = 0; i < c.adds; ++i)
            Command(panel->AddId());
        EXPECT_EQ(Names(game.scenes[1]), c.after);
        EXPECT_EQ(Children(tree), c.after);
        EXPECT_TRUE(game.scenes[0].objects.empty());
        EXPECT_TRUE(flags.objects);
        EXPECT_FALSE(flags.images || flags.events);
        EXPECT_TRUE(LoggedAt(wxLOG_Status, "L'objet a été correctement ajouté"));
        EXPECT_TRUE(game.scenes[1].objects.back().animations.empty());
        EXPECT_TRUE(game.scenes[1].positions.empty());
        // The added object is not selected, so the user has to choose it before another command
        // can act on it.
        EXPECT_FALSE(tree->GetSelection().IsOk());
        panel->Destroy();
    }
}

TEST_F(ObjectsPanel, RenameThroughTheTreesOwnEdit) {
    // The third object has the same label as the root, and an instance of "A" is placed so that
    // the effect of a rename on it can be seen.
    MakePanelOnPlaced({"A", "B", kRoot}, "A");

    // The root and an object named like it cannot be edited.
    for (const wxTreeItemId& item : {tree->GetRootItem(), Child(kRoot)}) {
        wxTreeEvent begin(wxEVT_TREE_BEGIN_LABEL_EDIT, tree, item);
        tree->ProcessWindowEvent(begin);
        EXPECT_FALSE(begin.IsAllowed());
    }
    // The refusal depends on the label: the rename command treats this object like the root, as if
    // nothing were chosen.
    RightClick(Child(kRoot));
    Command(panel->RenameId());
    EXPECT_TRUE(LoggedAt(wxLOG_Status, "Aucun objet sélectionné"));

    EXPECT_TRUE(EndEdit(Child("A"), "C", true));   // cancelled
    EXPECT_EQ(Names(game.scenes[0]), (std::vector<std::string>{"A", "B", kRoot}));
    EXPECT_FALSE(flags.objects);

    guikit::ClearLog();
    // An object does not clash with its own name. The edit is accepted without a message and still
    // sets the flag, although no name changes.
    EXPECT_TRUE(EndEdit(Child("A"), "A"));   // unchanged: no refusal
    EXPECT_TRUE(guikit::Logged().empty());
    EXPECT_TRUE(flags.objects);

    // The flag is lowered before each step, so that a value left by the previous edit cannot
    // satisfy the check.
    flags.objects = false;
    EXPECT_TRUE(EndEdit(Child("A"), "a b"));
    EXPECT_EQ(Names(game.scenes[0]), (std::vector<std::string>{"a b", "B", kRoot}));
    // Renaming changes the object alone. The placed instance keeps the name "A", which no object
    // of the scene has any more.
    EXPECT_EQ(game.scenes[0].positions[0].objectName, "A");
    EXPECT_TRUE(flags.objects);

    flags.objects = false;
    EXPECT_TRUE(EndEdit(Child("B"), ""));   // the empty name is accepted
    EXPECT_EQ(Names(game.scenes[0]), (std::vector<std::string>{"a b", "", kRoot}));
    EXPECT_TRUE(flags.objects);
}

TEST_F(ObjectsPanel, RenameOntoAnotherObjectsNameIsRefusedAndTheTreeRebuiltAfterTheEdit) {
    game.scenes = {SceneWith({"A", "B"})};
    MakePanel();
    tree->Expand(tree->GetRootItem());
    // Selecting the item is enough for the rename command to take it, with no right click before.
    tree->SelectItem(Child("B"));
    Command(panel->RenameId());   // the tree's real editor, so that it writes back after the handler
    auto* field = tree->GetEditControl();
    ASSERT_NE(field, nullptr);
    field->SetValue(wxS("A"));
    // The false argument ends the edit as accepted, so the typed "A" is submitted and the panel
    // has to refuse it.
    tree->EndEditLabel(Child("B"), false);
    EXPECT_TRUE(LoggedAt(wxLOG_Warning, "Impossible de renommer l'objet : un autre objet porte déjà ce nom."));
    // The rebuild waits until the tree has finished its edit, so the events must be processed
    // before the labels are compared.
    guikit::Pump();
    EXPECT_EQ(Names(game.scenes[0]), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Children(tree), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(flags.objects);

    // The rebuild forgot the remembered item: the commands act as with none.
    guikit::ClearLog();
    Command(panel->DeleteId());
    EXPECT_TRUE(LoggedAt(wxLOG_Status, "Aucun objet sélectionnée"));
    EXPECT_EQ(Names(game.scenes[0]), (std::vector<std::string>{"A", "B"}));
}

TEST_F(ObjectsPanel, DeleteRemovesTheRememberedObjectOnly) {
    // "B" appears twice and has a placed instance, so the test can tell a deletion of one object
    // from a deletion by name.
    MakePanelOnPlaced({"A", "B", "C", "B"}, "B");

    RightClick(tree->GetRootItem());
    Command(panel->DeleteId());
    EXPECT_TRUE(LoggedAt(wxLOG_Status, "Aucun objet sélectionnée"));
    EXPECT_FALSE(flags.objects);

    RightClick(Child("B"));
    Command(panel->DeleteId());
    // Only the chosen "B", the upper one, is gone; the one after "C" stays. The placed instance
    // also stays in the scene.
    EXPECT_EQ(Names(game.scenes[0]), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(Children(tree), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(game.scenes[0].positions.size(), 1u);
    EXPECT_TRUE(flags.objects);

    // The deleted item is forgotten: a second delete does not reach it.
    guikit::ClearLog();
    Command(panel->DeleteId());
    EXPECT_TRUE(LoggedAt(wxLOG_Status, "Aucun objet sélectionnée"));
    EXPECT_EQ(Names(game.scenes[0]), (std::vector<std::string>{"A", "C", "B"}));

    // So is an item of a rebuilt tree.
    RightClick(Child("A"));
    panel->RefreshObjectsTree();
    guikit::ClearLog();
    Command(panel->DeleteId());
    EXPECT_TRUE(LoggedAt(wxLOG_Status, "Aucun objet sélectionnée"));
    EXPECT_EQ(Names(game.scenes[0]), (std::vector<std::string>{"A", "C", "B"}));
}

TEST_F(ObjectsPanel, SearchSelectsTheFirstExactMatch) {
    game.scenes = {SceneWith({"Héros", "Mur", "Mur"})};
    MakePanel();
    FakeDialogs dialogs;
    struct Case {
        const char* typed;   // "" also stands for a cancelled prompt
        const char* message;
        int selected;        // child index, -1 for none
    };
    // The match is exact: "héros" fails on the letter case and "Mur " on the trailing blank. "Mur"
    // is there twice, at indexes 1 and 2, and the first is taken.
    const Case cases[] = {
        {"", nullptr, -1},
        {"héros", "Aucun objet de ce nom trouvé !", -1},
        {"Mur ", "Aucun objet de ce nom trouvé !", -1},
        {"Mur", nullptr, 1},
        {"Héros", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        guikit::ClearLog();
        dialogs.texts = {wxString::FromUTF8(c.typed)};
        Click(frame, "ID_BITMAPBUTTON2");
        // An empty queue proves that the prompt was opened and took its answer, which also covers
        // the case that logs nothing.
        EXPECT_TRUE(dialogs.texts.empty());
        if (c.message)
            EXPECT_TRUE(LoggedAt(wxLOG_Message, c.message));
        else
            EXPECT_TRUE(guikit::Logged().empty());
        if (c.selected < 0)
            continue;
        EXPECT_EQ(tree->GetSelection(), treekit::Child(tree, c.selected));
    }
    // The found item is the remembered one: delete acts on it.
    Command(panel->DeleteId());
    EXPECT_EQ(Names(game.scenes[0]), (std::vector<std::string>{"Mur", "Mur"}));
    EXPECT_FALSE(flags.images || flags.events);
}

TEST_F(ObjectsPanel, PropertiesWithoutAnObjectWarns) {
    game.scenes = {SceneWith({"A", kRoot})};
    MakePanel();
    Command(panel->PropertiesId());   // nothing remembered
    EXPECT_TRUE(LoggedAt(wxLOG_Warning, "L'objet à éditer n'a pas été trouvé."));
    guikit::ClearLog();
    RightClick(Child("A"));
    // The object is looked up in the scene by the item's label. After this change no object is
    // called "A", so the command warns instead of opening another object.
    game.scenes[0].objects[0].name = "Z";   // the tree is out of date with the scene
    Command(panel->PropertiesId());
    EXPECT_TRUE(LoggedAt(wxLOG_Warning, "L'objet à éditer n'a pas été trouvé."));
    EXPECT_FALSE(flags.objects);
}

namespace {

// Presses "Ajouter une animation" in the object editor, then closes it.
class AddAnimationAndClose : public wxExpectModalBase<wxDialog, AddAnimationAndClose> {
protected:
    // Called instead of waiting for a user when the dialog is about to be shown modally. The value
    // returned becomes the result of the modal call.
    int OnInvoked(wxDialog* dialog) const override {
        EXPECT_EQ(dialog->GetTitle().utf8_string(), "Editer l'objet");
        // The search goes depth first through the child windows and compares labels. It is held in
        // a std::function because a lambda cannot otherwise call itself by name.
        std::function<wxWindow*(wxWindow*)> find = [&](wxWindow* w) -> wxWindow* {
            if (dynamic_cast<wxButton*>(w) && w->GetLabel() == wxString::FromUTF8("Ajouter une animation"))
                return w;
            for (wxWindow* child : w->GetChildren())
                if (wxWindow* found = find(child))
                    return found;
            return nullptr;
        };
        wxWindow* button = find(dialog);
        EXPECT_NE(button, nullptr);
        // A failed EXPECT does not leave the function, so the pointer is tested again before it is
        // used.
        if (button) {
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->ProcessWindowEvent(click);
        }
        return wxID_CANCEL;
    }
};

}  // namespace

TEST_F(ObjectsPanel, PropertiesOpensTheObjectEditorOnThatObjectAndSetsTheFlag) {
    // Two objects are called "A", so the test can check which one is edited; between them stands
    // one named like the root.
    game.scenes = {SceneWith({"A", kRoot, "A"})};
    MakePanel();
    tree->Expand(tree->GetRootItem());
    RightClick(Child("A"));
    wxTEST_DIALOG(Command(panel->PropertiesId()), AddAnimationAndClose());
    EXPECT_EQ(game.scenes[0].objects[0].animations.size(), 1u);   // edited in place, the first "A"
    EXPECT_TRUE(game.scenes[0].objects[2].animations.empty());
    EXPECT_TRUE(flags.objects);
    EXPECT_FALSE(flags.images || flags.events);

    // Closing without a change still sets the flag; an object named like the root is found.
    flags.objects = false;
    RightClick(Child(kRoot));
    wxTEST_DIALOG(Command(panel->PropertiesId()), wxExpectDismissableModal<wxDialog>(wxID_CANCEL));
    EXPECT_TRUE(flags.objects);
    // The tree shows names only, and these are unchanged, so the labels must be exactly as before
    // the two visits.
    EXPECT_EQ(Children(tree), (std::vector<std::string>{"A", kRoot, "A"}));   // no rebuild
}
