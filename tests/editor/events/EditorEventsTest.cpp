/*
 * Puts the events sheet through the clicks, keys and commands a user would give it, and checks the
 * scene's event list, the grid's rows and the needReload flag. The Sheet fixture holds a game and
 * an EditorEvents panel on its first scene; Rows builds an event list from short letter codes and
 * Codes reads one back. After changing the list directly, a test must call RefreshEventsGrid
 * before it looks at the grid. Choose right-clicks a row before sending a menu command, since
 * commands act on the remembered row, and wxTEST_DIALOG callbacks answer the dialogs.
 */
#include "catalogue/TranslateCondition.h"
#include "editor/choosers/ChoixCondition.h"
#include "editor/events/ChoixTemplateEvent.h"
#include "editor/events/DossierRenderer.h"
#include "editor/events/EditActions.h"
#include "editor/events/EditCommentaire.h"
#include "editor/events/EditConditions.h"
#include "editor/events/EditDossier.h"
#include "editor/events/EditorEvents.h"
#include "editor/events/wxGridImageRenderer.h"
#include "model/Game.h"
#include "model/NeedReload.h"
#include "selftest/Test.h"
#include "selftest/TestList.h"
#include "tests/editor/choosers/ChooserFixture.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include "GuiTestKit.h"
#include "ModalHook.h"

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/statline.h>

#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

using edtest::Registered;
using guikit::Handle;

namespace {

// Text of both cells of the extra last row. The space before the line break belongs to it, as the
// comparison is exact.
const char kInvite[] = "Double-cliquez pour \ncréer un nouvel évènement";

// One row per letter code: E<name> an ordinary event (its name is its key), D<name>/d<name> a
// collapsed/open folder, F<name> an end row, C<name> a comment.
Event Row(const std::string& code) {
    Event e;
    const std::string name = code.substr(1);
    switch (code[0]) {
    case 'D': e.type = "Dossier"; e.collapsed = true; e.text1 = name; break;
    case 'd': e.type = "Dossier"; e.text1 = name; break;
    case 'F': e.type = "DossierFin"; e.text1 = name; break;
    case 'C': e.type = "Commentaire"; e.text1 = name; e.text2 = "suite"; break;
    default:
        // One condition and one action, with every parallel list filled to length one. Both take
        // the name as parameter, so a row can be recognised by either cell.
        e.conditionCodes = {"KeyPressed"};
        e.conditionParameters = {{name}};
        e.conditionLocal = {true};
        e.conditionInverse = {false};
        e.actionCodes = {"Delete"};
        e.actionParameters = {{name}};
        e.actionLocal = {true};
    }
    return e;
}

// The order is kept, so position i in the codes is row i of the grid.
std::vector<Event> Rows(const std::vector<std::string>& codes) {
    std::vector<Event> events;
    for (const std::string& code : codes)
        events.push_back(Row(code));
    return events;
}

// The letter code a row reads back as (folding state aside).
std::vector<std::string> Codes(const std::vector<Event>& events) {
    // An event without conditions reads back as a bare "E". Otherwise the first condition needs at
    // least one parameter, so this does not suit a list holding a "Toujours" event.
    std::vector<std::string> codes;
    for (const Event& e : events) {
        if (e.type == "Dossier")
            codes.push_back("D" + e.text1);
        else if (e.type == "DossierFin")
            codes.push_back("F" + e.text1);
        else if (e.type == "Commentaire")
            codes.push_back("C" + e.text1);
        else
            codes.push_back("E" + (e.conditionParameters.empty() ? std::string() : e.conditionParameters[0][0]));
    }
    return codes;
}

// The panel is given the addresses of the game and the flags, so TearDown destroys the window
// while both members still exist.
class Sheet : public ChooserFixture {
protected:
    void SetUp() override {
        ChooserFixture::SetUp();
        // The base may skip the test during its own set-up. The frame then stays null, which
        // TearDown checks for.
        if (IsSkipped())
            return;
        // copy_file fails if the target already exists, so this relies on a working directory that
        // holds no template.txt yet.
        std::filesystem::copy_file(std::filesystem::path(m_stage) / "template.txt", "template.txt");
        game.scenes.resize(2);
        // Row 1 is a collapsed folder: it hides row 2, while its end at row 3 stays visible. The
        // panel is not refreshed here, so a test starts with an empty grid.
        game.scenes[0].events = Rows({"Ea", "Db", "Ec", "Fb", "Ed"});
        frame = new wxFrame(nullptr, wxID_ANY, wxS("events"));
        panel = new EditorEvents(frame, &game, 0, &flags);
        // A real popup menu would wait for a user; this replacement just notes which menu was
        // asked for.
        panel->showContextMenu = [this](wxMenu& menu) { shownMenus.push_back(&menu); };
    }
    void TearDown() override {
        // Null when the set-up was skipped or when a test has already destroyed the frame.
        if (frame)
            frame->Destroy();
        // Destroying a frame is put off until the event loop is idle, so the loop has to run here
        // before the base removes what the window may still use.
        guikit::Pump();
        ChooserFixture::TearDown();
    }

    std::vector<Event>& Events() { return game.scenes[0].events; }
    wxGrid* Grid() { return panel->GetGrid(); }
    void Use(const std::vector<std::string>& codes) {
        Events() = Rows(codes);
        panel->RefreshEventsGrid();
    }
    void RightClick(int row, int col = 0) {
        // The row and column are carried by the event itself, so no mouse position matters. The
        // grid gets it first, and as a command event it goes on up to the panel.
        wxGridEvent click(Grid()->GetId(), wxEVT_GRID_CELL_RIGHT_CLICK, Grid(), row, col);
        Grid()->ProcessWindowEvent(click);
    }
    void DoubleClick(int row, int col) {
        wxGridEvent click(Grid()->GetId(), wxEVT_GRID_CELL_LEFT_DCLICK, Grid(), row, col);
        Grid()->ProcessWindowEvent(click);
    }
    // The command of the context menu opened on `row`.
    void Choose(int row, int id) {
        // The right click comes first because it sets selectedRow, on which the command then acts,
        // and adapts the menu's items to the kind of row.
        RightClick(row);
        // Sent straight to the panel, without the menu: wxWidgets does not look at the item's
        // enabled state on this path.
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(panel);
        panel->ProcessWindowEvent(command);
    }
    // What a cell is drawn by: "text", "image" or the folder renderer's kind; `collapsed` is the
    // renderer's fold flag.
    std::string Drawer(int row, int col, bool* collapsed = nullptr) {
        // GetCellRenderer hands back a counted reference, which this pointer releases at the end
        // of the call.
        const wxGridCellRendererPtr renderer(Grid()->GetCellRenderer(row, col));
        bool folded = false;
        std::string kind = "text";
        if (auto* folder = dynamic_cast<DossierRenderer*>(renderer.get())) {
            kind = folder->kind;
            folded = folder->collapsed;
        } else if (auto* image = dynamic_cast<wxGridImageRenderer*>(renderer.get())) {
            // Every call on an ordinary row also checks that column 0 draws conditions and column
            // 1 actions.
            EXPECT_EQ(image->conditions, col == 0);
            kind = "image";
            folded = image->collapsed;
        }
        if (collapsed)
            *collapsed = folded;
        return kind;
    }
    // A row of height 0 is a hidden row. The result has one entry more than there are events, for
    // the inviting last row.
    std::vector<bool> Shown() {
        std::vector<bool> shown;
        for (int row = 0; row < Grid()->GetNumberRows(); ++row)
            shown.push_back(Grid()->GetRowSize(row) > 0);
        return shown;
    }
    // The level counts as well as the whole text: the same words logged as an error or a warning
    // do not match.
    bool StatusSaid(const std::string& text) {
        for (const guikit::LogRecord& record : guikit::Logged())
            if (record.level == wxLOG_Status && record.text == text)
                return true;
        return false;
    }

