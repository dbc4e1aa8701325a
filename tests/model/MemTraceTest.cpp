/*
 * Tests two records of things not yet freed: MemTrace, a registry of names and addresses that
 * callers fill and empty by hand, and the tracked allocations, noted when made and dropped by an
 * ordinary delete. ReportOf turns the report of either into a string. The allocation count is
 * shared by the whole program, so tests take it first and compare with that value, not with zero.
 * The replaced new and delete operators are also tried in their standard forms and from several
 * threads at once.
 */
#include "model/MemTrace.h"
#include "model/MemoryTracker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

// What `report` prints on the stream it is given.
template <typename Report>
std::string ReportOf(Report report) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* memory = open_memstream(&buffer, &size);
    report(memory);
    // Closing comes before the string is built because open_memstream brings buffer and size up to
    // date only on a flush or close. The buffer is then the caller's to free.
    std::fclose(memory);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

// An alignment of 64 is above the usual default of operator new, so new and delete of this type go
// through the overloads that take std::align_val_t.
struct alignas(64) Wide {
    char bytes[64];
};

}  // namespace

TEST(MemTrace, DelObjRemovesEveryPairOfTheAddress) {
    struct Case {
        std::vector<std::uintptr_t> addresses;
        std::uintptr_t removed;
        std::vector<std::string> namesLeft;
    };
    // Adjacent equal addresses are a case of their own: a loop that erased an entry and then
    // stepped on would skip the next, leaving n1 behind for {7, 7, 9}.
    const Case cases[] = {
        {{7, 7, 9}, 7, {"n2"}},         // two adjacent pairs then another one
        {{7, 9, 7}, 7, {"n1"}},         // first and last go, the middle stays
        {{7, 9}, 5, {"n0", "n1"}},      // not registered: unchanged
        {{}, 5, {}},
        {{7, 7, 7}, 7, {}},
    };
    for (const Case& c : cases) {
        MemTrace registry;
        for (std::size_t i = 0; i < c.addresses.size(); ++i) {
            // Names follow the position, so namesLeft tells which entries survived and not just
            // how many.
            registry.AddObj("n" + std::to_string(i), c.addresses[i]);
        }
        registry.DelObj(c.removed);
        EXPECT_EQ(registry.names, c.namesLeft);
        // A pair is one index in two parallel vectors, so both must shrink together.
        EXPECT_EQ(registry.names.size(), registry.addresses.size());
    }
}

TEST(MemTrace, ReportListsThePairsAndNeverWaits) {
    MemTrace registry;
    int object = 0;
    registry.AddObj("Editeur de scène", &object);
    // An address can be given as a pointer or as an integer. The report prints it in decimal,
    // hence the cast of &object in the expected text.
    registry.AddObj("Translateur de conditions", std::uintptr_t{42});
    const std::string text = ReportOf([&registry](std::FILE* out) { registry.Report(out); });
    EXPECT_EQ(text, "\nRapport de Memory Tracer-----------------------------------\n"
                    "\nUn \"Editeur de scène\" non libéré ( adresse : " +
                        std::to_string(reinterpret_cast<std::uintptr_t>(&object)) +
                        ")"
                        "\nUn \"Translateur de conditions\" non libéré ( adresse : 42)"
                        "\n-----------------------------------------------------------\n");
    registry.DelObj(&object);
    EXPECT_EQ(registry.names, (std::vector<std::string>{"Translateur de conditions"}));
}

TEST(MemTrace, TheGlobalRegistryIsOneObject) {
    EXPECT_EQ(&memTrace, &GetMemTrace());
    const std::size_t before = memTrace.names.size();
    int object = 0;
    memTrace.AddObj("Fenetre choix condition", &object);
    EXPECT_EQ(GetMemTrace().names.size(), before + 1);
    memTrace.DelObj(&object);
    EXPECT_EQ(GetMemTrace().names.size(), before);
}

TEST(MemoryTracker, ATrackedBlockIsRecordedUntilAnOrdinaryDelete) {
    const std::size_t before = TrackedAllocationCount();
    int* single = new (__FILE__, __LINE__) int(5);
    // The macro and the form with file and line add one record each, and an array counts as one
    // block.
    long* array = ORVELLA_TRACKED_NEW long[10];
    EXPECT_EQ(TrackedAllocationCount(), before + 2);
    // The plain delete must be the program's own: only it drops the record.
    delete single;
    EXPECT_EQ(TrackedAllocationCount(), before + 1);
    delete[] array;
    EXPECT_EQ(TrackedAllocationCount(), before);
}

