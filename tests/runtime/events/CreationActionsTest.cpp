/*
 * Tests the actions that add and remove live objects, and above all what they do to the picked
 * list, which holds indices into scene.objects. Creating and duplicating append, so earlier
 * indices stay valid and the new ones are added to the list; deleting shifts later objects down,
 * so the list must be renumbered. Most tests go through EventsScene::Action, which gives each call
 * an event of its own, and then compare objects, picked list and error report.
 */
#include "EventsTestKit.h"

#include <gtest/gtest.h>

using events_kit::EventsScene;
using events_kit::Params;

namespace {

TEST(Create, NewObjectsJoinThePickedListAndLaterActionsSeeThem) {
    EventsScene s;
    s.AddModel("Balle", 7, 8);
    s.AddObject("Mur");
    s.picked = {0};
    Event event;
    // Built by hand because Action would put each routine in a separate event. Mur is object 0, so
    // the two Balle become 1 and 2 at x 100 and 200. The local MettreX then adds 5 to the picked
    // Balle only, giving 105 and 205 and leaving Mur at 0.
    for (const char* x : {"100", "200"}) {
        event.actionCodes.push_back("Create");
        event.actionLocal.push_back(false);
        event.actionParameters.push_back({"Balle", x, "50"});
    }
    event.actionCodes.push_back("MettreX");
    event.actionLocal.push_back(true);
    event.actionParameters.push_back({"Balle", "5", "+"});
    s.scene.events.push_back(event);
    for (int a = 0; a < 3; ++a) s.RunAction(0, a);

    EXPECT_EQ(s.picked, (PickedList{0, 1, 2}));
    EXPECT_EQ(s.Xs(), (std::vector<float>{0, 105, 205}));
    EXPECT_EQ(s.scene.objects[1].y, 50);
    // AddModel gives the model no report, so the new object must have been linked to the scene's.
    EXPECT_EQ(s.scene.objects[2].errorReport, &s.scene.data.errorReport);
}

TEST(Create, GlobalValueOfItsOwnNameReadsTheNewObject) {
    EventsScene s;
    s.AddModel("Balle", 7, 8);
    // No Balle is alive beforehand, so the expressions can only read the object being created,
    // which starts at the model's (7, 8): 7 + 1 = 8 and 8 * 2 = 16.
    s.Action("Create", {"Balle", "OBJ(Balle[x])+1", "OBJ(Balle[y])*2"});
    ASSERT_EQ(s.scene.objects.size(), 1u);
    EXPECT_EQ(s.scene.objects[0].x, 8);
    EXPECT_EQ(s.scene.objects[0].y, 16);
}

TEST(Create, MissingModelCreatesNothingAndIsReported) {
    EventsScene s;
    s.AddModel("Balle");
    s.AddObject("Mur");
    s.picked = {0};
    s.Action("Create", {"Ballon", "1", "2"});
    // The second call is event 1 but repeats the same message, so the report keeps the single
    // entry of event 0.
    s.Action("Create", {"Ballon", "1", "2"});
    EXPECT_EQ(s.scene.objects.size(), 1u);
    EXPECT_EQ(s.picked, (PickedList{0}));
    ASSERT_EQ(s.scene.data.errorReport.messages.size(), 1u);
    EXPECT_EQ(s.scene.data.errorReport.objects[0], "Ballon");
    EXPECT_EQ(s.scene.data.errorReport.events[0], 0);
}

// A coordinate that cannot be parsed is reported and skipped on its own: x stays at the model's 7
// while y still becomes 30.
TEST(Create, UnparsedCoordinateKeepsTheModels) {
    EventsScene s;
    s.AddModel("Balle", 7, 8);
    s.Action("Create", {"Balle", "1+", "30"});
    ASSERT_EQ(s.scene.objects.size(), 1u);
    EXPECT_EQ(s.scene.objects[0].x, 7);
    EXPECT_EQ(s.scene.objects[0].y, 30);
    EXPECT_EQ(s.scene.data.errorReport.messages.size(), 1u);
}

TEST(Duplicate, OneCopyPerTargetPresentAtTheStart) {
    EventsScene s;
    s.AddObject("A", 1);
    s.AddObject("B", 2);
    s.AddObject("A", 3);
    s.AddObject("A", 4);
    s.picked = {1};
    // Global, so the picked B does not matter: objects 0, 2 and 3 are copied to 4, 5 and 6. The
    // targets are fixed before the first copy, since a loop that also met its own copies would not
    // end.
    s.Action("Duplicate", {"A"});
    EXPECT_EQ(s.Xs(), (std::vector<float>{1, 2, 3, 4, 1, 3, 4}));
    EXPECT_EQ(s.picked, (PickedList{1, 4, 5, 6}));

    // Local: index 1 is B and is passed over, while index 2 is listed twice and gives two copies,
    // 7 and 8, both with x 3.
    s.picked = {1, 2, 2};
    s.Action("Duplicate", {"A"}, true);
    EXPECT_EQ(s.scene.objects.size(), 9u);
    EXPECT_EQ(s.picked, (PickedList{1, 2, 2, 7, 8}));
    EXPECT_EQ(s.scene.objects[8].x, 3);
}

TEST(Delete, KeepsThePickedListInStep) {
    struct Case {
        const char* what;
        std::vector<std::string> names;
        bool local;
        PickedList before;
        PickedList after;
        std::vector<std::string> left;
    };
    // In the first case objects 1 and 6 go, and picked 4 (z) becomes 3 because one erased object
    // stood before it. In the second, object 0 goes although it was not picked, and B moves from 2
    // to 0. In the third, erasing index 2 twice would also take the other A, which has slid into
    // its place.
    const Case kCases[] = {
        {"local, targets 1 and 6", {"x", "A", "x", "y", "z", "w", "A"}, true, {1, 4, 6}, {3}, {"x", "x", "y", "z", "w"}},
        {"global, objects 0 and 1", {"A", "A", "B"}, false, {2, 1}, {0}, {"B"}},
        {"local, a repeated entry is erased once", {"x", "y", "A", "A"}, true, {2, 2}, {}, {"x", "y", "A"}},
        {"local, nothing picked of the name", {"A", "B"}, true, {1}, {1}, {"A", "B"}},
    };
    for (const Case& c : kCases) {
        EventsScene s;
        for (const std::string& name : c.names) s.AddObject(name);
        s.picked = c.before;
        s.Action("Delete", {"A"}, c.local);
        EXPECT_EQ(s.picked, c.after) << c.what;
        EXPECT_EQ(s.Names(), c.left) << c.what;
    }
}

TEST(Delete, MissingParameterIsLoggedAndErasesNothing) {
    EventsScene s;
    s.AddObject("A");
    // With no parameter there is no name to compare, so the action must log and stop before
    // reading one.
    s.Action("Delete", {});
    EXPECT_EQ(s.scene.objects.size(), 1u);
    EXPECT_EQ(s.Folder().LogCount("Suppression d'objet", "Erreur de suppression d'objet !"), 1);
}

}  // namespace
