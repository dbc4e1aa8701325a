/*
 * Runs one list of expected answers through three lookups: the row index of a code, its small
 * picture path and its large one. A code is searched within its family, so the same text may sit
 * on different rows: Opacity is 22 among the actions and 16 among the conditions. A second test
 * pins the two table sizes and the first action row.
 */
#include "catalogue/EventIconTable.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    IconFamily family;
    const char* code;
    // -1 stands for a code without a row; both paths are then empty strings.
    int index;
    // Returned when the last argument of PathOf is true; false gives the large one.
    const char* small;
    const char* large;
};

const Case kCases[] = {
    {IconFamily::Actions, "MettreX", 1, "res/actions/position.png", "res/actions/position24.png"},
    {IconFamily::Actions, "MettreY", 2, "res/actions/position.png", "res/actions/position24.png"},
    {IconFamily::Actions, "TourneVers", 40, "res/actions/direction.png", "res/actions/direction24.png"},
    {IconFamily::Actions, "Opacity", 22, "res/actions/opacity.png", "res/actions/opacity24.png"},
    {IconFamily::Actions, "ChangeAnimation", 4, "res/actions/animation.png", "res/actions/animation24.png"},
    {IconFamily::Conditions, "Vitesse", 27, "res/conditions/vitesse.png", "res/conditions/vitesse24.png"},
    {IconFamily::Conditions, "Opacity", 16, "res/conditions/opacity.png", "res/conditions/opacity24.png"},
    {IconFamily::Conditions, "Animation", 2, "res/conditions/animation.png", "res/conditions/animation24.png"},
    {IconFamily::Conditions, "Collision", 1, "res/conditions/collision.png", "res/conditions/collision24.png"},
    {IconFamily::Conditions, "DepartScene", 20, "res/conditions/depart.png", "res/conditions/depart24.png"},
    // Unknown codes: no row, no path.
    {IconFamily::Actions, "Animation", -1, "", ""},
    {IconFamily::Actions, "Collision", -1, "", ""},
    {IconFamily::Actions, "mettrex", -1, "", ""},
    {IconFamily::Actions, "", -1, "", ""},
    {IconFamily::Conditions, "", -1, "", ""},
    {IconFamily::Conditions, "Plan", -1, "", ""},
};

TEST(EventIconTable, Lookups) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(EventIconTable::IndexOf(c.family, c.code), c.index);
        EXPECT_EQ(EventIconTable::PathOf(c.family, c.code, true), c.small);
        EXPECT_EQ(EventIconTable::PathOf(c.family, c.code, false), c.large);
    }
}

TEST(EventIconTable, Sizes) {
    EXPECT_EQ(EventIconTable::RowCount(IconFamily::Actions), 41);
    EXPECT_EQ(EventIconTable::RowCount(IconFamily::Conditions), 28);
    EXPECT_STREQ(EventIconTable::Row(IconFamily::Actions, 0).stem, "add");
    // Row 0 has a picture but a null code, so no code leads to it: the empty code gives -1, not 0.
    EXPECT_EQ(EventIconTable::Row(IconFamily::Actions, 0).code, nullptr);
}

}  // namespace
