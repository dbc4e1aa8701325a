/*
 * Pins down how the catalogue's data files are found, parsed, cached and reported on, mostly
 * through the sentences the translators build from them. A test writes, replaces or damages a file
 * and asks again: a new sentence shows a new parse, and a built-in one shows that the file or its
 * entry gave no answer. The folder and the reload mode are set on CatalogueFiles itself, so they
 * affect every later query until changed back.
 */
#include "CatalogueFixture.h"

#include "catalogue/CatalogueFiles.h"
#include "catalogue/TranslateAction.h"
#include "catalogue/TranslateCondition.h"

#include <filesystem>

namespace {

// Builds a new translator for each sentence, so a repeated call shows what the catalogue holds
// now, not what an earlier translator kept.
std::string ActionSentence(const std::string& code, const std::vector<std::string>& params) {
    return TranslateAction(code, params, true, false).Translate();
}

using DataFiles = CatalogueFixture;

TEST_F(DataFiles, ParsedOnceAndAgainOnlyWhenTheFileChanges) {
    WriteData("reference.dat", "<Delete trad=\"Un _PARAM0_\" />", "");
    // Holding this pointer keeps the first parse alive, so a later parse cannot reuse its address
    // and the pointer comparisons below mean something.
    const auto first = CatalogueFiles::Reference();
    EXPECT_EQ(ActionSentence("Delete", {"x"}), "Un x");
    EXPECT_EQ(CatalogueFiles::Reference().get(), first.get()) << "unchanged file, same parse";

    WriteData("reference.dat", "<Delete trad=\"Deux _PARAM0_\" />", "");
    EXPECT_EQ(ActionSentence("Delete", {"x"}), "Deux x");
    EXPECT_NE(CatalogueFiles::Reference().get(), first.get());
    EXPECT_TRUE(Logged().empty());
}

TEST_F(DataFiles, FailureIsReportedOncePerEpisode) {
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ActionSentence("Delete", {"x"}), "Supprimer l'objet x");
    }
    EXPECT_EQ(CountLogged(kLoadError), 1);

    WriteData("reference.dat", "<Delete trad=\"Un _PARAM0_\" />", "");
    EXPECT_EQ(ActionSentence("Delete", {"x"}), "Un x");
    // A successful load adds no message but ends the episode, which is why the damaged file below
    // is reported again and brings the count to 2.
    EXPECT_EQ(CountLogged(kLoadError), 1);

    WriteFile("reference.dat", "<Actions><Delete trad=\"oops\"></Actions>");   // not well-formed
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ActionSentence("Delete", {"x"}), "Supprimer l'objet x") << "built-in texts after a failure";
    }
    EXPECT_EQ(CountLogged(kLoadError), 2);
}

TEST_F(DataFiles, BothFilesReportTheirOwnFailure) {
    TranslateAction("Delete", {"x"}, true, false).Translate();
    EXPECT_TRUE(CatalogueFiles::Portee()->Codes(CatalogueSection::Actions).empty());
    // Both reports carry the same message text, so the count shows that there are two and only
    // log.txt tells which file failed.
    EXPECT_EQ(CountLogged(kLoadError), 2);
    const std::string logFile = ReadFile("log.txt");
    EXPECT_NE(logFile.find("portee.dat"), std::string::npos);
}

TEST_F(DataFiles, MessagesSilencedByLogNullComeOutLater) {
    {
        // Logging resumes when this object goes out of scope. A message swallowed meanwhile must
        // not use up its once-only report, so both appear after the block.
        wxLogNull quiet;
        ActionSentence("Inconnue", {});
        ActionSentence("Delete", {"x"});
    }
    EXPECT_TRUE(Logged().empty());
    ActionSentence("Inconnue", {});
    EXPECT_EQ(CountLogged("Orvella n'a pas reconnu une action"), 1);
    EXPECT_EQ(CountLogged(kLoadError), 1);
}

TEST_F(DataFiles, DocumentShape) {
    // Written with WriteFile because WriteData always produces one section of each kind, actions
    // first. Here the conditions lead and a second Actions section follows.
    WriteFile("reference.dat",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!-- commentaire -->\n"
              "<Conditions><Egal trad=\"_PARAM0_ égal _PARAM1_\" /></Conditions>\n"
              "<Actions>\n"
              "  <!--Cache-->\n"                                     // hides the element of that name
              "  <Cache trad=\"caché\" />\n"
              "  <Delete trad=\"premier\" /><Delete trad=\"second\" />\n"
              "  <Montre desc=\"ligne 1&#10;ligne 2\" trad=\"Montrer « _PARAM0_ »\" />\n"
              "</Actions>\n"
              "<Actions><Scene trad=\"ignoré\" /></Actions>\n");
    EXPECT_EQ(TranslateCondition("Egal", {"a", "b"}, true, false, false).Translate(), "a égal b");
    EXPECT_EQ(ActionSentence("Cache", {"o"}), "Cacher l'objet o");
    // With two elements of the same name, the first one wins.
    EXPECT_EQ(ActionSentence("Delete", {"o"}), "premier");
    EXPECT_EQ(ActionSentence("Montre", {"é"}), "Montrer « é »");
    EXPECT_EQ(TranslateAction("Montre", {}, true, false).GetDescription(), "ligne 1\nligne 2");
    EXPECT_EQ(ActionSentence("Scene", {"s"}), "Aller à la scène \"s\"") << "only the first section counts";
    EXPECT_TRUE(Logged().empty());
}

TEST_F(DataFiles, DataFolderCanBeSet) {
    std::filesystem::create_directory("install");
    WriteData("install/reference.dat", "<Delete trad=\"Ici _PARAM0_\" />", "");
    CatalogueFiles::SetDirectory("install");
    EXPECT_EQ(ActionSentence("Delete", {"x"}), "Ici x");
    CatalogueFiles::SetDirectory("");
    // The parse from the install folder must not outlive the change of folder, so the built-in
    // sentence returns.
    EXPECT_EQ(ActionSentence("Delete", {"x"}), "Supprimer l'objet x");
}

TEST_F(DataFiles, ParsePerQueryModeGivesTheSameAnswers) {
    CopyStagedDataFiles();
    const std::string cached = TranslateCondition("PosX", {"o", "1", "="}, false, false, true).Translate();
    CatalogueFiles::SetReloadEveryQuery(true);
    const auto first = CatalogueFiles::Reference();
    EXPECT_NE(CatalogueFiles::Reference().get(), first.get());
    EXPECT_EQ(TranslateCondition("PosX", {"o", "1", "="}, false, false, true).Translate(), cached);
    // Neither SetUp nor TearDown of the fixture makes this call, so the test does. The EXPECT
    // checks above do not return early, so a failed one still lets it run.
    CatalogueFiles::SetReloadEveryQuery(false);
}

}  // namespace