TEST(MemoryTracker, ReportNamesTheUnfreedBlocks) {
    const std::size_t before = TrackedAllocationCount();
    const std::string longName(200, 'f');
    // Called as a function so that size, name and line are exactly known.
    char* block = static_cast<char*>(operator new(24, longName.c_str(), 77));
    const std::string report = ReportOf([](std::FILE* out) { ReportUnfreedAllocations(out); });
    const std::string address = std::to_string(reinterpret_cast<std::uintptr_t>(block));
    // The file name is cut to 127 bytes.
    EXPECT_NE(report.find(std::string(127, 'f') + "\nLigne 77 Adresse " + address + ", 24 bytes non libérés\n"),
              std::string::npos);
    EXPECT_EQ(report.find(std::string(128, 'f')), std::string::npos);
    // Searching backwards from position 0 can only match at the very start, so this checks a
    // prefix.
    EXPECT_EQ(report.rfind("\nRapport de Memory Tracker----------------------------------\n\n", 0), 0u);
    // The total covers every block still recorded, so it is 24 only if there was none before.
    if (before == 0) {
        EXPECT_NE(report.find("-----------------------------------------------------------\n"
                              "Total non libéré: 24 bytes\n"),
                  std::string::npos);
    }
    operator delete(block);
    EXPECT_EQ(TrackedAllocationCount(), before);
}

TEST(MemoryTracker, UntrackingDropsOnlyTheFirstMatchingRecord) {
    const std::size_t before = TrackedAllocationCount();
    int probe = 0;
    TrackAllocation(&probe, 4, "a.cpp", 1);
    TrackAllocation(&probe, 4, "a.cpp", 2);
    UntrackAllocation(&probe);
    EXPECT_EQ(TrackedAllocationCount(), before + 1);
    UntrackAllocation(&probe);
    UntrackAllocation(&probe);   // no record left: nothing happens
    EXPECT_EQ(TrackedAllocationCount(), before);
}

TEST(MemoryTracker, EveryStandardFormAllocatesAndFrees) {
    int* nothing = nullptr;
    delete nothing;   // a null pointer is passed on and ignored
    delete[] nothing;

    auto* wide = new Wide;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide) % 64, 0u);
    delete wide;
    auto* wides = new Wide[3];
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wides) % 64, 0u);
    delete[] wides;

    // Even a request for zero bytes must return a pointer that is not null.
    void* raw = operator new(0);
    EXPECT_NE(raw, nullptr);
#if defined(__cpp_sized_deallocation)
    // The size passed must be the one requested, here 0.
    operator delete(raw, std::size_t{0});
#else
    operator delete(raw);
#endif
    void* noThrow = operator new(16, std::nothrow);
    EXPECT_NE(noThrow, nullptr);
    operator delete(noThrow, std::nothrow);
    void* alignedNoThrow = operator new[](10, std::align_val_t{128}, std::nothrow);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(alignedNoThrow) % 128, 0u);
    // A block from an aligned form has to be freed with the same alignment.
    operator delete[](alignedNoThrow, std::align_val_t{128}, std::nothrow);
#if !defined(ORVELLA_SANITIZE)
    // AddressSanitizer stops the program on such a request by design, whichever allocator asks.
    EXPECT_EQ(operator new(SIZE_MAX / 2, std::nothrow), nullptr);
    bool thrown = false;
    try {
        void* huge = operator new(SIZE_MAX / 2);
        // Reached only if the allocation unexpectedly succeeds; thrown then stays false and the
        // check below fails.
        operator delete(huge);
    } catch (const std::bad_alloc&) {
        thrown = true;
    }
    EXPECT_TRUE(thrown);
#endif
}

TEST(MemoryTracker, StaysConsistentUnderConcurrentThreads) {
    const std::size_t before = TrackedAllocationCount();
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&go, t] {
            // Holds the threads until all are started, so that they overlap instead of running one
            // after another.
            while (!go.load()) {
            }
            for (int i = 0; i < 2000; ++i) {
                // Tracked and ordinary blocks, freed in mixed order, while others do the same.
                auto* tracked = new (__FILE__, __LINE__) int(i);
                // Lengths of 64 to 80 are too long for the usual small-string buffer, so the text
                // needs a heap block of its own.
                auto text = std::make_unique<std::string>(64 + (i % 17), static_cast<char>('a' + t));
                auto* trackedArray = ORVELLA_TRACKED_NEW char[1 + i % 100];
                delete tracked;
                text.reset();
                delete[] trackedArray;
            }
        });
    }
    go = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Eight threads of 2,000 rounds add and drop 32,000 records; a lost update would leave the
    // count off.
    EXPECT_EQ(TrackedAllocationCount(), before);
}

#if defined(ORVELLA_SANITIZE)
// The replaced operators keep AddressSanitizer's checks: a use after delete is still caught.
TEST(MemoryTrackerDeathTest, SanitizerStillSeesUseAfterDelete) {
    // The block runs in a child process whose error output is searched for the pattern, so its
    // crash does not end the test program.
    EXPECT_DEATH(
        {
            int* volatile block = new int(1);
            delete block;
            std::printf("%d", *block);
        },
        "heap-use-after-free");
}
#endif