    Game game;
    needReload flags;
    wxFrame* frame = nullptr;
    EditorEvents* panel = nullptr;
    std::vector<wxMenu*> shownMenus;
};

// Labels of a menu's items in order, "-" for a separator, ">" before a sub-menu's label.
std::vector<std::string> MenuLabels(wxMenu& menu) {
    std::vector<std::string> labels;
    // An item's label keeps its shortcut after a tab, which is why the expected delete label ends
    // in "\tCtrl-DEL".
    for (wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator())
            labels.push_back("-");
        else
            labels.push_back((item->IsSubMenu() ? ">" : "") + item->GetItemLabel().utf8_string());
    }
    return labels;
}

}  // namespace

TEST_F(Sheet, NewPanelShowsItsPartsAndNoRowUntilTheRefresh) {
    wxGrid* grid = Grid();
    EXPECT_EQ(grid->GetName(), wxS("ID_GRID1"));
    EXPECT_EQ(grid->GetColLabelValue(0), wxS("Condition(s)"));
    EXPECT_EQ(grid->GetColLabelValue(1), wxS("Action(s)"));
    // Building the panel leaves the grid without rows, not even the inviting one; rows come with
    // the first refresh.
    EXPECT_EQ(grid->GetNumberRows(), 0);
    EXPECT_EQ(grid->GetNumberCols(), 2);
    EXPECT_EQ(panel->separatorLine->GetName(), wxS("ID_STATICLINE1"));
    EXPECT_TRUE(panel->separatorLine->IsVertical());
    EXPECT_EQ(panel->templateButton->GetName(), wxS("ID_BITMAPBUTTON2"));
    EXPECT_EQ(panel->helpButton->GetName(), wxS("ID_BITMAPBUTTON1"));
    EXPECT_TRUE(panel->templateButton->GetBitmap().IsOk());
    EXPECT_TRUE(panel->helpButton->GetBitmap().IsOk());
    EXPECT_TRUE(Registered(panel, "Editeur d'evenements"));
    EXPECT_EQ(panel->selectedRow, 0);
    EXPECT_EQ(panel->selectedColumn, 0);
    EXPECT_EQ(panel->eventClipboard.type, "AND");
    {
        // Measured in the label window with the grid's own label font, as another font would give
        // other widths. The block lets go of the device context before the test goes on.
        wxClientDC dc(grid->GetGridColLabelWindow());
        dc.SetFont(grid->GetLabelFont());
        EXPECT_GE(grid->GetColSize(0), dc.GetTextExtent(wxS("Condition(s)")).x);   // labels shown whole
        EXPECT_GE(grid->GetColSize(1), dc.GetTextExtent(wxS("Action(s)")).x);
    }

    const std::vector<std::string> expected = {
        "Insérer un évènement", "Insérer un commentaire", "Insérer un dossier", "-",
        "Supprimer cet évènement\tCtrl-DEL", "Supprimer les conditions de l'évènement",
        "Supprimer les actions de l'évènement", "-", "Copier cet évènement", "Couper cet évènement", ">Coller"};
    EXPECT_EQ(MenuLabels(panel->contextMenu), expected);
    EXPECT_EQ(panel->deleteEventItem->GetHelp().utf8_string(),
              "Supprimer l'évènement complet ( Action et Condition ) de la scène");
    for (wxMenuItem* item : {panel->insertCommentItem, panel->deleteEventItem, panel->deleteConditionsItem,
                             panel->deleteActionsItem, panel->copyEventItem, panel->cutEventItem}) {
        EXPECT_TRUE(item->GetBitmap().IsOk()) << item->GetItemLabel();
        EXPECT_TRUE(item->IsEnabled()) << item->GetItemLabel();
    }
    wxMenu* paste = panel->contextMenu.GetMenuItems().back()->GetSubMenu();
    ASSERT_NE(paste, nullptr);
    EXPECT_EQ(MenuLabels(*paste), (std::vector<std::string>{"Avant", "Après"}));

    edtest::RecordingHelp help;
    wxCommandEvent click(wxEVT_BUTTON, panel->helpButton->GetId());
    click.SetEventObject(panel->helpButton);
    panel->helpButton->ProcessWindowEvent(click);
    // Comparing the whole list also shows that one click asks for help exactly once.
    EXPECT_EQ(help.contexts, std::vector<int>{24});   // the page on events
    EXPECT_TRUE(guikit::Logged().empty());
}

TEST_F(Sheet, EachKindOfRowGetsItsCellsAndTheLastRowInvites) {
    Events() = Rows({"Ea", "Cnote", "db", "Ec", "Fb"});
    Events()[1].red = 300;   // a hand-edited file: clamped as the comment dialog shows it
    Events()[1].green = 20;
    Events()[1].blue = 20;
    panel->RefreshEventsGrid();
    wxGrid* grid = Grid();
    ASSERT_EQ(grid->GetNumberRows(), 6);
    // One line per grid row, conditions cell first. Folder heads and ends have a drawing kind for
    // each side, ending in G for column 0 and D for column 1.
    const std::vector<std::vector<std::string>> drawers = {
        {"image", "image"}, {"text", "text"}, {"DossierG", "DossierD"}, {"image", "image"},
        {"DossierFinG", "DossierFinD"}, {"text", "text"}};
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 2; ++col) {
            EXPECT_EQ(Drawer(row, col), drawers[row][col]) << row << ' ' << col;
            // Read-only cells keep the grid's in-place editor closed, so that editing goes through
            // the dialogs.
            EXPECT_TRUE(grid->IsReadOnly(row, col)) << row << ' ' << col;
        }
    EXPECT_EQ(grid->GetCellValue(1, 0), wxS("note"));
    EXPECT_EQ(grid->GetCellValue(1, 1), wxS("suite"));
    // Red 300 is clamped to 255, not wrapped to 44; the two channels of 20 are in range and pass
    // unchanged.
    EXPECT_EQ(grid->GetCellBackgroundColour(1, 0), wxColour(255, 20, 20));
    EXPECT_EQ(grid->GetCellBackgroundColour(1, 1), wxColour(255, 20, 20));
    EXPECT_EQ(grid->GetCellValue(5, 0).utf8_string(), kInvite);
    EXPECT_EQ(grid->GetCellValue(5, 1).utf8_string(), kInvite);

    // Each cell holds its own copy of the row: a later change of the model waits for a refresh.
    const wxGridCellRendererPtr first(grid->GetCellRenderer(0, 0));
    auto* image = dynamic_cast<wxGridImageRenderer*>(first.get());
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->Lines().size(), 1u);
    const std::string sentence = image->Lines()[0].sentence.utf8_string();
    EXPECT_EQ(sentence, TranslateCondition("KeyPressed", {"a"}, true, false, false).Translate());
    // The model now says "z", yet the sentence made for "a" has to stay until the next refresh.
    Events()[0].conditionParameters[0][0] = "z";
    EXPECT_EQ(image->Lines()[0].sentence.utf8_string(), sentence);

    EXPECT_EQ(Events().size(), 5u);   // the refresh changes nothing
    EXPECT_FALSE(flags.events);

    game.scenes[1].events.clear();
    panel->sceneIndex = 1;   // a scene without events: only the last row
    panel->RefreshEventsGrid();
    ASSERT_EQ(grid->GetNumberRows(), 1);
    EXPECT_EQ(grid->GetCellValue(0, 0).utf8_string(), kInvite);
    // With two scenes, 2 is the first index past the end and -1 the first before the start.
    for (int index : {2, 7, -1}) {   // no such scene: no row at all
        panel->sceneIndex = index;
        panel->RefreshEventsGrid();
        EXPECT_EQ(grid->GetNumberRows(), 0) << index;
    }
    // A panel without a game must give an empty grid too, and not read a scene through the null
    // pointer.
    panel->game = nullptr;
    panel->RefreshEventsGrid();
    EXPECT_EQ(grid->GetNumberRows(), 0);
}

