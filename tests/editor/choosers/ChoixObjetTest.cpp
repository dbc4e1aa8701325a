#include "editor/choosers/ChoixObjet.h"
#include "model/Scene.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include "GuiTestKit.h"

#include <gtest/gtest.h>
#include <wx/treectrl.h>

using edtest::Click;
using edtest::Find;

namespace {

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

std::vector<std::string> Children(wxTreeCtrl* tree) {
    std::vector<std::string> texts;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie); item.IsOk();
         item = tree->GetNextChild(tree->GetRootItem(), cookie))
        texts.push_back(tree->GetItemText(item).utf8_string());
    return texts;
}

// Selects the item as the user would; the tree emits its selection event.
void Select(wxTreeCtrl* tree, const wxTreeItemId& item) { tree->SelectItem(item); }

wxTreeItemId Child(wxTreeCtrl* tree, size_t index) {
    wxTreeItemIdValue cookie;
    wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie);
    while (index-- > 0 && item.IsOk())
        item = tree->GetNextChild(tree->GetRootItem(), cookie);
    return item;
}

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
    Scene scene = SceneWith({"Héros", "Tous les objets de la scène", "Mur"});
    ChoixObjet dialog(nullptr, &scene);
    auto* tree = Find<wxTreeCtrl>(&dialog, "ID_TREECTRL1");
    dialog.SetReturnCode(kStillOpen);

    Click(&dialog, "ID_BUTTON1");   // nothing selected
    EXPECT_EQ(dialog.GetReturnCode(), kStillOpen);
    Select(tree, Child(tree, 0));
    Select(tree, tree->GetRootItem());
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.GetReturnCode(), kStillOpen);
    Select(tree, Child(tree, 1));   // bears the root's text
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.GetReturnCode(), kStillOpen);
    EXPECT_TRUE(dialog.objectChosen.empty());

    Select(tree, Child(tree, 2));
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.GetReturnCode(), 1);
    EXPECT_EQ(dialog.objectChosen, "Mur");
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
