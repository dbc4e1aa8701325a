#include "editor/events/EditorEvents.h"
#include "model/Game.h"
#include "model/NeedReload.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include "GuiTestKit.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/grid.h>

#include <vector>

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

const wxString kInvite = wxString::FromUTF8("Double-cliquez pour \ncréer un nouvel évènement");

TEST_F(Sheet, FillsOnlyOnRefreshOneRowPerEventAndTheLastRow) {
    wxGrid* grid = panel->GetGrid();
    EXPECT_EQ(grid->GetColLabelValue(0), wxS("Condition(s)"));
    EXPECT_EQ(grid->GetColLabelValue(1), wxS("Action(s)"));
    EXPECT_EQ(grid->GetNumberRows(), 0);
    EXPECT_TRUE(Registered(panel, "Editeur d'evenements"));
    {
        wxClientDC dc(grid->GetGridColLabelWindow());
        dc.SetFont(grid->GetLabelFont());
        EXPECT_GE(grid->GetColSize(0), dc.GetTextExtent(wxS("Condition(s)")).x);   // labels shown whole
        EXPECT_GE(grid->GetColSize(1), dc.GetTextExtent(wxS("Action(s)")).x);
    }

    panel->RefreshEventsGrid();
    ASSERT_EQ(grid->GetNumberRows(), 6);
    EXPECT_EQ(grid->GetCellValue(0, 1), wxS("MettreX\nMettreY"));
    EXPECT_EQ(grid->GetCellValue(1, 0), wxS("Ennemis"));
    EXPECT_EQ(grid->GetCellValue(5, 0), kInvite);
    EXPECT_EQ(grid->GetCellValue(5, 1), kInvite);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 2; ++col)
            EXPECT_TRUE(grid->IsReadOnly(row, col)) << row << ' ' << col;
    const std::vector<bool> shown = {1, 1, 0, 1, 1, 1};
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(grid->GetRowSize(row) > 0, shown[row]) << row;
    EXPECT_EQ(game.scenes[0].events.size(), 5u);   // the refresh changes nothing
    EXPECT_FALSE(flags.events);

    panel->sceneIndex = 1;   // a scene without events: only the last row
    panel->RefreshEventsGrid();
    ASSERT_EQ(grid->GetNumberRows(), 1);
    EXPECT_EQ(grid->GetCellValue(0, 0), kInvite);
    for (int index : {2, 7, -1}) {   // no such scene: no row at all
        panel->sceneIndex = index;
        panel->RefreshEventsGrid();
        EXPECT_EQ(grid->GetNumberRows(), 0) << index;
    }
    panel->game = nullptr;
    panel->RefreshEventsGrid();
    EXPECT_EQ(grid->GetNumberRows(), 0);
}

TEST_F(Sheet, CommentRowsOnTheirColourClamped) {
    Event comment;
    comment.type = "Commentaire";
    comment.text1 = "Début";
    comment.text2 = "suite";
    comment.red = 300;
    comment.green = 20;
    comment.blue = 20;
    game.scenes[1].events = {comment};
    panel->sceneIndex = 1;
    panel->RefreshEventsGrid();
    wxGrid* grid = panel->GetGrid();
    EXPECT_EQ(grid->GetCellValue(0, 0), wxString::FromUTF8("Début"));
    EXPECT_EQ(grid->GetCellValue(0, 1), wxS("suite"));
    EXPECT_EQ(grid->GetCellBackgroundColour(0, 0), wxColour(255, 20, 20));
    EXPECT_EQ(grid->GetCellBackgroundColour(0, 1), wxColour(255, 20, 20));
}

TEST_F(Sheet, ColumnsTakeThePanelWidthAtTheRefresh) {
    panel->SetSize(536, 252);
    panel->RefreshEventsGrid();
    wxGrid* grid = panel->GetGrid();
    EXPECT_EQ(grid->GetColSize(0), 223);
    EXPECT_EQ(grid->GetColSize(1), 223);
    panel->SetSize(1200, 252);   // a resize waits for the next refresh
    guikit::Pump();
    EXPECT_EQ(grid->GetColSize(0), 223);
    panel->RefreshEventsGrid();
    EXPECT_EQ(grid->GetColSize(0), 500);
    EXPECT_EQ(grid->GetColSize(1), 500);
}

TEST_F(Sheet, RowsAreAsHighAsTheGridsOwnAutomaticSizingMakesThem) {
    Event empty;
    Event tall;
    tall.conditionCodes = {"a", "b", "c", "d"};
    tall.actionCodes = {"", "", "x"};
    Event comment;
    comment.type = "Commentaire";
    comment.text1 = "Une\n\nligne vide";
    comment.text2 = "fin\n";
    std::vector<Event>& events = game.scenes[0].events;
    events.insert(events.begin(), {empty, tall, comment});
    panel->RefreshEventsGrid();
    wxGrid* grid = panel->GetGrid();
    std::vector<int> fitted;
    for (int row = 0; row < grid->GetNumberRows(); ++row)
        fitted.push_back(grid->GetRowSize(row));
    grid->AutoSizeRows(false);
    for (int row = 0; row < grid->GetNumberRows(); ++row) {
        if (fitted[row] > 0) {
            EXPECT_EQ(fitted[row], grid->GetRowSize(row)) << row;
        }
    }
    EXPECT_EQ(fitted[5], 0);   // folded
}

TEST_F(Sheet, CursorOnTheRememberedCellClampedToTheSheet) {
    wxGrid* grid = panel->GetGrid();
    panel->selectedRow = 3;
    panel->selectedColumn = 1;
    panel->RefreshEventsGrid();
    EXPECT_EQ(grid->GetGridCursorRow(), 3);
    EXPECT_EQ(grid->GetGridCursorCol(), 1);

    panel->selectedRow = 5;   // the last row
    panel->RefreshEventsGrid();
    EXPECT_EQ(grid->GetGridCursorRow(), 5);

    panel->sceneIndex = 1;   // a shorter sheet: the cursor goes to its last row
    panel->RefreshEventsGrid();
    EXPECT_EQ(grid->GetGridCursorRow(), 0);
    EXPECT_EQ(grid->GetGridCursorCol(), 1);
    EXPECT_EQ(panel->selectedRow, 5);   // the remembered row itself is kept

    panel->sceneIndex = 0;
    panel->RefreshEventsGrid();
    EXPECT_EQ(grid->GetGridCursorRow(), 5);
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
