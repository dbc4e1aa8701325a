/*
 * Checks the lookups that turn an object name into list indices, over a whole list and over lists
 * of already picked indices. Passing Items() searches the plain sequence, while passing the
 * ObjectList itself goes through its name index, and both have to give the same answer. The index
 * notices when objects are added or removed, but a name edited in place has to be announced with
 * Touch(). Single lookups return -1 when nothing matches.
 */
#include "RuntimeTestKit.h"

#include "runtime/ObjectList.h"
#include "runtime/Picking.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace {

using Indices = std::vector<int>;

// The position of a name in the braces is the index of its object, and repeated names are kept: A,
// B, A, C puts A at 0 and 2.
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
    // The 9 is a marker, not an index of this list; it shows that earlier content survives.
    Indices others{9};
    EXPECT_EQ(PickObjects(objects, "A", others), (Indices{0, 2}));
    EXPECT_EQ(others, (Indices{9, 1, 3}));   // appended, never cleared

    // Deliberately not ascending. Results keep the order of the picked list, so the first A found
    // is 2 and not 0; the 3 is C and goes to the rest.
    const Indices picked{3, 2, 0};
    EXPECT_EQ(FilterPicked(objects, "A", picked), (Indices{2, 0}));
    EXPECT_EQ(FindObjectInPicked(objects, "A", picked), 2);
    Indices rest;
    EXPECT_EQ(PickObjectsFrom(objects, "A", picked, rest), (Indices{2, 0}));
    EXPECT_EQ(rest, (Indices{3}));
    // An index picked twice comes back twice; filtering doesn't remove duplicates.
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
    // The valid index of a different name goes to others, but -1 and 7 land in neither list.
    EXPECT_EQ(PickObjectsFrom(objects, "A", bad, others), (Indices{0}));
    EXPECT_EQ(others, (Indices{1}));
}

TEST(Picking, NameIndexFollowsChangesOfTheList) {
    ObjectList objects = Named({"X", "A", "A"});
    EXPECT_EQ(FindObject(objects, "A"), 1);
    objects.erase(objects.begin());
    // X, A, A becomes A, A, A. The count is back at three, so comparing sizes alone would miss the
    // change and still answer 1.
    objects.push_back(objects[0]);
    // Same size as before, but the first A moved: the index was rebuilt.
    EXPECT_EQ(FindObject(objects, "A"), 0);
    EXPECT_EQ(FindAllObjects(objects, "A"), (Indices{0, 1, 2}));
    objects[2].name = "Y";
    // The name was changed through a reference to the element, which the list can't see. Without
    // this call the index could still answer for the old name.
    objects.Touch();
    EXPECT_EQ(FindAllObjects(objects, "Y"), (Indices{2}));
    objects.clear();
    EXPECT_EQ(FindObject(objects, "A"), -1);
}

// Objects come and go under many names, some dropped for good, some back later: the index answers
// as a walk over the names does, and the name numbers are equal exactly where the names are.
TEST(Picking, NameNumbersAndIndexAgreeWithTheNamesThroughChanges) {
    // A fixed seed makes the sequence the same on each run, so the step number in a failure
    // message can be reproduced.
    std::mt19937 rng(5);
    std::vector<std::string> pool;
    for (int i = 0; i < 300; ++i) pool.push_back("N" + std::to_string(i));
    ObjectList objects;
    for (int step = 0; step < 3000; ++step) {
        // Out of ten, five choices add, four remove and one renames, so the list slowly grows over
        // the 3000 steps. An empty list forces an add, since the other branches take a remainder
        // by its size.
        const unsigned choice = rng() % 10;
        if (choice < 5 || objects.empty()) {
            Object object;
            // Mostly a few names, now and then one of many (so that gone names pile up).
            object.name = pool[rng() % 4 == 0 ? rng() % pool.size() : rng() % 5];
            objects.push_back(object);
        } else if (choice < 9) {
            objects.erase(objects.begin() + static_cast<long>(rng() % objects.size()));
        } else {
            objects[rng() % objects.size()].name = pool[rng() % pool.size()];
            objects.Touch();
        }
        const std::vector<int>& numbers = objects.NameNumbers();
        ASSERT_EQ(numbers.size(), objects.size()) << "step " << step;
        std::map<std::string, int> numberOfName;
        std::map<int, std::string> nameOfNumber;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            // emplace leaves an existing entry alone, so this compares with the first number seen
            // for the name. The second map does the reverse: one map catches a name with two
            // numbers, the other a number shared by two names.
            ASSERT_EQ(numberOfName.emplace(objects[i].name, numbers[i]).first->second, numbers[i]) << "step " << step;
            ASSERT_EQ(nameOfNumber.emplace(numbers[i], objects[i].name).first->second, objects[i].name)
                << "step " << step;
        }
        for (int probe = 0; probe < 8; ++probe) {
            // Five probes go to the frequent names, the other three to random ones that are often
            // absent.
            const std::string& name = pool[probe < 5 ? probe : rng() % pool.size()];
            // The plain walk over the objects serves as the reference for the indexed answer.
            const Indices expected = FindAllObjects(objects.Items(), name);
            ASSERT_EQ(FindAllObjects(objects, name), expected) << "step " << step << " " << name;
            const int number = objects.NameNumber(name);
            if (expected.empty()) {
                // A name without objects has no number, even if it had one in an earlier step.
                ASSERT_EQ(number, -1) << "step " << step << " " << name;
            } else {
                ASSERT_EQ(number, numbers[expected.front()]) << "step " << step << " " << name;
            }
        }
    }
}

TEST(Picking, MissingImageIsLogged) {
    // Set up before the searches, because the failed one writes to the log as well as returning
    // -1. Upper and lower case count as different here.
    kit::ScopedFolder folder;
    const std::vector<std::string> names{"Balle", "Mur"};
    EXPECT_EQ(FindImage(names, "Mur"), 1);
    EXPECT_EQ(FindImage(names, "balle"), -1);
    EXPECT_EQ(folder.LogCount("Chercher Image", "L'image nommé \"balle\" n'a pas pu être trouvée."), 1);
}

}  // namespace
