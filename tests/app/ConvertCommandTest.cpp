// "Convertir un jeu TQX 3.1.60" from the main window: the dialog opens on the frame's game, and the
// frame shows what the conversion added once it has closed.

#include "AppTestSupport.h"
#include "GuiTestKit.h"
#include "ModalHook.h"
#include "app/FrameIds.h"
#include "editor/dialogs/ConvertTQX.h"
#include "editor/objects/EditorImages.h"
#include "editor/scene/EditorScene.h"
#include "runtime/GameIG.h"
#include "textconv/TextConvert.h"

#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::string kFixtures = ORVELLA_TEST_DATA "/tqx/";

std::vector<std::string> Children(wxTreeCtrl* tree) {
    std::vector<std::string> labels;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie); item.IsOk();
         item = tree->GetNextChild(tree->GetRootItem(), cookie))
        labels.push_back(ToModel(tree->GetItemText(item)));
    return labels;
}

// Chooses the file, launches the conversion and closes, as a user would.
guikit::Handle<ConvertTQX> ConvertAndClose() {
    return guikit::Handle<ConvertTQX>([](ConvertTQX* dialog) {
        edtest::Click(dialog, "ID_BUTTON1");
        edtest::Click(dialog, "ID_BUTTON2");
        edtest::Click(dialog, "ID_BUTTON4");
    });
}

}  // namespace

class ConvertCommandTest : public AppTest {};

TEST_F(ConvertCommandTest, ConvertedMenuShowsInEveryPane) {
    MakeFrame(GameWithScenes({"Scene1"}));
    Probe().Canvas();   // the preview exists, so its images must be reloaded too
    ASSERT_TRUE(frame->GetMenuBar()->FindItem(kIdMenuConvertTQX));
    EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(kIdMenuConvertTQX));

    dialogs.files.push_back(wxString::FromUTF8(kFixtures + "full.tqx"));
    guikit::ClearLog();
    wxTEST_DIALOG(Command(kIdMenuConvertTQX), ConvertAndClose());
    EXPECT_TRUE(guikit::Logged().empty());

    EXPECT_EQ(ToModel(Probe().GameNameText()->GetLabel()), "La Quête d'Ambre");
    wxTreeCtrl* scenes = Probe().SceneTree();
    EXPECT_EQ(Children(scenes), (std::vector<std::string>{"Scene1", "Menu"}));
    const std::vector<std::string> images = Children(Probe().ImagesEditor()->GetTree());
    for (const char* name : {"MMButton", "Button", "Box", "ButtonSave", "FondMM"})
        EXPECT_NE(std::find(images.begin(), images.end(), name), images.end()) << name;
    EXPECT_TRUE(Probe().HasUnsavedChanges());

    // The preview found the TQX game's pictures, though the editor does not run from its folder.
    const GameIG& preview = *Probe().Canvas().previewGame;
    ASSERT_EQ(preview.images.size(), 5u);
    EXPECT_EQ(preview.images[4]->pixels.getSize(), sf::Vector2u(640, 480));   // "FondMM"
    EXPECT_EQ(preview.images[0]->pixels.getSize(), sf::Vector2u(160, 40));    // "MMButton"
}

TEST_F(ConvertCommandTest, RefusedConversionLeavesTheFrameAsItWas) {
    MakeFrame(GameWithScenes({"Scene1"}));
    dialogs.files.push_back(wxString::FromUTF8(kFixtures + "portable.tqx"));
    guikit::ClearLog();
    wxTEST_DIALOG(Command(kIdMenuConvertTQX), ConvertAndClose());
    EXPECT_TRUE(guikit::WasLogged(
        "Le jeu est en version portable. Ouvrez le d'abord avec Tessaquill et ré-enregistrez le normalement."));
    EXPECT_EQ(Children(Probe().SceneTree()), std::vector<std::string>{"Scene1"});
    EXPECT_TRUE(Children(Probe().ImagesEditor()->GetTree()).empty());
    EXPECT_EQ(ToModel(Probe().GameNameText()->GetLabel()), "");
    EXPECT_FALSE(Probe().HasUnsavedChanges());
}
