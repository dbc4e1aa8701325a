/*
 * Checks the static row computations of EditorEvents without opening a window: which rows of a
 * sheet are visible, which fold flag each row gets, and how wide a column is for a given panel.
 * Sheet turns short strings into Event objects, and a table of cases compares both fold results
 * for the same sheet.
 */
#include "editor/events/EditorEvents.h"
#include "model/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// One letter per row: E event, D/d folder (collapsed/open), F folder end; the text follows.
std::vector<Event> Sheet(const std::vector<std::string>& rows) {
    std::vector<Event> events;
    for (const std::string& row : rows) {
        Event e;
        switch (row[0]) {
        // Only D sets the flag; d relies on a new Event not being collapsed.
        case 'D': e.type = "Dossier"; e.collapsed = true; break;
        case 'd': e.type = "Dossier"; break;
        case 'F': e.type = "DossierFin"; break;
        case 'C': e.type = "Commentaire"; break;
        default: break;
        }
        // The rest of the string is the name that pairs an end row with its folder: "Fa" ends
        // "Da", "FA" does not. A bare "E" gives an empty text, but an empty row string would make
        // substr throw.
        e.text1 = row.substr(1);
        events.push_back(e);
    }
    return events;
}

}  // namespace

// Which rows a sheet shows, and the fold flag each row's cells are drawn with.
TEST(EventRows, FoldingMatrix) {
    // Both expected vectors hold one entry per row, and they can differ: in the fourth case the E
    // after "Fb" is still hidden by "Da", yet its flag is already cleared.
    struct Case { std::vector<std::string> rows; std::vector<bool> visible; std::vector<bool> folded; const char* why; };
    const Case kCases[] = {
        {{"Da", "E", "E", "Fa", "E"}, {1, 0, 0, 1, 1}, {1, 1, 1, 1, 0}, "folder and its end stay visible"},
        {{"da", "E", "Fa", "E"}, {1, 1, 1, 1}, {0, 0, 0, 0}, "an open folder folds nothing"},
        {{"Da", "C", "Fa"}, {1, 0, 1}, {1, 1, 1}, "comments fold too"},
        {{"Da", "db", "E", "Fb", "E", "Fa", "E"}, {1, 1, 0, 1, 0, 1, 1}, {1, 1, 1, 1, 0, 0, 0},
         "an open folder inside a collapsed one: its own rows stay, its content folds"},
        {{"da", "Db", "E", "Fb", "E", "Fa"}, {1, 1, 0, 1, 1, 1}, {0, 1, 1, 1, 0, 0}, "a collapsed inner folder"},
        {{"Da", "E", "Fb", "E", "dc", "E"}, {1, 0, 1, 0, 1, 0}, {1, 1, 1, 0, 0, 0},
         "an end row of another name ends nothing but clears the fold flag"},
        {{"Da", "E", "FA", "E"}, {1, 0, 1, 0}, {1, 1, 1, 0}, "names compare exactly"},
        {{"Da", "E", "Da", "E", "Fa", "E", "Fa", "E"}, {1, 0, 1, 0, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 0, 0, 0},
         "a folder inside one of the same name: the first end row ends both"},
        {{"Da", "E", "E"}, {1, 0, 0}, {1, 1, 1}, "no end row: folds to the end of the sheet"},
        {{"Fa", "Da"}, {1, 1}, {0, 1}, "end before folder, folder last"},
        {{}, {}, {}, "empty sheet"},
    };
    for (const Case& c : kCases) {
        const std::vector<Event> events = Sheet(c.rows);
        EXPECT_EQ(EditorEvents::VisibleRows(events), c.visible) << c.why;
        EXPECT_EQ(EditorEvents::FoldFlags(events), c.folded) << c.why;
    }
}

TEST(EventRows, ColumnsShareThePanelWidth) {
    // The expected widths equal five twelfths of the panel, rounded down: 1000 gives 416.67, so
    // 416, and 2 gives 0.
    const std::pair<int, int> kWidths[] = {{536, 223}, {0, 0}, {2, 0}, {3, 1}, {1000, 416}, {1200, 500}};
    for (const auto& [panel, column] : kWidths)
        EXPECT_EQ(EditorEvents::ColumnWidth(panel), column) << panel;
}
