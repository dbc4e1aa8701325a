/*
 * Gives tests a captured wx log, a private folder and whole-game comparisons. While a fixture test
 * runs, each message logged through wx goes to its CapturedLog, and the test then reads the texts
 * back by level. WriteBytes puts an input file on disk for a reader to open. ExpectParallelLists
 * and ExpectSameSavedContent then walk the resulting Game down through scenes, objects,
 * animations, placements and events. Their mismatches are recorded as gtest failures, not
 * returned, so the calling test needs no check of its own.
 */
#pragma once

#include "model/Game.h"
#include "tests/model/ScopedTempFolder.h"

#include <wx/log.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

// Collects every wx log message so tests can assert the exact texts users see.
class CapturedLog : public wxLog {
public:
    struct Entry {
        wxLogLevel level;
        // UTF-8, so it can be compared directly with the accented literals in the tests.
        std::string text;
    };

    // Returns copies in the order of logging, which lets a test compare the whole list and so pin
    // the order of the messages as well as their wording.
    std::vector<std::string> Texts(wxLogLevel level) const {
        std::vector<std::string> texts;
        for (const Entry& e : entries)
            if (e.level == level) texts.push_back(e.text);
        return texts;
    }
    std::vector<std::string> Warnings() const { return Texts(wxLOG_Warning); }
    std::vector<std::string> Errors() const { return Texts(wxLOG_Error); }

    // Grows for the whole test. A test that reads several inputs clears it between them, or
    // earlier messages would be counted again.
    std::vector<Entry> entries;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
        // Overriding at this level stores the bare message: the time stamp and level prefix that
        // wxLog's default formatting would add never reach the text.
        entries.push_back({level, msg.utf8_string()});
    }
};

// Routes the wx log into `log` for the test's duration and gives each test its own folder.
class ProjectFileTest : public ::testing::Test {
protected:
    // SetActiveTarget hands back the target it replaces. It is kept because wx holds one active
    // target for the program, and the next test needs it in place again.
    void SetUp() override { m_previous = wxLog::SetActiveTarget(&log); }
    // Must happen before the fixture is destroyed, as `log` is a member and wx would otherwise
    // keep a pointer to a dead object.
    void TearDown() override { wxLog::SetActiveTarget(m_previous); }

    CapturedLog log;
    TempFolder folder;

private:
    wxLog* m_previous = nullptr;
};

// Binary mode and the explicit size write the bytes unchanged, including zero bytes and line ends.
// Any earlier content is replaced, and the stream is closed on return, so a reader can open the
// path at once.
inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The lists the rest of the program indexes together must have equal lengths.
inline void ExpectParallelLists(const Game& game) {
    EXPECT_EQ(game.imageNames.size(), game.imageFiles.size());
    for (const Scene& scene : game.scenes) {
        for (const Object& object : scene.objects)
            for (const Animation& a : object.animations) {
                // One entry per direction: image list, loop flag and frame time at the same index
                // belong together.
                EXPECT_EQ(a.imageNames.size(), a.loop.size());
                EXPECT_EQ(a.imageNames.size(), a.frameTimes.size());
            }
        for (const Event& e : scene.events) {
            EXPECT_EQ(e.conditionCodes.size(), e.conditionLocal.size());
            EXPECT_EQ(e.conditionCodes.size(), e.conditionInverse.size());
            EXPECT_EQ(e.conditionCodes.size(), e.conditionParameters.size());
            // Actions have no inverse flag, so they keep three lists where conditions keep four.
            EXPECT_EQ(e.actionCodes.size(), e.actionLocal.size());
            EXPECT_EQ(e.actionCodes.size(), e.actionParameters.size());
        }
    }
}