// Which rows a sheet shows on the grid and the fold flag each row's renderers are given.
TEST_F(Sheet, FoldingMatrixOnTheGrid) {
    struct Case {
        std::vector<std::string> rows;
        std::vector<bool> shown;     // the last row included
        std::vector<bool> folded;    // per event
        const char* why;
    };
    // Hiding and the fold flag end at different rows. The flag falls after the first end row of
    // whatever name, whereas ordinary rows stay hidden until an end with the folder's name. In the
    // third case "Ey" follows "Fb", so its flag is 0 while it is still hidden, up to "Fa". In the
    // fourth no "Fa" comes, so "Ez" is hidden as well. Folder heads and end rows are shown in
    // every case.
    const Case kCases[] = {
        {{"Da", "Ex", "Ey", "Fa", "Ez"}, {1, 0, 0, 1, 1, 1}, {1, 1, 1, 1, 0}, "a collapsed folder"},
        {{"da", "Ex", "Ey", "Fa", "Ez"}, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, "the same folder open"},
        {{"Da", "db", "Ex", "Fb", "Ey", "Fa", "Ez"}, {1, 1, 0, 1, 0, 1, 1, 1}, {1, 1, 1, 1, 0, 0, 0},
         "an open folder inside a collapsed one"},
        {{"Da", "Ex", "Fb", "Ey", "dc", "Ez"}, {1, 0, 1, 0, 1, 0, 1}, {1, 1, 1, 0, 0, 0},
         "an end row bearing another name"},
        {{"Da", "Ex", "Da", "Ey", "Fa", "Ez", "Fa", "Ew"}, {1, 0, 1, 0, 1, 1, 1, 1, 1},
         {1, 1, 1, 1, 1, 0, 0, 0}, "a folder inside one of the same name"},
    };
    for (const Case& c : kCases) {
        Use(c.rows);
        EXPECT_EQ(Shown(), c.shown) << c.why;
        for (size_t row = 0; row < c.rows.size(); ++row) {
            // Both cells of a row must be given the same flag, or its two halves would be drawn
            // differently.
            for (int col = 0; col < 2; ++col) {
                bool collapsed = false;
                Drawer(static_cast<int>(row), col, &collapsed);
                EXPECT_EQ(collapsed, c.folded[row]) << c.why << ", row " << row;
            }
        }
    }
}

TEST_F(Sheet, ColumnsTakeThePanelWidthAtTheRefresh) {
    panel->SetSize(536, 252);
    panel->RefreshEventsGrid();
    wxGrid* grid = Grid();
    EXPECT_EQ(grid->GetColSize(0), 223);
    EXPECT_EQ(grid->GetColSize(1), 223);
    panel->SetSize(1200, 252);   // a resize waits for the next refresh
    // Lets pending size events be handled, so that unchanged widths really mean the resize was
    // left for the refresh.
    guikit::Pump();
    EXPECT_EQ(grid->GetColSize(0), 223);
    panel->RefreshEventsGrid();
    EXPECT_EQ(grid->GetColSize(0), 500);
    EXPECT_EQ(grid->GetColSize(1), 500);
}

TEST_F(Sheet, RowsAreAsHighAsTheGridsOwnAutomaticSizingMakesThem) {
    Event tall = Row("Et");
    // Brings the event to four conditions, with the four parallel lists kept in step.
    for (const char* key : {"u", "v", "w"}) {
        tall.conditionCodes.push_back("KeyPressed");
        tall.conditionParameters.push_back({key});
        tall.conditionLocal.push_back(true);
        tall.conditionInverse.push_back(false);
    }
    // Blank lines inside a text and a line break at its end are easily lost when heights are
    // computed, so the comment has both.
    Event comment = Row("CUne\n\nligne vide");
    comment.text2 = "fin\n";
    // Placed before the fixture's five rows: 0 is a default event, 1 the tall one, 2 the comment,
    // 3 and 4 the open folder and its end, 5 to 9 the fixture's rows, and 10 the last row. The
    // hidden "Ec" is therefore row 7.
    Events().insert(Events().begin(), {Event(), tall, comment, Row("dOuvert"), Row("FOuvert")});
    panel->RefreshEventsGrid();
    wxGrid* grid = Grid();
    std::vector<int> fitted;
    int top = 0;   // rows lie one under the other, from their heights
    for (int row = 0; row < grid->GetNumberRows(); ++row) {
        fitted.push_back(grid->GetRowSize(row));
        // A hidden row has no rectangle worth comparing and adds nothing to the running top.
        if (fitted.back() > 0) {
            EXPECT_EQ(grid->CellToRect(row, 0).y, top) << row;
        }
        top += fitted.back();
    }
    // Replaces the heights with those asked for by the cells' renderers, so the panel's own
    // heights had to be saved first. Rows hidden by folding are left out of the comparison below,
    // as this call knows nothing of folding.
    grid->AutoSizeRows(false);
    for (int row = 0; row < grid->GetNumberRows(); ++row) {
        if (fitted[row] > 0) {
            EXPECT_EQ(fitted[row], grid->GetRowSize(row)) << row;
        }
    }
    EXPECT_EQ(fitted[3], 45 + 6);   // a folder's head row
    EXPECT_EQ(fitted[7], 0);        // folded
}

TEST_F(Sheet, CursorOnTheRememberedCellClampedToTheSheet) {
    wxGrid* grid = Grid();
    // Set by hand, as a click would have left them, since the refresh is what moves the cursor.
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
    // Only the cursor was clamped to the shorter sheet, so coming back finds the user's row again.
    EXPECT_EQ(grid->GetGridCursorRow(), 5);
}

