/*
 * Checks how template files are read into TemplateEvents and how their numbered blanks are filled.
 * Most tests hand a piece of XML to the fixture, which writes it to the test's folder and calls
 * ReadTemplateFile, then compare both the events and the captured warnings. Damaged or incomplete
 * input is expected to give warnings and defaults, with the parallel lists of each event still
 * equal in length. FillTemplateBlanks is tested apart on events built in memory, and the shipped
 * template file is read at the end to check that its prompts and blanks agree.
 */
#include "model/AttributeCounter.h"
#include "model/TemplateFile.h"

#include "fuzz/TemplateInputCheck.h"
#include "tests/model/FuzzCorpus.h"
#include "tests/model/Isolated.h"
#include "tests/model/ProjectFileTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Ten attributes: name, description and eight prompts. With all of them present a test sees only
// the warnings about what it leaves out itself.
const char* const kAllPrompts = R"(nom="N" desc="D" param1="1" param2="2" param3="3" param4="4" param5="5" param6="6" param7="7" param8="8")";

class TemplateFileTest : public ProjectFileTest {
protected:
    // The body follows a UTF-8 declaration and may hold several top-level elements. The same file
    // is overwritten at each call, so a test can read many inputs, but the log is not cleared.
    std::vector<TemplateEvents> Read(const std::string& body) {
        const std::string path = folder / "template.txt";
        WriteBytes(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body);
        return ReadTemplateFile(path);
    }
    // One template holding one event made of `eventBody`, every prompt given.
    Event ReadOneEvent(const std::string& eventBody) {
        const std::vector<TemplateEvents> list =
            Read(std::string("<Template ") + kAllPrompts + "><Events><Event>" + eventBody + "</Event></Events></Template>");
        // ASSERT macros cannot be used in a function that returns a value. The sizes are tested by
        // hand instead, and a default Event is returned so that nothing is indexed out of range.
        EXPECT_EQ(list.size(), 1u);
        if (list.size() != 1 || list[0].events.size() != 1) {
            ADD_FAILURE() << "no event read";
            return Event();
        }
        return list[0].events[0];
    }
};

void ExpectParallel(const Event& e) {
    EXPECT_EQ(e.conditionLocal.size(), e.conditionCodes.size());
    EXPECT_EQ(e.conditionInverse.size(), e.conditionCodes.size());
    EXPECT_EQ(e.conditionParameters.size(), e.conditionCodes.size());
    EXPECT_EQ(e.actionLocal.size(), e.actionCodes.size());
    EXPECT_EQ(e.actionParameters.size(), e.actionCodes.size());
}

TEST_F(TemplateFileTest, ReadsAWholeTemplate) {
    const std::vector<TemplateEvents> list = Read(
        R"(<Template nom="Déplacer" desc="Avec les flèches" param1="Objet ?" param2="Vitesse ?" param3="" param4="" param5="" param6="" param7="" param8="">
             <Events>
               <Event>
                 <Type value="OR"/>
                 <Conditions>
                   <Condition><Type value="KeyPressed" loc="false"/><Parametre value="Left"/></Condition>
                   <Condition><Type value="Collision"/><Parametre value="_PARAM1_"/><Parametre value="Mur"/></Condition>
                 </Conditions>
                 <Actions>
                   <Action><Type value="AddForceXY" loc="true"/><Parametre value="_PARAM1_"/><Parametre value="-_PARAM2_"/></Action>
                 </Actions>
               </Event>
               <Event><Type value="Commentaire"/><Conditions/><Actions/></Event>
             </Events>
           </Template>)");
    // The streamed text is evaluated only when the check fails, and then there is at least one
    // warning to index.
    ASSERT_TRUE(log.Warnings().empty()) << log.Warnings()[0];
    ASSERT_EQ(list.size(), 1u);
    const TemplateEvents& t = list[0];
    EXPECT_EQ(t.name, "Déplacer");
    EXPECT_EQ(t.description, "Avec les flèches");
    // Prompts are numbered from 1, as in the attribute names.
    EXPECT_EQ(TemplatePrompt(t, 1), "Objet ?");
    EXPECT_EQ(TemplatePrompt(t, 2), "Vitesse ?");
    ASSERT_EQ(t.events.size(), 2u);
    const Event& e = t.events[0];
    EXPECT_EQ(e.type, "OR");
    EXPECT_EQ(e.conditionCodes, (std::vector<std::string>{"KeyPressed", "Collision"}));
    // The second condition has no loc attribute and is read as local.
    EXPECT_EQ(e.conditionLocal, (std::vector<bool>{false, true}));
    // Neither condition has a Contraire attribute, so both are read as not inverted.
    EXPECT_EQ(e.conditionInverse, (std::vector<bool>{false, false}));
    EXPECT_EQ(e.conditionParameters[1], (std::vector<std::string>{"_PARAM1_", "Mur"}));
    EXPECT_EQ(e.actionCodes, (std::vector<std::string>{"AddForceXY"}));
    // Blanks are kept as plain text on reading, even inside a longer expression. They are replaced
    // only by FillTemplateBlanks.
    EXPECT_EQ(e.actionParameters[0], (std::vector<std::string>{"_PARAM1_", "-_PARAM2_"}));
    ExpectParallel(e);
    // A comment row from a template keeps the defaults of a new event.
    const Event& comment = t.events[1];
    EXPECT_EQ(comment.type, "Commentaire");
    EXPECT_EQ(comment.red, 255);
    EXPECT_TRUE(comment.text1.empty());
}

