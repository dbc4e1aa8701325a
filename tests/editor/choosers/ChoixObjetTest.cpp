#include "editor/choosers/ChoixObjet.h"
#include "model/Scene.h"
#include "tests/editor/common/EditorTestHelpers.h"
#include "tests/editor/objects/TreeKit.h"

#include "GuiTestKit.h"

#include <gtest/gtest.h>
#include <wx/settings.h>
#include <wx/treectrl.h>

using edtest::Click;
using edtest::Find;

namespace {

using treekit::Child;
using treekit::Children;

constexpr int kStillOpen = -77;

Scene SceneWith(std::initializer_list<const char*> names) {
    Scene scene;
    for (const char* name : names) {
        Object object;
        object.name = name;
        scene.objects.push_back(object);
    }
    return scene;
}

// Selects the item as the user would; the tree emits its selection event.
void Select(wxTreeCtrl* tree, const wxTreeItemId& item) { tree->SelectItem(item); }

}  // namespace

TEST(ChoixObjet, ListsTheObjectsInOrderWithDuplicates) {
    GUIKIT_REQUIRE_DISPLAY();
    Scene scene = SceneWith({"Héros", "Mur", "Mur"});
    ChoixObjet dialog(nullptr, &scene);
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Choisir un objet");
    auto* tree = Find<wxTreeCtrl>(&dialog, "ID_TREECTRL1");
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem()).utf8_string(), "Tous les objets de la scène");
    EXPECT_EQ(Children(tree), (std::vector<std::string>{"Héros", "Mur", "Mur"}));
    EXPECT_EQ(edtest::Label(&dialog, "ID_BUTTON1"), "Choisir");
    EXPECT_EQ(edtest::Label(&dialog, "ID_BUTTON2"), "Annuler");
    EXPECT_TRUE(dialog.objectChosen.empty());
}

TEST(ChoixObjet, ChooseNeedsASelectedObjectOtherThanTheRoot) {
    GUIKIT_REQUIRE_DISPLAY();
    Scene scene = SceneWith({"Héros", "Mur"});
    ChoixObjet dialog(nullptr, &scene);
    auto* tree = Find<wxTreeCtrl>(&dialog, "ID_TREECTRL1");
    dialog.SetReturnCode(kStillOpen);

    Click(&dialog, "ID_BUTTON1");   // nothing selected
    EXPECT_EQ(dialog.GetReturnCode(), kStillOpen);
    Select(tree, Child(tree, 0));
    Select(tree, tree->GetRootItem());
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.GetReturnCode(), kStillOpen);
    EXPECT_TRUE(dialog.objectChosen.empty());

    Select(tree, Child(tree, 1));
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.GetReturnCode(), 1);
    EXPECT_EQ(dialog.objectChosen, "Mur");
}

// The root is the tree's first item, not a label: an object that bears the root's label is an
// object like any other.
TEST(ChoixObjet, AnObjectNamedLikeTheRootCanBeChosen) {
    GUIKIT_REQUIRE_DISPLAY();
    Scene scene = SceneWith({"Héros", "Tous les objets de la scène"});
    ChoixObjet dialog(nullptr, &scene);
    auto* tree = Find<wxTreeCtrl>(&dialog, "ID_TREECTRL1");
    dialog.SetReturnCode(kStillOpen);
    Select(tree, tree->GetRootItem());
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.GetReturnCode(), kStillOpen);

    Select(tree, Child(tree, 1));
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.GetReturnCode(), 1);
    EXPECT_EQ(dialog.objectChosen, "Tous les objets de la scène");
}

TEST(ChoixObjet, EmptySceneAndCancel) {
    GUIKIT_REQUIRE_DISPLAY();
    Scene scene;
    ChoixObjet dialog(nullptr, &scene);
    auto* tree = Find<wxTreeCtrl>(&dialog, "ID_TREECTRL1");
    EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem()), 0u);
    Select(tree, tree->GetRootItem());
    dialog.SetReturnCode(kStillOpen);
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.GetReturnCode(), kStillOpen);
    Click(&dialog, "ID_BUTTON2");
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_TRUE(dialog.objectChosen.empty());
    dialog.SetReturnCode(kStillOpen);
    dialog.Close();   // presses no button of ours
    EXPECT_EQ(dialog.GetReturnCode(), kStillOpen);
}

TEST(ChoixObjet, RefreshForgetsTheSelection) {
    GUIKIT_REQUIRE_DISPLAY();
    Scene scene = SceneWith({"A"});
    ChoixObjet dialog(nullptr, &scene);
    auto* tree = Find<wxTreeCtrl>(&dialog, "ID_TREECTRL1");
    Select(tree, Child(tree, 0));
    dialog.RefreshObjectsTree();   // the selected item is gone: no stale id is read
    dialog.SetReturnCode(kStillOpen);
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.GetReturnCode(), kStillOpen);
}

// The base 179-pixel tree is a minimum: the dialog grows until its title and every item, the
// root "Tous les objets de la scène" first, show whole.
TEST(ChoixObjet, TitleAndItemsShowWhole) {
    GUIKIT_REQUIRE_DISPLAY();
    const struct {
        const char* what;
        std::vector<const char*> names;
    } cases[] = {
        {"no object", {}},
        {"short names", {"A", "Mur"}},
        {"a long name", {"A", "Un objet au nom bien plus long que la racine de l'arbre"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        for (const char* name : c.names) {
            Object object;
            object.name = name;
            scene.objects.push_back(object);
        }
        ChoixObjet dialog(nullptr, &scene);
        dialog.Show();
        guikit::Pump();
        auto* tree = Find<wxTreeCtrl>(&dialog, "ID_TREECTRL1");
        const int shownWidth = tree->GetClientSize().x;
        std::vector<wxTreeItemId> items{tree->GetRootItem()};
        for (size_t i = 0; i < c.names.size(); ++i) items.push_back(Child(tree, i));
        for (const wxTreeItemId& item : items) {
            wxRect text;
            ASSERT_TRUE(tree->GetBoundingRect(item, text, true));
            EXPECT_LE(text.GetRight(), shownWidth) << tree->GetItemText(item);
        }
        EXPECT_GE(tree->GetSize().x, dialog.FromDIP(179));
        EXPECT_GE(tree->GetSize().y, dialog.FromDIP(170));

        // The window manager draws the title, often in bold, beside the icon and three buttons,
        // with their spacing: about six times the height of a line of the title.
        const wxFont bold = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold();
        wxSize title;
        dialog.GetTextExtent(dialog.GetTitle(), &title.x, &title.y, nullptr, nullptr, &bold);
        EXPECT_GE(dialog.GetSize().x, title.x + 6 * title.y);
        EXPECT_GE(dialog.GetMinSize().x, title.x + 6 * title.y) << "the least size keeps it";
        dialog.Hide();
    }
}
