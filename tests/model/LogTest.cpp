/*
 * Checks that StartLog begins log.txt afresh with a fixed header, that EcrireLog adds to it, and
 * that both echo on standard output. The tests declare a ScopedTempFolder before using the
 * relative name log.txt, and capture standard output around the calls.
 */
#include "model/Log.h"
#include "tests/model/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const char kHeader[] =
    "Orvella Editor - 1.0.850.4202 Beta\n"
    "Version du 11/08/2008\n"
    "-----------------------------------------\n\n\n";

}  // namespace

TEST(Log, StartLogRewritesTheFileWithTheHeader) {
    ScopedTempFolder folder;
    {
        std::FILE* old = std::fopen("log.txt", "w");
        ASSERT_NE(old, nullptr);
        std::fputs("an older run\n", old);
        std::fclose(old);
    }
    testing::internal::CaptureStdout();
    StartLog();
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ReadWholeFile("log.txt"), kHeader);
    // The console gets the two lines without the dashes.
    EXPECT_EQ(console, "Orvella Editor - 1.0.850.4202 Beta\nVersion du 11/08/2008\n\n");
}

TEST(Log, LinesAreAppendedInCallOrderAndWrittenAsTheyAre) {
    ScopedTempFolder folder;
    StartLog();
    testing::internal::CaptureStdout();
    // The %s and %n must come out as plain characters; taken as a printf format, they would reach
    // for arguments nobody passed.
    EcrireLog("Chargement", "fichier %s%n introuvable : é");
    // Read between two calls, so the line has to be in the file as soon as EcrireLog returns.
    EXPECT_EQ(ReadWholeFile("log.txt"), std::string(kHeader) + "Chargement : fichier %s%n introuvable : é\n");
    // An empty first argument still leaves the " : " in front.
    EcrireLog("", "ligne 1\nligne 2");
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ReadWholeFile("log.txt"),
              std::string(kHeader) + "Chargement : fichier %s%n introuvable : é\n : ligne 1\nligne 2\n");
    EXPECT_EQ(console, "Chargement : fichier %s%n introuvable : é\n : ligne 1\nligne 2\n");
}

TEST(Log, AnUnwritableFolderStillEchoesOnTheConsole) {
    ScopedTempFolder folder;
    // A folder named log.txt blocks the file even for root, who writes through any mode bits.
    ASSERT_EQ(mkdir("log.txt", 0700), 0);
    testing::internal::CaptureStdout();
    StartLog();
    EcrireLog("Affichage", "message");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Orvella Editor - 1.0.850.4202 Beta\nVersion du 11/08/2008\n\nAffichage : message\n");
}
