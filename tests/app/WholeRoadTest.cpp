// From nothing to an object on the scene page: a new game, two pictures, an object made of them
// through the objects pane, placed on a scene with the canvas, and drawn there.
#include "AppTestSupport.h"
#include "GuiTestKit.h"
#include "ModalHook.h"
#include "app/FrameIds.h"
#include "editor/objects/EditorImages.h"
#include "editor/objects/EditorObjet.h"
#include "editor/objects/EditorObjets.h"
#include "editor/scene/EditorScene.h"
#include "model/NeedReload.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

namespace {

using guikit::Handle;

class WholeRoadTest : public AppTest {
protected:
    void ImageBankCommand(const char* label) {
        EditorImages* bank = Probe().ImagesEditor();
        const int id = bank->GetContextMenu().FindItem(wxString::FromUTF8(label));
        ASSERT_NE(id, wxNOT_FOUND) << label;
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(bank);
        bank->ProcessWindowEvent(event);
    }
    void PaneCommand(int id) {
        EditorObjets* pane = Probe().ObjectsEditor();
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(pane);
        pane->ProcessWindowEvent(event);
    }
    void CanvasMouse(wxEventType type, int x, int y) {
        wxMouseEvent event(type);
        event.m_x = x;
        event.m_y = y;
        event.SetEventObject(&Probe().Canvas());
        Probe().Canvas().ProcessWindowEvent(event);
    }
    void CanvasKey(int code) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        event.SetEventObject(&Probe().Canvas());
        Probe().Canvas().ProcessWindowEvent(event);
    }
    std::string Picture(const char* name, sf::Color colour) {
        sf::Image image;
        image.create(24, 24, colour);
        const std::string path = TempPath(name);
        EXPECT_TRUE(image.saveToFile(path));
        return path;
    }
};

}  // namespace

TEST_F(WholeRoadTest, NewGameToAnObjectDrawnOnTheScenePage) {
    GUIKIT_REQUIRE_DISPLAY();
    MakeFrame();
    dialogs.answers.push_back(wxYES);
    Command(kIdMenuNew);
    Game& game = Probe().EditedGame();
    ASSERT_TRUE(game.scenes.empty());
    Command(kIdMenuAddScene);
    ASSERT_EQ(game.scenes.size(), 1u);

    // Two pictures through the image bank's "Ajouter une image", each named after its file.
    const sf::Color red(200, 30, 30), green(30, 160, 60);
    for (const auto& [name, colour] : {std::pair<const char*, sf::Color>{"rouge.png", red}, {"vert.png", green}}) {
        dialogs.files.push_back(wxString::FromUTF8(Picture(name, colour)));
        ImageBankCommand("Ajouter une image");
    }
    ASSERT_EQ(game.imageNames, (std::vector<std::string>{"rouge.png", "vert.png"}));
    EXPECT_TRUE(Probe().Canvas().reload->images);

    // An object through the objects pane, and its first animation through the object editor: one
    // animation added, both pictures typed into the strip's adding slot.
    PaneCommand(Probe().ObjectsEditor()->AddId());
    ASSERT_EQ(game.scenes[0].objects.size(), 1u);
    wxTreeCtrl* objects = Probe().ObjectsEditor()->GetTree();
    objects->Expand(objects->GetRootItem());
    wxTreeItemIdValue cookie;
    const wxTreeItemId item = objects->GetFirstChild(objects->GetRootItem(), cookie);
    ASSERT_TRUE(item.IsOk());
    wxTreeEvent rightClick(wxEVT_TREE_ITEM_RIGHT_CLICK, objects, item);
    objects->ProcessWindowEvent(rightClick);
    auto press = [](wxWindow* top, const char* name) {
        auto* button = dynamic_cast<wxButton*>(wxWindow::FindWindowByName(wxString::FromUTF8(name), top));
        ASSERT_NE(button, nullptr) << name;
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    };
    wxTEST_DIALOG(PaneCommand(Probe().ObjectsEditor()->PropertiesId()),
                  Handle<EditorObjet>([&press](EditorObjet* editor) {
                      press(editor, "ID_BUTTON1");   // "Ajouter une animation"
                      auto* slot = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName(wxS("EDIT_0"), editor));
                      EXPECT_NE(slot, nullptr);
                      if (slot) slot->ChangeValue(wxS("rouge.png;vert.png"));
                      press(editor, "0");   // the slot's "Ajouter"
                  }));
    ASSERT_EQ(game.scenes[0].objects[0].animations.size(), 1u);
    EXPECT_EQ(game.scenes[0].objects[0].animations[0].imageNames[0], "rouge.png;vert.png;");

    Probe().Notebook()->SetSelection(1);   // the scene page builds and shows the canvas
    EditorScene& canvas = Probe().Canvas();
    canvas.objectToInsert = game.scenes[0].objects[0].name;
    CanvasMouse(wxEVT_MOTION, 40, 50);
    CanvasKey(WXK_INSERT);
    ASSERT_EQ(game.scenes[0].positions.size(), 1u);
    EXPECT_EQ(game.scenes[0].positions[0].objectName, "Nouvel objet ");
    CanvasMouse(wxEVT_MOTION, 300, 300);   // away, so that no highlight covers it

    const unsigned long shown = canvas.FramesShown();
    ASSERT_TRUE(guikit::PumpUntil([&] { return canvas.FramesShown() > shown + 3; }, 5000));
    canvas.CaptureNextFrame();
    ASSERT_TRUE(guikit::PumpUntil([&] { return canvas.CapturedFrame().getSize().x > 0; }, 5000));
    const sf::Image& pixels = canvas.CapturedFrame();
    ASSERT_GT(pixels.getSize().x, 80u);
    EXPECT_EQ(pixels.getPixel(52, 62), red);   // the first picture, its corner at the mouse
    EXPECT_EQ(pixels.getPixel(20, 20), sf::Color(125, 125, 125));   // the scene's background
    EXPECT_FALSE(Probe().Canvas().reload->objects);   // the canvas took the pane's change
}