TEST_F(Sheet, RightClickSetsTheItemsByTheKindOfRow) {
    Use({"Ea", "Cnote", "db", "Fb"});
    struct Case { int row; bool conditions, actions, copy, cut; };
    // The order of the cases matters: one panel runs them all, and the last row is tried right
    // after a folder to show that it leaves the items alone. The ordinary row after it shows that
    // they are enabled again.
    const Case kCases[] = {
        {1, false, false, true, true},     // comment
        {0, true, true, true, true},       // ordinary
        {2, false, false, false, false},   // folder
        {4, false, false, false, false},   // the last row keeps what the folder row left
        {0, true, true, true, true},
        {3, false, false, false, false},   // end row
    };
    for (const Case& c : kCases) {
        RightClick(c.row, 1);
        EXPECT_EQ(panel->selectedRow, c.row);
        EXPECT_EQ(panel->selectedColumn, 1);
        EXPECT_EQ(panel->deleteConditionsItem->IsEnabled(), c.conditions) << c.row;
        EXPECT_EQ(panel->deleteActionsItem->IsEnabled(), c.actions) << c.row;
        EXPECT_EQ(panel->copyEventItem->IsEnabled(), c.copy) << c.row;
        EXPECT_EQ(panel->cutEventItem->IsEnabled(), c.cut) << c.row;
        // These two items suit any row, so no kind of row disables them.
        EXPECT_TRUE(panel->deleteEventItem->IsEnabled());
        EXPECT_TRUE(panel->insertCommentItem->IsEnabled());
    }
    ASSERT_EQ(shownMenus.size(), 6u);
    EXPECT_EQ(shownMenus[0], &panel->contextMenu);
}

TEST_F(Sheet, CopyCutAndPasteKeepTheirPlaces) {
    using E = EditorEvents;
    Use({"Ea", "Eb", "Ec"});
    // The clipboard starts as a default event, which has no condition and so reads back as the
    // bare "E".
    Choose(0, E::ID_PASTE_BEFORE);   // before any copy: a default event
    EXPECT_EQ(Codes(Events()), (std::vector<std::string>{"E", "Ea", "Eb", "Ec"}));
    EXPECT_TRUE(flags.events);
    Use({"Ea", "Eb", "Ec"});

    Choose(1, E::ID_COPY);
    Choose(2, E::ID_PASTE_AFTER);   // after the last event: refused
    EXPECT_TRUE(StatusSaid("Impossible de coller l'évènement à cet endroit"));
    EXPECT_EQ(Events().size(), 3u);
    // The clipboard holds b. Pasting before row 2 gives a, b, b, c; pasting after row 0 then gives
    // a, b, b, b, c. With the inviting row the grid has six rows.
    Choose(2, E::ID_PASTE_BEFORE);
    Choose(0, E::ID_PASTE_AFTER);
    EXPECT_EQ(Codes(Events()), (std::vector<std::string>{"Ea", "Eb", "Eb", "Eb", "Ec"}));
    EXPECT_EQ(Grid()->GetNumberRows(), 6);

    Use({"Ea", "Eb", "Ec", "Ed"});
    flags.events = false;
    Choose(0, E::ID_CUT);   // moving an event: cut, then paste elsewhere
    EXPECT_TRUE(flags.events);
    EXPECT_EQ(Codes(Events()), (std::vector<std::string>{"Eb", "Ec", "Ed"}));
    // After the cut row 2 is d, so a lands between c and d.
    Choose(2, E::ID_PASTE_BEFORE);
    EXPECT_EQ(Codes(Events()), (std::vector<std::string>{"Eb", "Ec", "Ea", "Ed"}));
    EXPECT_EQ(Codes({panel->eventClipboard}), std::vector<std::string>{"Ea"});   // still there

    // Every command that needs an event refuses the last row with its own message.
    guikit::ClearLog();
    flags.events = false;
    const std::vector<Event> before = Events();
    const std::pair<int, const char*> kRefusals[] = {
        {E::ID_COPY, "Impossible de trouver l'évènement à copier"},
        {E::ID_CUT, "Impossible de trouver l'évènement à couper"},
        {E::ID_PASTE_BEFORE, "Impossible de coller l'évènement à cet endroit"},
        {E::ID_PASTE_AFTER, "Impossible de coller l'évènement à cet endroit"},
        {E::ID_DELETE_EVENT, "Impossible de trouver l'évènement à supprimer"},
        {E::ID_DELETE_CONDITIONS, "Impossible de trouver l'évènement à supprimer"},
        {E::ID_DELETE_ACTIONS, "Impossible de trouver l'évènement à supprimer"},
    };
    for (const auto& [id, message] : kRefusals) {
        // Cleared on each pass because some messages are the same: one left by an earlier command
        // would let the next one pass unheard.
        guikit::ClearLog();
        // With four events, row 4 is the inviting last row, which has no event behind it.
        Choose(4, id);
        EXPECT_TRUE(StatusSaid(message)) << message;
    }
    EXPECT_EQ(Codes(Events()), Codes(before));
    EXPECT_EQ(Codes({panel->eventClipboard}), std::vector<std::string>{"Ea"});
    EXPECT_FALSE(flags.events);
}

TEST_F(Sheet, DeletingAFolderTakesItsEndAndLeavesItsContent) {
    using E = EditorEvents;
    struct Case { std::vector<std::string> rows; int row; std::vector<std::string> after; bool changed; const char* why; };
    // The flag is expected only where a row is removed without its partner or is a comment; taking
    // away a folder with its end leaves it down. In the second case the outer head goes with one
    // "Fa", and the other "Fa" is left to close the inner folder. In the third the open folder
    // reads back as "Da", because Codes ignores the fold state.
    const Case kCases[] = {
        {{"Da", "Ex", "Ey", "Fa", "Ez"}, 0, {"Ex", "Ey", "Ez"}, false, "a folder and its end"},
        {{"Da", "Ex", "Da", "Ey", "Fa", "Fa"}, 0, {"Ex", "Da", "Ey", "Fa"}, false,
         "the first later end of the name, nesting aside"},
        {{"da", "Ex", "Fa", "Ey"}, 2, {"Da", "Ex", "Ey"}, true, "an end row alone"},
        {{"Ex", "Cnote", "Ey"}, 1, {"Ex", "Ey"}, true, "a comment"},
    };
    for (const Case& c : kCases) {
        Use(c.rows);
        // Lowered before each command, so that an earlier case cannot raise it for this one.
        flags.events = false;
        Choose(c.row, E::ID_DELETE_EVENT);
        EXPECT_EQ(Codes(Events()), c.after) << c.why;
        EXPECT_EQ(flags.events, c.changed) << c.why;
        EXPECT_EQ(Grid()->GetNumberRows(), static_cast<int>(c.after.size()) + 1) << c.why;
    }

    // No end of that name: reported as an error, nothing removed.
    Use({"Da", "Ex", "Fb"});
    // Emptied first, so that the single record counted below is this command's.
    guikit::ClearLog();
    Choose(0, E::ID_DELETE_EVENT);
    EXPECT_EQ(Codes(Events()), (std::vector<std::string>{"Da", "Ex", "Fb"}));
    ASSERT_EQ(guikit::Logged().size(), 1u);
    EXPECT_EQ(guikit::Logged()[0].level, wxLOG_Error);
    EXPECT_EQ(guikit::Logged()[0].text, "N'a pas pu localiser la fin du dossier");
}

