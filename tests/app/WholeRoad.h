#pragma once

// The road a new user takes through the editor's own windows, step by step: a new game with one
// scene, two pictures through the image bank, an object made of them through the objects pane and
// the object editor, placed on the scene with the canvas. Each step checks what it did; after a
// failed step the test stops (ASSERT_NO_FATAL_FAILURE).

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

class WholeRoadTest : public AppTest {
protected:
    static inline const sf::Color kRed{200, 30, 30};
    static inline const sf::Color kGreen{30, 160, 60};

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
    static void Press(wxWindow* top, const char* name) {
        auto* button = dynamic_cast<wxButton*>(wxWindow::FindWindowByName(wxString::FromUTF8(name), top));
        ASSERT_NE(button, nullptr) << name;
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }

    // "Nouveau" on a fresh frame, then "Ajouter une scène".
    void NewGameWithOneScene() {
        MakeFrame();
        dialogs.answers.push_back(wxYES);
        Command(kIdMenuNew);
        Game& game = Probe().EditedGame();
        ASSERT_TRUE(game.scenes.empty());
        Command(kIdMenuAddScene);
        ASSERT_EQ(game.scenes.size(), 1u);
    }

    // Two pictures through the image bank's "Ajouter une image", each named after its file.
    void AddTwoPictures() {
        Game& game = Probe().EditedGame();
        for (const auto& [name, colour] : {std::pair<const char*, sf::Color>{"rouge.png", kRed}, {"vert.png", kGreen}}) {
            dialogs.files.push_back(wxString::FromUTF8(Picture(name, colour)));
            ImageBankCommand("Ajouter une image");
        }
        ASSERT_EQ(game.imageNames, (std::vector<std::string>{"rouge.png", "vert.png"}));
        EXPECT_TRUE(Probe().Canvas().reload->images);
    }

    // An object through the objects pane, and its first animation through the object editor: one
    // animation added, both pictures typed into the strip's adding slot.
    void MakeAnObjectOfThem() {
        Game& game = Probe().EditedGame();
        PaneCommand(Probe().ObjectsEditor()->AddId());
        ASSERT_EQ(game.scenes[0].objects.size(), 1u);
        wxTreeCtrl* objects = Probe().ObjectsEditor()->GetTree();
        objects->Expand(objects->GetRootItem());
        wxTreeItemIdValue cookie;
        const wxTreeItemId item = objects->GetFirstChild(objects->GetRootItem(), cookie);
        ASSERT_TRUE(item.IsOk());
        wxTreeEvent rightClick(wxEVT_TREE_ITEM_RIGHT_CLICK, objects, item);
        objects->ProcessWindowEvent(rightClick);
        wxTEST_DIALOG(PaneCommand(Probe().ObjectsEditor()->PropertiesId()),
                      guikit::Handle<EditorObjet>([](EditorObjet* editor) {
                          Press(editor, "ID_BUTTON1");   // "Ajouter une animation"
                          auto* slot = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName(wxS("EDIT_0"), editor));
                          EXPECT_NE(slot, nullptr);
                          if (slot) slot->ChangeValue(wxS("rouge.png;vert.png"));
                          Press(editor, "0");   // the slot's "Ajouter"
                      }));
        ASSERT_EQ(game.scenes[0].objects[0].animations.size(), 1u);
        EXPECT_EQ(game.scenes[0].objects[0].animations[0].imageNames[0], "rouge.png;vert.png;");
    }

    // The scene page's canvas inserts the object under the mouse at (x, y) with Insert.
    void PlaceTheObjectAt(int x, int y) {
        Game& game = Probe().EditedGame();
        Probe().Notebook()->SetSelection(1);   // the scene page builds and shows the canvas
        EditorScene& canvas = Probe().Canvas();
        canvas.objectToInsert = game.scenes[0].objects[0].name;
        CanvasMouse(wxEVT_MOTION, x, y);
        CanvasKey(WXK_INSERT);
        ASSERT_EQ(game.scenes[0].positions.size(), 1u);
        EXPECT_EQ(game.scenes[0].positions[0].objectName, "Nouvel objet ");
        CanvasMouse(wxEVT_MOTION, 300, 300);   // away, so that no highlight covers it
    }
};