TEST_F(TemplateFileTest, MissingFileGivesOneWarningAndNoTemplate) {
    const std::vector<TemplateEvents> list = ReadTemplateFile(folder / "absent.txt");
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(log.Warnings().size(), 1u);
    // rfind with position 0 finds the text only at the very start, so this is a prefix check and
    // leaves the parser's own detail free.
    EXPECT_EQ(log.Warnings()[0].rfind("Erreur lors du chargement : ", 0), 0u) << log.Warnings()[0];
}

// Something in place of the file that is no regular file is refused at once, as a missing file is:
// a named pipe that no one writes to would block the chooser for ever.
TEST_F(TemplateFileTest, NoRegularFileGivesOneWarningWithoutWaiting) {
    const std::filesystem::path pipe = folder / "tube.txt";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    std::filesystem::create_directory(folder / "dossier.txt");
    for (const std::filesystem::path& path : {pipe, std::filesystem::path(folder / "dossier.txt")}) {
        // The read runs under RunIsolated because opening a pipe without a writer can wait without
        // end. An outcome without a value is reported as a blocked reader, and the test fails in
        // place of hanging.
        const std::optional<std::string> outcome = RunIsolated(
            [&path, this] {
                log.entries.clear();
                const std::vector<TemplateEvents> list = ReadTemplateFile(path);
                // Count and warning travel back in one string, which the check below compares
                // whole. A question mark stands for any number of warnings other than one.
                return std::to_string(list.size()) + (log.Warnings().size() == 1 ? " " + log.Warnings()[0] : " ?");
            },
            10);
        ASSERT_TRUE(outcome.has_value()) << path << " blocked the reader";
        EXPECT_EQ(*outcome, "0 Erreur lors du chargement : Failed to open file") << path;
    }
}

TEST_F(TemplateFileTest, NotWellFormedFileWarnsAndNeverStops) {
    const std::vector<TemplateEvents> list = Read("<Template nom=\"a\"><Events><Event></Template");
    ASSERT_FALSE(log.Warnings().empty());
    EXPECT_EQ(log.Warnings()[0].rfind("Erreur lors du chargement : ", 0), 0u) << log.Warnings()[0];
    // Whether some templates are kept from a broken file is left open, but an event that is kept
    // must have matching lists.
    for (const TemplateEvents& t : list)
        for (const Event& e : t.events) ExpectParallel(e);
}

TEST_F(TemplateFileTest, TopLevelElementsFromTheFirstTemplateOnAreTemplates) {
    // Autre comes before the first Template and is passed over. Modele comes after it and counts
    // as a template despite its name, which makes two.
    const std::vector<TemplateEvents> list = Read(std::string("<Autre nom=\"avant\"/><Template ") + kAllPrompts +
                                                  "><Events/></Template><Modele " + kAllPrompts + "><Events/></Modele>");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(log.Warnings().empty());
}

