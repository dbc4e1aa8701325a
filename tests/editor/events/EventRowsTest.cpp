#include "editor/events/EditorEvents.h"
#include "model/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One letter per row: E event, D/d folder (collapsed/open), F folder end; the text follows.
std::vector<Event> Sheet(const std::vector<std::string>& rows) {
    std::vector<Event> events;
    for (const std::string& row : rows) {
        Event e;
        switch (row[0]) {
        case 'D': e.type = "Dossier"; e.collapsed = true; break;
        case 'd': e.type = "Dossier"; break;
        case 'F': e.type = "DossierFin"; break;
        case 'C': e.type = "Commentaire"; break;
        default: break;
        }
        e.text1 = row.substr(1);
        events.push_back(e);
    }
    return events;
}

}  // namespace

TEST(EventRows, CollapsedFoldersFoldUpToTheirOwnEnd) {
    struct Case { std::vector<std::string> rows; std::vector<bool> visible; const char* why; };
    const Case kCases[] = {
        {{"E", "Da", "E", "C", "Fa", "E"}, {1, 1, 0, 0, 1, 1}, "folder and its end stay visible"},
        {{"da", "E", "Fa"}, {1, 1, 1}, "an open folder folds nothing"},
        {{"Da", "E", "Fb", "E", "Fa"}, {1, 0, 0, 0, 1}, "the end of another folder does not close it"},
        {{"Da", "db", "E", "Fb", "Fa"}, {1, 0, 0, 0, 1}, "nested folders fold with it"},
        {{"da", "Db", "E", "Fb", "Fa"}, {1, 1, 0, 1, 1}, "a collapsed inner folder"},
        {{"Da", "E", "E"}, {1, 0, 0}, "no end row: folds to the end of the sheet"},
        {{"Fa", "Da"}, {1, 1}, "end before folder, folder last"},
        {{}, {}, "empty sheet"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(EditorEvents::VisibleRows(Sheet(c.rows)), c.visible) << c.why;
}

TEST(EventRows, PlainTextsOfTheCells) {
    Event event;
    event.conditionCodes = {"KeyPressed", "Collision"};
    event.actionCodes = {"MettreX"};
    EXPECT_EQ(EditorEvents::ConditionsText(event), "KeyPressed\nCollision");
    EXPECT_EQ(EditorEvents::ActionsText(event), "MettreX");
    Event comment;
    comment.type = "Commentaire";
    comment.text1 = "Début é";
    comment.text2 = "suite";
    EXPECT_EQ(EditorEvents::ConditionsText(comment), "Début é");
    EXPECT_EQ(EditorEvents::ActionsText(comment), "suite");
    Event end;
    end.type = "DossierFin";
    end.text1 = "a";
    end.text2 = "ignored";
    EXPECT_EQ(EditorEvents::ActionsText(end), "");
}
