// The editor program itself, started as a user starts it from a shell.
#include "tests/player/RunProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Under "ulimit -f 0" no file may grow: the editor's first write (its log) must fail with an error
// it handles, not end it by the signal, so that a later save can say that the old file is kept.
TEST(EditorProgram, AFileSizeLimitDoesNotEndTheEditor) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display";
    TempFolder work, home;
    // The stage's data files, without its log: the editor writes log.txt where it runs.
    for (const auto& entry : std::filesystem::directory_iterator(ORVELLA_STAGE_DIR))
        if (entry.path().filename() != "log.txt")
            std::filesystem::create_symlink(entry.path(), work / entry.path().filename().string());
    ProgramSettings settings;
    settings.workingFolder = work.Path();
    settings.seconds = 6;
    settings.fileSizeLimit = 0;
    settings.environment = {{"HOME", home.Path()}, {"NO_AT_BRIDGE", "1"}, {"ALSOFT_DRIVERS", "null"}};
    const ProgramRun run = RunProgram(ORVELLA_EDITOR_PROGRAM, {}, settings);
    EXPECT_FALSE(run.finished) << (run.exited ? "it exited with " + std::to_string(run.exitCode) : "a signal ended it");
}