TEST_F(Sheet, DeletingTheLoneEndOfACollapsedFolderUnfoldsIt) {
    using E = EditorEvents;
    Use({"Da", "Ex", "Fa", "Ey", "Ez"});
    EXPECT_EQ(Shown(), (std::vector<bool>{1, 0, 1, 1, 1, 1}));
    // A collapsed folder without an end of its name hides the ordinary rows down to the end of the
    // sheet. Removing the end must therefore open the folder, or "Ey" and "Ez" would vanish along
    // with "Ex".
    Choose(2, E::ID_DELETE_EVENT);
    EXPECT_FALSE(Events()[0].collapsed);
    EXPECT_EQ(Shown(), (std::vector<bool>{1, 1, 1, 1, 1}));   // later rows are not hidden
}

TEST_F(Sheet, CtrlDeleteRemovesTheCursorRow) {
    Use({"Ea", "Eb", "Ec"});
    // The key acts on the grid's cursor: no right click has chosen a row here.
    Grid()->SetGridCursor(1, 1);
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_DELETE;
    key.m_controlDown = true;
    key.SetEventObject(Grid());
    Grid()->ProcessWindowEvent(key);
    EXPECT_EQ(Codes(Events()), (std::vector<std::string>{"Ea", "Ec"}));
    EXPECT_TRUE(flags.events);
}

TEST_F(Sheet, DeletingConditionsOrActionsEmptiesTheirLists) {
    using E = EditorEvents;
    Event either = Row("Ea");
    either.type = "OR";
    either.conditionCodes.push_back("Toujours");
    // Adds one empty parameter list, for a condition without parameters; it does not leave the
    // list as it was. The four lists stay at length two.
    either.conditionParameters.push_back({});
    either.conditionLocal.push_back(true);
    either.conditionInverse.push_back(true);
    // The same event twice, so that one copy loses its conditions and the other its actions, from
    // the same starting point.
    Events() = {either, either};
    panel->RefreshEventsGrid();

    Choose(0, E::ID_DELETE_CONDITIONS);
    // Taken after the command, since a command may move or replace the elements of the list.
    const Event& first = Events()[0];
    // With no condition left to combine, the type returns to its default.
    EXPECT_EQ(first.type, "AND");
    EXPECT_TRUE(first.conditionCodes.empty() && first.conditionLocal.empty() && first.conditionInverse.empty() &&
                first.conditionParameters.empty());
    EXPECT_EQ(first.actionCodes, std::vector<std::string>{"Delete"});
    EXPECT_TRUE(flags.events);

    flags.events = false;
    Choose(1, E::ID_DELETE_ACTIONS);
    const Event& second = Events()[1];
    // Removing the actions must leave the conditions and the way they are combined untouched.
    EXPECT_EQ(second.type, "OR");
    EXPECT_EQ(second.conditionCodes.size(), 2u);
    EXPECT_TRUE(second.actionCodes.empty() && second.actionLocal.empty() && second.actionParameters.empty());
    EXPECT_TRUE(flags.events);
}

TEST_F(Sheet, InsertingACommentOrAFolderTakesTheSelectedRow) {
    using E = EditorEvents;
    Use({"Ea", "Eb"});
    wxTEST_DIALOG(Choose(0, E::ID_INSERT_COMMENT), Handle<EditCommentaire>([](EditCommentaire* dialog) {
                      edtest::Type(dialog, "ID_TEXTCTRL1", "Début");
                      edtest::Click(dialog, "ID_BUTTON2");
                  }));
    // The first insertion made three rows, so row 3 is now the inviting one and the comment goes
    // to the end.
    wxTEST_DIALOG(Choose(3, E::ID_INSERT_COMMENT), Handle<EditCommentaire>([](EditCommentaire* dialog) {
                      edtest::Type(dialog, "ID_TEXTCTRL1", "Fin");
                      edtest::Click(dialog, "ID_BUTTON2");
                  }));
    EXPECT_EQ(Codes(Events()), (std::vector<std::string>{"CDébut", "Ea", "Eb", "CFin"}));
    wxTEST_DIALOG(Choose(1, E::ID_INSERT_COMMENT), Handle<EditCommentaire>([](EditCommentaire* dialog) {
                      edtest::Click(dialog, "ID_BUTTON3");   // "Annuler"
                  }));
    EXPECT_EQ(Events().size(), 4u);

    wxTEST_DIALOG(Choose(1, E::ID_INSERT_FOLDER), Handle<EditDossier>([](EditDossier* dialog) {
                      edtest::Type(dialog, "ID_TEXTCTRL1", "Ennemis");
                      edtest::Click(dialog, "ID_BUTTON2");
                  }));
    // The folder is inserted as an adjacent pair, its head on the chosen row, and "Ea" moves down
    // by two.
    EXPECT_EQ(Codes(Events()), (std::vector<std::string>{"CDébut", "DEnnemis", "FEnnemis", "Ea", "Eb", "CFin"}));
    EXPECT_FALSE(Events()[1].collapsed);
    // The end row takes over the head's colour and text along with its name, by which the two are
    // matched.
    EXPECT_EQ(Events()[2].red, Events()[1].red);
    EXPECT_EQ(Events()[2].text2, Events()[1].text2);
    // Six events now, so row 6 is the inviting one and the pair is appended.
    wxTEST_DIALOG(Choose(6, E::ID_INSERT_FOLDER), Handle<EditDossier>([](EditDossier* dialog) {
                      edtest::Type(dialog, "ID_TEXTCTRL1", "Dernier");
                      edtest::Click(dialog, "ID_BUTTON2");
                  }));
    EXPECT_EQ(Codes(Events()).back(), "FDernier");
    // Eight events and the inviting row.
    EXPECT_EQ(Grid()->GetNumberRows(), 9);
    EXPECT_FALSE(flags.events);   // organising rows do not change the game's behaviour
}

TEST_F(Sheet, TemplateButtonAppendsTheChosenTemplate) {
    Use({"Ea"});
    panel->selectedRow = 0;
    wxCommandEvent click(wxEVT_BUTTON, panel->templateButton->GetId());
    click.SetEventObject(panel->templateButton);
    size_t inserted = 0;
    wxTEST_DIALOG(panel->templateButton->ProcessWindowEvent(click),
                  Handle<ChoixTemplateEvent>([&](ChoixTemplateEvent* dialog) {
                      auto* tree = edtest::Find<wxTreeCtrl>(dialog, "ID_TREECTRL1");
                      wxTreeItemIdValue cookie;
                      const wxTreeItemId first = tree->GetFirstChild(tree->GetRootItem(), cookie);
                      tree->SelectItem(first);
                      // The selection event is also sent by hand, so the dialog knows the chosen
                      // template before the click, whether or not SelectItem sent one.
                      wxTreeEvent changed(wxEVT_TREE_SEL_CHANGED, tree, first);
                      tree->ProcessWindowEvent(changed);
                      edtest::Click(dialog, "ID_BUTTON2");   // "Insérer"
                      // Read inside the callback, while the dialog surely exists. It is the
                      // dialog's own count, so the test does not depend on what the template file
                      // holds.
                      inserted = dialog->chosenTemplate.events.size();
                  }));
    // With an empty template the next comparison would pass without anything having been inserted.
    ASSERT_GT(inserted, 0u);
    EXPECT_EQ(Events().size(), 1 + inserted);
    EXPECT_EQ(Codes(Events())[0], "Ea");   // after the last event, whatever the selection
    EXPECT_TRUE(flags.events);

    flags.events = false;
    // The same click event is sent again; this time the dialog is closed by its other button, and
    // neither the events nor the flag may change.
    wxTEST_DIALOG(panel->templateButton->ProcessWindowEvent(click),
                  Handle<ChoixTemplateEvent>([](ChoixTemplateEvent* dialog) { edtest::Click(dialog, "ID_BUTTON1"); }));
    EXPECT_EQ(Events().size(), 1 + inserted);
    EXPECT_FALSE(flags.events);

    // No scene at all: a warning, and no dialog opens.
    game.scenes.clear();
    guikit::ClearLog();
    panel->templateButton->ProcessWindowEvent(click);
    ASSERT_EQ(guikit::Logged().size(), 1u);
    EXPECT_EQ(guikit::Logged()[0].level, wxLOG_Warning);
    EXPECT_EQ(guikit::Logged()[0].text,
              "Le jeu ne contient aucune scène.\nAjoutez des scènes avant de pouvoir les éditer");
    // The game has a scene again but the panel's index is 3, beyond it. That calls for a message
    // of its own, different from the one for a game without scenes.
    game.scenes.resize(1);
    panel->sceneIndex = 3;
    guikit::ClearLog();
    DoubleClick(0, 0);
    EXPECT_TRUE(guikit::WasLogged("La scène à modifier n'existe pas !"));
    EXPECT_EQ(panel->selectedRow, 0);
}

