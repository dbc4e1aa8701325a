#include "RuntimeTestKit.h"

#include "runtime/ObjectList.h"
#include "runtime/Picking.h"

#include <gtest/gtest.h>

namespace {

using Indices = std::vector<int>;

ObjectList Named(std::initializer_list<const char*> names) {
    ObjectList list;
    for (const char* name : names) {
        Object object;
        object.name = name;
        list.push_back(object);
    }
    return list;
}

TEST(Picking, ByNameOverAllObjectsAndOverPickedLists) {
    const ObjectList objects = Named({"A", "B", "A", "C"});
    EXPECT_EQ(FindObject(objects.Items(), "A"), 0);
    EXPECT_EQ(FindObject(objects, "A"), 0);
    EXPECT_EQ(FindObject(objects.Items(), "a"), -1);
    EXPECT_EQ(FindAllObjects(objects.Items(), "A"), (Indices{0, 2}));
    EXPECT_EQ(FindAllObjects(objects, "A"), (Indices{0, 2}));
    Indices others{9};
    EXPECT_EQ(PickObjects(objects, "A", others), (Indices{0, 2}));
    EXPECT_EQ(others, (Indices{9, 1, 3}));   // appended, never cleared

    const Indices picked{3, 2, 0};
    EXPECT_EQ(FilterPicked(objects, "A", picked), (Indices{2, 0}));
    EXPECT_EQ(FindObjectInPicked(objects, "A", picked), 2);
    Indices rest;
    EXPECT_EQ(PickObjectsFrom(objects, "A", picked, rest), (Indices{2, 0}));
    EXPECT_EQ(rest, (Indices{3}));
    EXPECT_EQ(FilterPicked(objects, "A", Indices{2, 2}), (Indices{2, 2}));
}

TEST(Picking, EmptyListsAndBadPickedEntries) {
    const ObjectList none;
    Indices others;
    EXPECT_EQ(FindObject(none, "A"), -1);
    EXPECT_TRUE(PickObjects(none, "A", others).empty());
    EXPECT_TRUE(others.empty());
    const ObjectList objects = Named({"A", "B"});
    EXPECT_EQ(FindObjectInPicked(objects, "A", {}), -1);
    // Entries that are not indices of the list are passed over, never read.
    const Indices bad{-1, 7, 1, 0};
    EXPECT_EQ(FilterPicked(objects, "A", bad), (Indices{0}));
    EXPECT_EQ(FindObjectInPicked(objects, "B", bad), 1);
    EXPECT_EQ(PickObjectsFrom(objects, "A", bad, others), (Indices{0}));
    EXPECT_EQ(others, (Indices{1}));
}

TEST(Picking, NameIndexFollowsChangesOfTheList) {
    ObjectList objects = Named({"X", "A", "A"});
    EXPECT_EQ(FindObject(objects, "A"), 1);
    objects.erase(objects.begin());
    objects.push_back(objects[0]);
    // Same size as before, but the first A moved: the index was rebuilt.
    EXPECT_EQ(FindObject(objects, "A"), 0);
    EXPECT_EQ(FindAllObjects(objects, "A"), (Indices{0, 1, 2}));
    objects[2].name = "Y";
    objects.Touch();
    EXPECT_EQ(FindAllObjects(objects, "Y"), (Indices{2}));
    objects.clear();
    EXPECT_EQ(FindObject(objects, "A"), -1);
}

TEST(Picking, MissingImageIsLogged) {
    kit::ScopedFolder folder;
    const std::vector<std::string> names{"Balle", "Mur"};
    EXPECT_EQ(FindImage(names, "Mur"), 1);
    EXPECT_EQ(FindImage(names, "balle"), -1);
    EXPECT_EQ(folder.LogCount("Chercher Image", "L'image nommé \"balle\" n'a pas pu être trouvée."), 1);
}

}  // namespace
