/*
 * Checks which object names AnalysConditions and AnalysActions draw from an event, using the
 * parameter numbers a small portee.dat gives for each code. The fixture writes that file before
 * each test, the helpers build the event's parallel lists by hand, and the returned names are
 * compared in order, repeats included. The second constructor argument limits how many conditions
 * or actions count, with -1 for the whole list. The last tests cover numbers, lists and files that
 * do not fit.
 */
#include "CatalogueFixture.h"

#include "catalogue/AnalysActions.h"
#include "catalogue/AnalysConditions.h"

namespace {

using Names = std::vector<std::string>;
using Numbers = std::vector<int>;

// Searched for in log.txt and compared whole with captured messages, so it must match the
// program's text exactly, accents included.
const char kBadNumber[] =
    "Le fichier portee.dat désigne un paramètre qui n'existe pas pour une condition ou une action : "
    "ce paramètre est ignoré.";

// Grows the four condition lists together, so that one index means the same condition in each of
// them.
void AddCondition(Event& event, const std::string& code, const Names& params) {
    event.conditionCodes.push_back(code);
    event.conditionLocal.push_back(true);
    event.conditionInverse.push_back(false);
    event.conditionParameters.push_back(params);
}

void AddAction(Event& event, const std::string& code, const Names& params) {
    event.actionCodes.push_back(code);
    event.actionLocal.push_back(true);
    event.actionParameters.push_back(params);
}

class Analysers : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        // Actions come first, conditions second. "Bad" stands in both sections with different
        // attributes, so the answer depends on the section searched.
        WriteData("portee.dat",
                  "<Create ParamObjets=\"0\" AddObjConcern=\"0\" />"
                  "<Delete ParamObjets=\"0\" />"
                  "<Bad AddObjConcern=\"0;5;-1\" />",
                  "<Collision ParamObjets=\"0;1\" />"
                  "<Reversed ParamObjets=\"1;0\" />"
                  "<Visible ParamObjets=\"0\" />"
                  "<Empty ParamObjets=\"\" />"
                  "<Trailing ParamObjets=\"0;\" />"
                  "<Doubled ParamObjets=\"0;;1\" />"
                  "<Bad ParamObjets=\"2\" />");
    }
};

TEST_F(Analysers, ObjectParameterLists) {
    const Event event;
    AnalysConditions conditions(event, -1);
    struct Case {
        const char* code;
        Numbers numbers;
    };
    // An empty piece between two separators reads as 0, so "0;;1" gives 0, 0, 1, but nothing is
    // added after a final separator: "0;" gives just 0. Codes absent from the conditions give an
    // empty list.
    const Case cases[] = {
        {"Collision", {0, 1}}, {"Reversed", {1, 0}}, {"Empty", {}},     {"Trailing", {0}},
        {"Doubled", {0, 0, 1}}, {"Toujours", {}},    {"", {}},          {"Create", {}},   // an action code
    };
    for (const Case& c : cases) {
        EXPECT_EQ(conditions.GetObjectParameters(c.code), c.numbers) << c.code;
    }
    AnalysActions actions(event, -1);
    EXPECT_EQ(actions.GetObjectParameters("Create"), Numbers{0});
    EXPECT_EQ(actions.GetAddObjConcern("Create"), Numbers{0});
    // Delete has an entry without AddObjConcern; a missing attribute gives an empty list, not an
    // error.
    EXPECT_EQ(actions.GetAddObjConcern("Delete"), Numbers{});
    EXPECT_TRUE(Logged().empty());
}

TEST_F(Analysers, ObjectsConcernedByConditions) {
    Event event;
    AddCondition(event, "Collision", {"a", "b"});
    AddCondition(event, "Visible", {"a"});
    AddCondition(event, "Reversed", {"c", "d"});
    AddCondition(event, "Toujours", {});
    // "Reversed" lists 1 before 0, so {"c", "d"} comes out as d, c. The second "a" comes from
    // Visible: repeats are kept.
    EXPECT_EQ(AnalysConditions(event, -1).GetObjectsConcerned(), (Names{"a", "b", "a", "d", "c"}));
    EXPECT_EQ(AnalysConditions(event, 1).GetObjectsConcerned(), (Names{"a", "b"}));
    EXPECT_EQ(AnalysConditions(event, 0).GetObjectsConcerned(), Names{});
    EXPECT_EQ(AnalysConditions(Event(), -1).GetObjectsConcerned(), Names{});
}