TEST_F(Sheet, DoubleClickEditsEachKindOfRow) {
    Use({"Cnote", "Da", "Ex", "Fa"});
    // On a comment a double click in the second column opens the same dialog as one in the first,
    // since the row is a single item.
    wxTEST_DIALOG(DoubleClick(0, 1), Handle<EditCommentaire>([](EditCommentaire* dialog) {
                      edtest::Type(dialog, "ID_TEXTCTRL2", "autre");
                      edtest::Click(dialog, "ID_BUTTON2");
                  }));
    EXPECT_EQ(Events()[0].text2, "autre");
    EXPECT_EQ(Grid()->GetCellValue(0, 1), wxS("autre"));

    DoubleClick(1, 0);   // unfolds
    EXPECT_FALSE(Events()[1].collapsed);
    EXPECT_EQ(Shown(), (std::vector<bool>{1, 1, 1, 1, 1}));
    DoubleClick(1, 1);   // folds again
    EXPECT_TRUE(Events()[1].collapsed);
    EXPECT_EQ(Shown(), (std::vector<bool>{1, 1, 0, 1, 1}));
    DoubleClick(3, 0);   // an end row: nothing to edit
    EXPECT_EQ(panel->selectedRow, 3);
    // Up to here a comment's text and a fold state have changed, and neither may raise the flag.
    EXPECT_FALSE(flags.events);

    // The actions dialog's close box keeps what was edited.
    wxTEST_DIALOG(DoubleClick(2, 1), Handle<EditActions>([](EditActions* dialog) {
                      dialog->event.actionParameters[0][0] = "y";
                      // No button is clicked: the cancel code stands for the close box, and the
                      // panel must take over the dialog's event all the same.
                      dialog->SetReturnCode(wxID_CANCEL);
                  }));
    EXPECT_EQ(Events()[2].actionParameters[0][0], "y");
    EXPECT_TRUE(flags.events);

    // The last row: closing without a condition creates nothing, yet counts as a change.
    flags.events = false;
    wxTEST_DIALOG(DoubleClick(4, 0), Handle<EditConditions>([](EditConditions* dialog) {
                      edtest::Click(dialog, "ID_BUTTON1");
                  }));
    EXPECT_EQ(Events().size(), 4u);
    EXPECT_TRUE(flags.events);
}

// The whole road of a new event: a double click on the last row's conditions, a condition chosen
// in the chooser, and the grid shows its sentence.
TEST_F(Sheet, NewEventFromTheLastRowShowsItsSentence) {
    Use({"Ea"});
    // Two handlers, used in the order the dialogs open: the chooser appears while the first
    // handler is still running its add command, so the second one answers from inside the first.
    wxTEST_DIALOG(DoubleClick(1, 0),
                  Handle<EditConditions>([](EditConditions* dialog) {
                      wxCommandEvent add(wxEVT_MENU, dialog->idAdd);
                      add.SetEventObject(dialog);
                      dialog->ProcessWindowEvent(add);
                      edtest::Click(dialog, "ID_BUTTON1");   // "Ok"
                  }),
                  Handle<ChoixCondition>([](ChoixCondition* chooser) {
                      chooser->conditionTree->SelectItem(ItemNamed(chooser->conditionTree, "Toujours"));
                      edtest::Click(chooser, "ID_BUTTON1");
                  }));
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[1].conditionCodes, std::vector<std::string>{"Toujours"});
    EXPECT_TRUE(flags.events);
    ASSERT_EQ(Grid()->GetNumberRows(), 3);
    const wxGridCellRendererPtr renderer(Grid()->GetCellRenderer(1, 0));
    auto* image = dynamic_cast<wxGridImageRenderer*>(renderer.get());
    ASSERT_NE(image, nullptr);
    // Checked before the first line is read; the single condition must give a single line.
    ASSERT_EQ(image->Lines().size(), 1u);
    EXPECT_EQ(image->Lines()[0].sentence.utf8_string(),
              TranslateCondition("Toujours", {}, true, false, false).Translate());
    EXPECT_TRUE(image->Lines()[0].icon.IsOk());
    // The new row must get a height; at 0 it would be hidden.
    EXPECT_GT(Grid()->GetRowSize(1), 0);
}

// "Insérer un évènement" starts a new event from its first condition, at the selected row.
TEST_F(Sheet, InsertingAnEventTakesTheSelectedRow) {
    using E = EditorEvents;
    Use({"Ea", "Eb"});
    // Handlers shared by the two insertions below. This one sends the add command, during which
    // the chooser opens and is answered by the other, then closes the dialog.
    const auto addAlways = [](EditConditions* dialog) {
        wxCommandEvent add(wxEVT_MENU, dialog->idAdd);
        add.SetEventObject(dialog);
        dialog->ProcessWindowEvent(add);
        edtest::Click(dialog, "ID_BUTTON1");
    };
    const auto chooseAlways = [](ChoixCondition* chooser) {
        chooser->conditionTree->SelectItem(ItemNamed(chooser->conditionTree, "Toujours"));
        edtest::Click(chooser, "ID_BUTTON1");
    };
    wxTEST_DIALOG(Choose(1, E::ID_INSERT_EVENT), Handle<EditConditions>(addAlways), Handle<ChoixCondition>(chooseAlways));
    ASSERT_EQ(Events().size(), 3u);
    // The codes are compared directly because Codes reads a first parameter, and this condition
    // has none.
    EXPECT_EQ(Events()[1].conditionCodes, std::vector<std::string>{"Toujours"});
    EXPECT_TRUE(flags.events);
    wxTEST_DIALOG(Choose(3, E::ID_INSERT_EVENT), Handle<EditConditions>(addAlways), Handle<ChoixCondition>(chooseAlways));
    EXPECT_EQ(Events().size(), 4u);   // on the last row: appended
    EXPECT_EQ(Events()[3].conditionCodes, std::vector<std::string>{"Toujours"});

    // Closed without a condition: nothing is inserted and nothing changes.
    flags.events = false;
    wxTEST_DIALOG(Choose(0, E::ID_INSERT_EVENT),
                  Handle<EditConditions>([](EditConditions* dialog) { edtest::Click(dialog, "ID_BUTTON1"); }));
    EXPECT_EQ(Events().size(), 4u);
    // A double click on the last row raises the flag in the same situation; the menu command must
    // not.
    EXPECT_FALSE(flags.events);
}

