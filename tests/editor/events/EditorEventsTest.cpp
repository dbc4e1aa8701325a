#include "editor/events/EditorEvents.h"
#include "model/Game.h"
#include "model/NeedReload.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include "GuiTestKit.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/grid.h>

using edtest::Registered;

namespace {

struct Sheet : ::testing::Test {
    void SetUp() override {
        GUIKIT_REQUIRE_DISPLAY();
        Scene scene;
        Event e;
        e.conditionCodes = {"Toujours"};
        e.actionCodes = {"MettreX", "MettreY"};
        Event folder;
        folder.type = "Dossier";
        folder.text1 = "Ennemis";
        folder.collapsed = true;
        Event end;
        end.type = "DossierFin";
        end.text1 = "Ennemis";
        scene.events = {e, folder, e, end, e};
        game.scenes = {scene, Scene()};
        frame = new wxFrame(nullptr, wxID_ANY, wxS("events"));
        panel = new EditorEvents(frame, &game, 0, &flags);
    }
    void TearDown() override {
        if (frame)
            frame->Destroy();
        guikit::Pump();
    }
    Game game;
    needReload flags;
    wxFrame* frame = nullptr;
    EditorEvents* panel = nullptr;
};

}  // namespace

TEST_F(Sheet, FillsOnlyOnRefreshOneRowPerEvent) {
    wxGrid* grid = panel->GetGrid();
    EXPECT_EQ(grid->GetColLabelValue(0), wxS("Condition(s)"));
    EXPECT_EQ(grid->GetColLabelValue(1), wxS("Action(s)"));
    EXPECT_EQ(grid->GetNumberRows(), 0);
    EXPECT_TRUE(Registered(panel, "Editeur d'evenements"));

    panel->RefreshEventsGrid();
    ASSERT_EQ(grid->GetNumberRows(), 5);
    EXPECT_EQ(grid->GetCellValue(0, 1), wxS("MettreX\nMettreY"));
    EXPECT_EQ(grid->GetCellValue(1, 0), wxS("Ennemis"));
    EXPECT_GT(grid->GetRowSize(1), 0);
    EXPECT_EQ(grid->GetRowSize(2), 0);
    EXPECT_GT(grid->GetRowSize(3), 0);
    EXPECT_GT(grid->GetRowSize(4), 0);

    panel->sceneIndex = 1;   // a scene without events
    panel->RefreshEventsGrid();
    EXPECT_EQ(grid->GetNumberRows(), 0);
    panel->sceneIndex = 7;   // no such scene
    panel->RefreshEventsGrid();
    EXPECT_EQ(grid->GetNumberRows(), 0);
}

TEST_F(Sheet, DoubleClickOnAFolderFoldsItWithoutTheReloadFlag) {
    panel->RefreshEventsGrid();
    wxGrid* grid = panel->GetGrid();
    wxGridEvent click(grid->GetId(), wxEVT_GRID_CELL_LEFT_DCLICK, grid, 1, 0);
    grid->ProcessWindowEvent(click);
    EXPECT_FALSE(game.scenes[0].events[1].collapsed);
    ASSERT_TRUE(guikit::PumpUntil([&] { return grid->GetRowSize(2) > 0; }));
    EXPECT_FALSE(flags.events);

    wxGridEvent onEvent(grid->GetId(), wxEVT_GRID_CELL_LEFT_DCLICK, grid, 0, 0);
    grid->ProcessWindowEvent(onEvent);
    EXPECT_FALSE(game.scenes[0].events[1].collapsed);
}

TEST_F(Sheet, DeregistersWhenDestroyed) {
    const void* address = panel;
    frame->Destroy();
    frame = nullptr;
    guikit::Pump();
    EXPECT_FALSE(Registered(address, "Editeur d'evenements"));
}