// Everything the project file stores, compared member by member.
inline void ExpectSameSavedContent(const Game& expected, const Game& actual) {
    EXPECT_EQ(expected.name, actual.name);
    EXPECT_EQ(expected.author, actual.author);
    EXPECT_EQ(expected.windowWidth, actual.windowWidth);
    EXPECT_EQ(expected.windowHeight, actual.windowHeight);
    EXPECT_EQ(expected.portable, actual.portable);
    EXPECT_EQ(expected.imageNames, actual.imageNames);
    EXPECT_EQ(expected.imageFiles, actual.imageFiles);
    // Sizes are asserted before the elements are indexed. A failed ASSERT leaves only this helper,
    // and the calling test goes on.
    ASSERT_EQ(expected.imageFolders.size(), actual.imageFolders.size());
    for (size_t i = 0; i < expected.imageFolders.size(); ++i) {
        EXPECT_EQ(expected.imageFolders[i].name, actual.imageFolders[i].name);
        EXPECT_EQ(expected.imageFolders[i].imageNames, actual.imageFolders[i].imageNames);
    }
    ASSERT_EQ(expected.scenes.size(), actual.scenes.size());
    for (size_t s = 0; s < expected.scenes.size(); ++s) {
        const Scene& a = expected.scenes[s];
        const Scene& b = actual.scenes[s];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.backgroundRed, b.backgroundRed);
        EXPECT_EQ(a.backgroundGreen, b.backgroundGreen);
        EXPECT_EQ(a.backgroundBlue, b.backgroundBlue);
        EXPECT_EQ(a.windowTitle, b.windowTitle);
        ASSERT_EQ(a.objects.size(), b.objects.size());
        for (size_t o = 0; o < a.objects.size(); ++o) {
            EXPECT_EQ(a.objects[o].name, b.objects[o].name);
            ASSERT_EQ(a.objects[o].animations.size(), b.objects[o].animations.size());
            for (size_t n = 0; n < a.objects[o].animations.size(); ++n) {
                const Animation& x = a.objects[o].animations[n];
                const Animation& y = b.objects[o].animations[n];
                EXPECT_EQ(x.typeNormal, y.typeNormal);
                EXPECT_EQ(x.imageNames, y.imageNames);
                EXPECT_EQ(x.loop, y.loop);
                EXPECT_EQ(x.frameTimes, y.frameTimes);
            }
        }
        ASSERT_EQ(a.positions.size(), b.positions.size());
        for (size_t p = 0; p < a.positions.size(); ++p) {
            EXPECT_EQ(a.positions[p].objectName, b.positions[p].objectName);
            // Compared exactly, without a tolerance. A game with x = 10.7 is saved as 10, so a
            // round trip matches only when the expected placement already holds whole numbers.
            EXPECT_EQ(a.positions[p].x, b.positions[p].x);
            EXPECT_EQ(a.positions[p].y, b.positions[p].y);
            EXPECT_EQ(a.positions[p].direction, b.positions[p].direction);
            EXPECT_EQ(a.positions[p].animation, b.positions[p].animation);
            EXPECT_EQ(a.positions[p].plane, b.positions[p].plane);
        }
        ASSERT_EQ(a.events.size(), b.events.size());
        for (size_t e = 0; e < a.events.size(); ++e) {
            const Event& x = a.events[e];
            const Event& y = b.events[e];
            // The event's index goes with each failure, since many events share the same type and
            // values.
            EXPECT_EQ(x.type, y.type) << "event " << e;
            EXPECT_EQ(x.conditionCodes, y.conditionCodes) << "event " << e;
            EXPECT_EQ(x.conditionLocal, y.conditionLocal) << "event " << e;
            EXPECT_EQ(x.conditionInverse, y.conditionInverse) << "event " << e;
            EXPECT_EQ(x.conditionParameters, y.conditionParameters) << "event " << e;
            EXPECT_EQ(x.actionCodes, y.actionCodes) << "event " << e;
            EXPECT_EQ(x.actionLocal, y.actionLocal) << "event " << e;
            EXPECT_EQ(x.actionParameters, y.actionParameters) << "event " << e;
            EXPECT_EQ(x.red, y.red) << "event " << e;
            EXPECT_EQ(x.green, y.green) << "event " << e;
            EXPECT_EQ(x.blue, y.blue) << "event " << e;
            EXPECT_EQ(x.text1, y.text1) << "event " << e;
            EXPECT_EQ(x.text2, y.text2) << "event " << e;
        }
    }
}
