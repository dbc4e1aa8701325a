/*
 * Checks that ReadRegularFile returns a file's exact bytes, and that each refusal returns false
 * and leaves the caller's string as it was.
 */
#include "model/ResourcePaths.h"
#include "tests/model/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

TEST(ReadRegularFile, ReadsARegularFileWholeAndRefusesEverythingElse) {
    TempFolder folder;
    // The length is given because the text holds a zero byte, at which a plain literal would stop.
    std::ofstream(folder / "data.bin", std::ios::binary) << std::string("ab\0cd", 5);
    std::ofstream(folder / "empty.txt", std::ios::binary);
    ASSERT_EQ(mkfifo((folder / "tube").c_str(), 0600), 0);

    std::string bytes = "avant";
    // The limit is inclusive: five bytes pass with 5 and are refused below with 4.
    ASSERT_TRUE(ReadRegularFile(folder / "data.bin", 5, bytes));
    EXPECT_EQ(bytes, std::string("ab\0cd", 5));
    ASSERT_TRUE(ReadRegularFile(folder / "empty.txt", 5, bytes));
    EXPECT_EQ(bytes, "");

    const struct {
        std::string path;
        size_t largest;
        const char* why;
    } refused[] = {
        {folder / "data.bin", 4, "larger than allowed"},
        {folder.Path(), 1 << 20, "a folder"},
        {folder / "tube", 1 << 20, "a named pipe, never waited on"},
        {folder / "absent", 1 << 20, "no such file"},
        {"", 1 << 20, "no name"},
    };
    for (const auto& c : refused) {
        // Reset for each row, so a change made during an earlier refusal cannot hide.
        bytes = "avant";
        EXPECT_FALSE(ReadRegularFile(c.path, c.largest, bytes)) << c.why;
        EXPECT_EQ(bytes, "avant") << c.why;
    }
}