// The parser compares each attribute with the earlier ones of its element: a template element with
// more attributes than any template has is refused by a linear first pass, as in a project file.
TEST_F(TemplateFileTest, ElementWithFarTooManyAttributesIsRefusedBeforeParsing) {
    struct Row {
        size_t attributes;
        bool read;
    };
    // The limit itself is still accepted and one more is refused, so the boundary is pinned on
    // both sides.
    const Row rows[] = {
        {AttributeCounter::kMostAttributes, true},
        {AttributeCounter::kMostAttributes + 1, false},
        {100000, false},   // took about 25 s in the parser
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.attributes) + " attributes");
        std::string extra;
        // Starts at 10 because kAllPrompts already supplies ten attributes, so the element ends up
        // with exactly row.attributes. The index makes each name different, as XML forbids
        // repeating an attribute.
        for (size_t i = 10; i < row.attributes; ++i) extra += " a" + std::to_string(i) + "=\"\"";
        // Read leaves the log alone, so a refusal in one row would otherwise be counted in the
        // next.
        log.entries.clear();
        const std::vector<TemplateEvents> list =
            Read(std::string("<Template ") + kAllPrompts + extra + "><Events/></Template>");
        EXPECT_EQ(list.size(), row.read ? 1u : 0u);
        if (row.read) {
            EXPECT_TRUE(log.Warnings().empty());
        } else {
            // Exactly one warning, and it comes from the counting pass: no parser message may be
            // added to it.
            EXPECT_EQ(log.Warnings(), std::vector<std::string>{"Erreur lors du chargement : un élément porte bien "
                                                               "plus d'attributs qu'un template n'en a."});
        }
    }
}

TEST_F(TemplateFileTest, EachMissingAttributeWarnsOnceAndLeavesItsTextEmpty) {
    const std::vector<TemplateEvents> list = Read(R"(<Template desc="D" param1="a" param2="b"/>)");
    ASSERT_EQ(list.size(), 1u);
    // Eight warnings in reading order: the name, prompts 3 to 8, then the missing Events element.
    // Nothing is said of the attributes that are present.
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{
                                  "Les informations concernant le nom d'un template manquent.",
                                  "Les informations concernant le 3eme paramètre d'un template manquent.",
                                  "Les informations concernant le 4eme paramètre d'un template manquent.",
                                  "Les informations concernant le 5eme paramètre d'un template manquent.",
                                  "Les informations concernant le 6eme paramètre d'un template manquent.",
                                  "Les informations concernant le 7eme paramètre d'un template manquent.",
                                  "Les informations concernant le 8eme paramètre d'un template manquent.",
                                  "Les évènements du template manquent.",
                              }));
    EXPECT_TRUE(list[0].name.empty());
    EXPECT_EQ(TemplatePrompt(list[0], 2), "b");
    // A missing prompt reads as an empty text, the same as a blank that asks for nothing.
    for (int n = 3; n <= 8; ++n) EXPECT_TRUE(TemplatePrompt(list[0], n).empty());
    EXPECT_TRUE(list[0].events.empty());

    log.entries.clear();
    Read(R"(<Template nom="N"><Events/></Template>)");
    // The description is missing too and is expected to take index 0. French writes the first
    // ordinal as "1er", unlike the "eme" of the others.
    EXPECT_EQ(log.Warnings()[1], "Les informations concernant le 1er paramètre d'un template manquent.");
}

TEST_F(TemplateFileTest, MissingPartsOfAnEventWarnAndGetTheirDefaults) {
    // An event without any child element: three warnings, one for each missing part, and the type
    // falls back to AND.
    const Event e = ReadOneEvent("");
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{
                                  "Les informations concernant le type d'un évènement manquent.",
                                  "Aucune informations sur les conditions d'un évènement",
                                  "Aucune informations sur les actions d'un évènement",
                              }));
    EXPECT_EQ(e.type, "AND");
    EXPECT_TRUE(e.conditionCodes.empty());
    EXPECT_TRUE(e.actionCodes.empty());
}

