#include "model/OpenSaveGame.h"
#include "model/ProjectFileWriter.h"

#include "ProjectFileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

// Every file the fuzzer kept (interesting inputs and former crashers) goes through the reader
// again: it must load or fail cleanly, and whatever it loads must save and load back.
TEST_F(ProjectFileTest, FuzzCorpusReplays) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(ORVELLA_TEST_DATA "/fuzz/project_reader"))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());

    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        Game game;
        OpenSaveGame reader(folder / "Jeu.jov", Game());
        if (!reader.OpenFromMemory(ReadWholeFile(file), game)) continue;
        ExpectParallelLists(game);
        Game again;
        EXPECT_TRUE(OpenSaveGame(folder / "Jeu.jov", Game()).OpenFromMemory(ProjectFileWriter::Print(game), again));
    }
}