TEST_F(Analysers, ObjectsConcernedByActions) {
    Event event;
    AddCondition(event, "Visible", {"a"});
    AddAction(event, "Delete", {"z"});           // names an object but adds none
    AddAction(event, "Create", {"new", "0", "0"});
    EXPECT_EQ(AnalysActions(event, -1).GetObjectsConcerned(), (Names{"a", "new"}));
    // The limit applies to the actions alone; the objects of the conditions still come first.
    EXPECT_EQ(AnalysActions(event, 0).GetObjectsConcerned(), Names{"a"});

    Event noConditions;
    AddAction(noConditions, "Create", {"new", "0", "0"});
    EXPECT_EQ(AnalysActions(noConditions, -1).GetObjectsConcerned(), Names{"new"});
}

int CountOccurrences(const std::string& text, const std::string& part) {
    int count = 0;
    // The search resumes after the whole match, so overlapping matches are not counted. The part
    // must not be empty, or the position would never advance.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// The file may not match the events: an event saved with fewer parameters, or a damaged file.
// The user can do nothing about it while choosing a condition, so it goes to log.txt only.
TEST_F(Analysers, NumbersOutsideTheParameterListAreSkippedAndLoggedOnce) {
    Event event;
    AddCondition(event, "Bad", {"a", "b"});
    AddCondition(event, "Collision", {"only"});
    AddAction(event, "Bad", {"x"});
    for (int i = 0; i < 5; ++i) {
        // Each pass builds a new analyser, so "once" has to hold across objects. Condition Bad
        // asks for 2 in a list of two and yields nothing, Collision keeps only 0, and action Bad
        // keeps 0 but drops 5 and -1.
        EXPECT_EQ(AnalysActions(event, -1).GetObjectsConcerned(), (Names{"only", "x"}));
    }
    EXPECT_EQ(CountLogged(kBadNumber), 0) << "no message box";
    const std::string logFile = ReadFile("log.txt");
    // Bad/2 of the conditions, Collision/1, Bad/5 and Bad/-1 of the actions.
    EXPECT_EQ(CountOccurrences(logFile, kBadNumber), 4);
    // Each detail gives the code, the attribute, the refused number and the size of the parameter
    // list.
    for (const char* detail : {"Bad ParamObjets 2 / 2", "Collision ParamObjets 1 / 1", "Bad AddObjConcern 5 / 1",
                               "Bad AddObjConcern -1 / 1"}) {
        EXPECT_EQ(CountOccurrences(logFile, detail), 1) << detail;
    }
}

TEST_F(Analysers, DamagedEventsAndCountsAreNeverReadPastTheirEnd) {
    Event event;
    AddCondition(event, "Collision", {"a", "b"});
    // Leaves two codes against one parameter list, and the limits 7 and 9 below exceed both; only
    // the first entry of each kind can give names.
    event.conditionCodes.push_back("Collision");   // no parameter list for it
    AddAction(event, "Create", {"n"});
    event.actionCodes.push_back("Create");
    EXPECT_EQ(AnalysConditions(event, 7).GetObjectsConcerned(), (Names{"a", "b"}));
    EXPECT_EQ(AnalysActions(event, 9).GetObjectsConcerned(), (Names{"a", "b", "n"}));
}

TEST_F(Analysers, MissingFileGivesEmptyListsAndOneReport) {
    // Removed before the first query, so the file written by SetUp is never parsed.
    std::remove("portee.dat");
    Event event;
    AddCondition(event, "Collision", {"a", "b"});
    AddAction(event, "Create", {"n"});
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(AnalysActions(event, -1).GetObjectsConcerned(), Names{});
        EXPECT_EQ(AnalysConditions(event, -1).GetObjectParameters("Collision"), Numbers{});
    }
    EXPECT_EQ(CountLogged(kLoadError), 1);
}

}  // namespace