// A sentence cut at its cell's edge is shown whole by the pointer.
TEST_F(Sheet, PointerOverACellShowsItsSentencesWhole) {
    Use({"Ea", "Cnote"});
    wxWindow* cells = Grid()->GetGridWindow();
    const auto hover = [&](int row, int col) {
        const wxRect rect = Grid()->CellToRect(row, col);
        wxMouseEvent move(wxEVT_MOTION);
        // CellToRect answers in the coordinates of the whole sheet, while a mouse event needs
        // those of the window, hence the conversion. Three pixels further in, the point lies
        // inside the cell and off its border.
        move.SetPosition(Grid()->CalcScrolledPosition(rect.GetPosition()) + wxPoint(3, 3));
        move.SetEventObject(cells);
        cells->ProcessWindowEvent(move);
        return cells->GetToolTipText().utf8_string();
    };
    EXPECT_EQ(hover(0, 0), TranslateCondition("KeyPressed", {"a"}, true, false, false).Translate());
    EXPECT_FALSE(hover(0, 1).empty());
    // The two cells must answer separately: one with the condition, the other with the action.
    EXPECT_NE(hover(0, 1), hover(0, 0));
    EXPECT_EQ(hover(1, 0), "");   // a comment shows its text in full already

    // The sheet changed under a pointer that has not moved: no sentence of the old rows is left.
    EXPECT_FALSE(hover(0, 0).empty());
    Use({"Cnote", "Ea"});
    EXPECT_EQ(cells->GetToolTipText().utf8_string(), "");
    EXPECT_EQ(hover(0, 0), "");
    EXPECT_EQ(hover(1, 0), TranslateCondition("KeyPressed", {"a"}, true, false, false).Translate());
}

// A long sheet translates the rows it draws, not every row: a faulty entry far below the first
// screen is reported when its row is first drawn, and its row is as high as its entries make it.
TEST_F(Sheet, RowsAreTranslatedWhenFirstDrawn) {
    // Identical rows, so that they have equal heights and only the last, changed below, has
    // anything to report.
    Events() = Rows(std::vector<std::string>(300, "Ea"));
    Events().back().conditionParameters[0].clear();   // the key condition needs its key
    // The client area is small enough to leave row 299 far below the first screen, and the frame
    // is shown because hidden windows are not painted.
    frame->SetClientSize(600, 300);
    frame->Show();
    // Counted before the refresh, so that a message from the refresh or the first painting would
    // be seen.
    const size_t before = guikit::Logged().size();
    panel->RefreshEventsGrid();
    guikit::Pump();
    EXPECT_EQ(guikit::Logged().size(), before);
    // The last row already has its full height although its sentence has not been made: one
    // condition and one action are enough to know it.
    EXPECT_EQ(Grid()->GetRowSize(299), Grid()->GetRowSize(0));

    // Asking for the renderer makes the row's contents, as drawing it would, so the test need not
    // scroll down.
    const wxGridCellRendererPtr last(Grid()->GetCellRenderer(299, 0));
    auto* image = dynamic_cast<wxGridImageRenderer*>(last.get());
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->Lines().size(), 1u);
    EXPECT_EQ(image->Lines()[0].sentence, wxS("La condition est corrompue"));
    EXPECT_GT(guikit::Logged().size(), before);
}

// After a row is inserted or removed above them, drawn rows keep what they had made (no second
// translation) and every row shows its own event, folders included.
TEST_F(Sheet, RowsMovedByOneKeepTheirContentsAndShowTheirOwnEvent) {
    using E = EditorEvents;
    Use({"Ea", "Db", "Ec", "Fb", "Ed"});
    // The key held by the row's renderer, not by the list, so it shows what the grid would draw.
    // Rows drawn by another renderer answer "-".
    const auto shownKey = [&](int row) {
        const wxGridCellRendererPtr renderer(Grid()->GetCellRenderer(row, 0));
        auto* image = dynamic_cast<wxGridImageRenderer*>(renderer.get());
        return image ? image->event.conditionParameters[0][0] : std::string("-");
    };
    // The address of the event inside the renderer serves as an identity: the same address after a
    // refresh means that the contents were kept and not made again.
    const auto madeFor = [&](int row) {
        const wxGridCellRendererPtr renderer(Grid()->GetCellRenderer(row, 0));
        auto* image = dynamic_cast<wxGridImageRenderer*>(renderer.get());
        return image ? static_cast<const void*>(&image->event) : nullptr;
    };
    // Row 2 holds c. It is at row 3 after the paste and back at row 2 after the deletion, with the
    // same address each time.
    const void* c = madeFor(2);
    EXPECT_EQ(Drawer(1, 0), "DossierG");

    Choose(0, E::ID_COPY);
    Choose(1, E::ID_PASTE_BEFORE);   // above the folder: the rows below move down by one
    EXPECT_EQ(Codes(Events()), (std::vector<std::string>{"Ea", "Ea", "Db", "Ec", "Fb", "Ed"}));
    EXPECT_EQ(madeFor(3), c);
    // Rows 2 and 4 are left out: they now hold the folder's head and end, which have no key.
    const std::vector<std::string> keys = {shownKey(0), shownKey(1), shownKey(3), shownKey(5)};
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "a", "c", "d"}));
    EXPECT_EQ(Drawer(2, 0), "DossierG");
    EXPECT_EQ(Drawer(4, 0), "DossierFinG");

    Choose(0, E::ID_DELETE_EVENT);   // and back up by one
    EXPECT_EQ(madeFor(2), c);
    EXPECT_EQ(shownKey(0), "a");
    EXPECT_EQ(shownKey(4), "d");
    EXPECT_EQ(Drawer(1, 0), "DossierG");
}

// Rows are drawn from the sheet as the last refresh listed it: when the sheet has changed under a
// grid not yet refreshed, a row not drawn before shows nothing rather than another row's event, and
// the pointer shows no sentence; the refresh shows the new rows.
TEST_F(Sheet, RowsOfASheetChangedBeforeTheRefreshDrawNothing) {
    Use({"Ea", "Eb", "Dc", "Fc", "Ed"});
    // Two events are left while the grid still has six rows, so a row number no longer leads to
    // the event it was listed with, and rows 2 to 4 have none at all.
    Events().erase(Events().begin(), Events().begin() + 3);
    // Row 0 holds the cursor: the refresh made its cell already, from a copy of its event.
    for (int row = 1; row < 5; ++row)
        EXPECT_EQ(Drawer(row, 0), "text") << row;
    wxWindow* cells = Grid()->GetGridWindow();
    wxMouseEvent move(wxEVT_MOTION);
    move.SetPosition(Grid()->CalcScrolledPosition(Grid()->CellToRect(1, 0).GetPosition()) + wxPoint(3, 3));
    // Row 1 would now find "Ed" instead of the "Eb" it was listed with, so its tooltip has to stay
    // empty.
    move.SetEventObject(cells);
    cells->ProcessWindowEvent(move);
    EXPECT_EQ(cells->GetToolTipText().utf8_string(), "");

    panel->RefreshEventsGrid();
    EXPECT_EQ(Grid()->GetNumberRows(), 3);
    // After the refresh the first of the two remaining events is the folder's end and the second
    // is d.
    EXPECT_EQ(Drawer(0, 0), "DossierFinG");
    EXPECT_EQ(Drawer(1, 0), "image");
}

