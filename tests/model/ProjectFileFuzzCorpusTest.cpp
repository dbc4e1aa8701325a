#include "model/OpenSaveGame.h"
#include "model/ProjectFileWriter.h"

#include "FuzzCorpus.h"
#include "ProjectFileTestSupport.h"

#include <gtest/gtest.h>

// Every file the fuzzer kept (interesting inputs and former crashers) goes through the reader
// again: it must load or fail cleanly, and whatever it loads must save and load back.
TEST_F(ProjectFileTest, FuzzCorpusReplays) {
    const auto inputs = FuzzCorpus("project_reader");
    ASSERT_FALSE(inputs.empty());
    for (const auto& [name, bytes] : inputs) {
        SCOPED_TRACE(name);
        Game game;
        OpenSaveGame reader(folder / "Jeu.jov", Game());
        if (!reader.OpenFromMemory(bytes, game)) continue;
        ExpectParallelLists(game);
        Game again;
        EXPECT_TRUE(OpenSaveGame(folder / "Jeu.jov", Game()).OpenFromMemory(ProjectFileWriter::Print(game), again));
    }
}