TEST_F(TemplateFileTest, LocalFlagIsFalseOnlyForExactlyFalse) {
    struct Case {
        const char* typeAttributes;
        bool local;
    };
    // The comparison is exact: a missing, empty or capitalised value counts as local, and only
    // lower-case "false" turns it off.
    const Case cases[] = {
        {R"(value="C" loc="true")", true}, {R"(value="C" loc="")", true},  {R"(value="C" loc="False")", true},
        {R"(value="C")", true},            {R"(value="C" loc="false")", false},
    };
    for (const Case& c : cases) {
        // The same attributes go into a condition and an action, since both must follow one rule.
        // The elements are named C and A to show that their names do not matter.
        const Event e = ReadOneEvent(std::string("<Type value=\"AND\"/><Conditions><C><Type ") + c.typeAttributes +
                                     "/></C></Conditions><Actions><A><Type " + c.typeAttributes + "/></A></Actions>");
        ASSERT_EQ(e.conditionLocal.size(), 1u) << c.typeAttributes;
        EXPECT_EQ(e.conditionLocal[0], c.local) << c.typeAttributes;
        ASSERT_EQ(e.actionLocal.size(), 1u) << c.typeAttributes;
        EXPECT_EQ(e.actionLocal[0], c.local) << c.typeAttributes;
    }
    // The log was not cleared between cases, so this covers them all.
    EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(TemplateFileTest, ParametersAreTheElementsAfterTypeWhateverTheirNames) {
    const Event e = ReadOneEvent(
        R"(<Type value="AND"/><Conditions><C><Avant value="x"/><Type value="C"/><P value="1"/><Q/><R value="3"/></C></Conditions>
           <Actions><A><Type value="A"/><Parametre value="a"/><Parametre/></A></Actions>)");
    ASSERT_EQ(e.conditionParameters.size(), 1u);
    // Avant stands before Type and is not a parameter. Q has no value but still takes its place as
    // an empty text, otherwise "3" would move from the third position to the second.
    EXPECT_EQ(e.conditionParameters[0], (std::vector<std::string>{"1", "", "3"}));
    ASSERT_EQ(e.actionParameters.size(), 1u);
    EXPECT_EQ(e.actionParameters[0], (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(log.Warnings().empty());
}

// A hand-edited call without a code is left out with its warning; its neighbours are read.
TEST_F(TemplateFileTest, CallsWithoutACodeAreSkippedWithAWarning) {
    // Among the conditions, the first has no Type and the second a Type without a value. Among the
    // actions, the first has a Type without a value and the last is empty. That makes two warnings
    // for each kind.
    const Event e = ReadOneEvent(
        R"(<Type value="AND"/>
           <Conditions><C><P value="1"/></C><C><Type loc="false"/></C><C><Type value="Garde"/></C></Conditions>
           <Actions><A><Type/></A><A><Type value="Garde"/></A><A/></Actions>)");
    EXPECT_EQ(e.conditionCodes, (std::vector<std::string>{"Garde"}));
    EXPECT_EQ(e.actionCodes, (std::vector<std::string>{"Garde"}));
    // A skipped call must leave nothing behind in any list: the loc="false" of the dropped
    // condition would otherwise shift the flags of the one that is kept.
    ExpectParallel(e);
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{
                                  "Aucune informations sur les paramètres d'une condition d'un évènement",
                                  "Aucune informations sur les paramètres d'une condition d'un évènement",
                                  "Aucune informations sur les paramètres d'une action d'un évènement",
                                  "Aucune informations sur les paramètres d'une action d'un évènement",
                              }));
}

// Every input the template reader's fuzzer kept (and each fault it found) is read again with the
// fuzzer's own checks.
TEST_F(TemplateFileTest, FuzzCorpusReplays) {
    const auto inputs = FuzzCorpus("template_reader");
    // Without this check an empty corpus would let the test pass after a loop over nothing.
    ASSERT_FALSE(inputs.empty());
    // An empty result means that no check failed. Otherwise the text says what did, next to the
    // name of the input.
    for (const auto& [name, bytes] : inputs) EXPECT_EQ(CheckTemplateInput(bytes), "") << name;
}

TEST(TemplateBlanks, EveryOccurrenceIsFilledInOnePass) {
    struct Case {
        const char* text;
        const char* filled;
    };
    // Answers: 1 -> "Balle", 2 -> "_PARAM3_" (never read again), 3 -> "", 8 -> "huit".
    const Case cases[] = {
        {"_PARAM1_", "Balle"},
        {"_PARAM1_ et _PARAM1_", "Balle et Balle"},
        {"OBJ(_PARAM1_[x])+_PARAM1_", "OBJ(Balle[x])+Balle"},
        {"_PARAM2_", "_PARAM3_"},
        {"a_PARAM3_b", "ab"},
        {"_PARAM8__PARAM8_", "huithuit"},
        {"_PARAM0_ _PARAM9_ _PARAM1 _PARAM", "_PARAM0_ _PARAM9_ _PARAM1 _PARAM"},
        {"sans blanc", "sans blanc"},
    };
    // Answer n is at index n - 1. The second one looks like a blank itself: a further pass over
    // the result would replace it with the empty third answer, so the expected text shows that
    // answers are not searched again.
    const std::array<std::string, 8> answers = {"Balle", "_PARAM3_", "", "4", "5", "6", "7", "huit"};
    for (const Case& c : cases) {
        TemplateEvents t;
        Event e;
        // A code that looks like a blank, to show that only parameters are filled.
        e.conditionCodes = {"_PARAM1_"};
        e.conditionLocal = {true};
        e.conditionInverse = {false};
        e.conditionParameters = {{c.text}};
        e.actionCodes = {"A"};
        e.actionLocal = {true};
        // The blank is the second parameter here and the first in the condition, so both lists and
        // more than one position are covered.
        e.actionParameters = {{"x", c.text}};
        t.events.push_back(e);
        FillTemplateBlanks(t, answers);
        const Event& out = t.events[0];
        EXPECT_EQ(out.conditionParameters[0][0], c.filled) << c.text;
        EXPECT_EQ(out.actionParameters[0][1], c.filled) << c.text;
        EXPECT_EQ(out.actionParameters[0][0], "x");
        EXPECT_EQ(out.conditionCodes[0], "_PARAM1_") << "codes are not blanks";
    }
}

}  // namespace