// Rows without codes (folders, their ends) are told apart by their type and texts, so that a sheet
// of many folders does not compare each new one with every earlier one.
TEST(EventCellContents, RowsWithoutCodesHashApart) {
    const std::vector<Event> rows = {Row("DA"), Row("DB"), Row("FA"), Row("FB"), Row("CA"), Row("CB")};
    // Differs from the first row in its second text alone, so that text has to count in the hash.
    Event described = Row("DA");
    described.text2 = "Ce que fait ce groupe";
    std::vector<std::size_t> hashes;
    for (const Event& row : rows)
        hashes.push_back(EventCellContents::Hash(row));
    hashes.push_back(EventCellContents::Hash(described));
    // Each of the 21 pairs among the seven hashes is compared once.
    for (size_t i = 0; i < hashes.size(); ++i)
        for (size_t j = i + 1; j < hashes.size(); ++j)
            EXPECT_NE(hashes[i], hashes[j]) << i << ' ' << j;
}

// The sentence the pointer shows goes when the pointer leaves the sheet, on any click, and before
// any dialog or menu opens, so it never stands over them; after a click it stays away until the
// pointer reaches another cell.
TEST_F(Sheet, PointerSentencesGoOnLeavingOnClicksAndBeforeDialogs) {
    using E = EditorEvents;
    Use({"Ea", "Eb"});
    wxWindow* cells = Grid()->GetGridWindow();
    const auto at = [&](int row, int col) {
        return Grid()->CalcScrolledPosition(Grid()->CellToRect(row, col).GetPosition()) + wxPoint(3, 3);
    };
    // Sends one mouse event of any kind to the cell area, so that motion, leaving and clicks all
    // take the same road.
    const auto mouse = [&](wxEventType type, const wxPoint& where) {
        wxMouseEvent event(type);
        event.SetPosition(where);
        event.SetEventObject(cells);
        cells->ProcessWindowEvent(event);
    };
    const auto tip = [&] { return cells->GetToolTipText().utf8_string(); };
    // Moves the pointer into a cell and tells whether a sentence is now shown.
    const auto hover = [&](int row, int col) {
        mouse(wxEVT_MOTION, at(row, col));
        return !tip().empty();
    };

    ASSERT_TRUE(hover(0, 0));
    // The position lies outside the window, as it does when the pointer has left.
    mouse(wxEVT_LEAVE_WINDOW, wxPoint(-5, -5));
    EXPECT_EQ(tip(), "");
    EXPECT_TRUE(hover(0, 0)) << "back over the cell, its sentence is back";

    struct Click { wxEventType down, up; const char* what; };
    const Click clicks[] = {{wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, "left"},
                            {wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, "right"},
                            {wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, "middle"}};
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.what);
        // Goes by way of another cell first, so that the move to (0, 1) counts as entering it even
        // if a click there had silenced its sentence.
        hover(1, 1);
        ASSERT_TRUE(hover(0, 1));
        mouse(click.down, at(0, 1));
        mouse(click.up, at(0, 1));
        EXPECT_EQ(tip(), "");
        // Two pixels across and one down is still the same cell, so the click's effect must last.
        mouse(wxEVT_MOTION, at(0, 1) + wxPoint(2, 1));
        EXPECT_EQ(tip(), "") << "moving within the cell clicked";
        EXPECT_TRUE(hover(1, 1)) << "another cell";
    }

    // Dialogs and the menu, whichever way they open.
    ASSERT_TRUE(hover(0, 0));
    // The tooltip is read inside the callback, which is when the dialog would be standing under
    // it; afterwards would be too late to tell.
    wxTEST_DIALOG(DoubleClick(0, 0), Handle<EditConditions>([&](EditConditions* dialog) {
                      EXPECT_EQ(tip(), "");
                      edtest::Click(dialog, "ID_BUTTON1");
                  }));
    for (const int id : {E::ID_INSERT_COMMENT, E::ID_INSERT_FOLDER, E::ID_INSERT_EVENT}) {
        ASSERT_TRUE(hover(0, 1));
        // Sent without a right click first, so the sentence can only have been taken away by the
        // command itself.
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(panel);
        // Starts as a text that is not empty, so that the empty one expected below proves the
        // callback ran.
        std::string shown = "no dialog";
        // Taking the base class lets one function answer all three kinds of dialog.
        const auto cancel = [&](wxDialog* dialog) {
            shown = tip();
            dialog->SetReturnCode(wxID_CANCEL);
        };
        if (id == E::ID_INSERT_COMMENT) {
            wxTEST_DIALOG(panel->ProcessWindowEvent(command), Handle<EditCommentaire>(cancel));
        } else if (id == E::ID_INSERT_FOLDER) {
            wxTEST_DIALOG(panel->ProcessWindowEvent(command), Handle<EditDossier>(cancel));
        } else {
            wxTEST_DIALOG(panel->ProcessWindowEvent(command), Handle<EditConditions>(cancel));
        }
        EXPECT_EQ(shown, "") << id;
    }
    ASSERT_TRUE(hover(1, 0));
    wxCommandEvent templates(wxEVT_BUTTON, panel->templateButton->GetId());
    templates.SetEventObject(panel->templateButton);
    wxTEST_DIALOG(panel->templateButton->ProcessWindowEvent(templates),
                  Handle<ChoixTemplateEvent>([&](ChoixTemplateEvent* dialog) {
                      EXPECT_EQ(tip(), "");
                      edtest::Click(dialog, "ID_BUTTON1");
                  }));
    ASSERT_TRUE(hover(1, 1));
    std::string underMenu = "no menu";
    // Replaces the fixture's recorder, because the tooltip must be read at the moment the menu
    // would open.
    panel->showContextMenu = [&](wxMenu&) { underMenu = tip(); };
    RightClick(1, 1);
    EXPECT_EQ(underMenu, "");
}

TEST_F(Sheet, BuiltInDialoguesTestIsRegistered) {
    bool found = false;
    // The global qualifier is needed: inside a fixture, plain Test means the GoogleTest base
    // class. The list is linked, so it is walked to its null end.
    for (::Test* test = TestList::Instance().Head(); test; test = test->GetNext())
        found |= std::string(test->GetName().Text()) == "DialoguesTest" &&
                 std::string(typeid(*test).name()).find("EditorEventsDialoguesTest") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST_F(Sheet, DeregistersWhenDestroyed) {
    // Kept as a bare address because the panel is gone by the time it is looked up; it is
    // compared, not followed.
    const void* address = panel;
    frame->Destroy();
    // Cleared so that TearDown does not destroy the frame a second time.
    frame = nullptr;
    // The frame and its panel are deleted when the event loop runs, so the registration cannot be
    // expected to go before this.
    guikit::Pump();
    EXPECT_FALSE(Registered(address, "Editeur d'evenements"));
}