namespace {

// The shipped file: read without a warning, each template named, described, and asking for
// exactly the blanks its events use.
TEST_F(TemplateFileTest, ShippedTemplatesAreCompleteAndPromptForEveryBlank) {
    // ORVELLA_STAGE_DIR has to be a string literal, as the file name is joined to it at compile
    // time.
    const std::vector<TemplateEvents> list = ReadTemplateFile(ORVELLA_STAGE_DIR "/template.txt");
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    // Adding or removing shipped templates beyond 5 to 8 means changing these bounds too.
    EXPECT_GE(list.size(), 5u);
    EXPECT_LE(list.size(), 8u);
    for (const TemplateEvents& t : list) {
        SCOPED_TRACE(t.name);
        EXPECT_FALSE(t.name.empty());
        EXPECT_FALSE(t.description.empty());
        EXPECT_FALSE(t.events.empty());
        // Gathers the parameters of all events, as one blank may be used in several of them. The
        // line break after each keeps the end of one parameter and the start of the next from
        // forming a blank together.
        std::string all;
        for (const Event& e : t.events) {
            ExpectParallel(e);
            for (const auto& params : e.conditionParameters)
                for (const std::string& p : params) all += p + "\n";
            for (const auto& params : e.actionParameters)
                for (const std::string& p : params) all += p + "\n";
        }
        for (int n = 1; n <= 8; ++n) {
            const bool used = all.find("_PARAM" + std::to_string(n) + "_") != std::string::npos;
            // Checked in both directions: a blank without a prompt would never be asked for, and a
            // prompt without a blank would ask for an answer that goes nowhere.
            EXPECT_EQ(used, !TemplatePrompt(t, n).empty()) << "blank " << n;
        }
    }
}

}  // namespace
