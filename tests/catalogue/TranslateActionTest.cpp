/*
 * Pins the texts and counts that TranslateAction gives for an action code, first from the built-in
 * catalogue, then with a reference.dat written by the test. File attributes win one by one, and
 * what the file leaves out falls back to the built-in entry. Bad input never throws here: an
 * unknown code, a short parameter list or an unlisted index gives a fixed or empty text plus a log
 * entry. Those entries are counted because they may appear only once per problem, although the
 * tests build a new translator for nearly each query.
 */
#include "CatalogueFixture.h"

#include "catalogue/TranslateAction.h"
#include "model/MemTrace.h"

#include <algorithm>

namespace {

const char kUnknownAction[] = "Orvella n'a pas reconnu une action";
const char kUnknownButton[] = "Orvella n'a pas reconnu un paramètre d'une action ( bouton )";
const char kUnknownLabel[] = "Orvella n'a pas reconnu un paramètre d'une action ( texte paramètre )";
const char kMissingParameters[] =
    "Des paramètres semblent manquer pour une action. Ceci peut être dû à Orvella. \n"
    "Merci de vous reporter à l'aide pour savoir comment nous reporter les bugs";

using Params = std::vector<std::string>;

// Local action without marker, so the bare sentence comes back with no "(Global) " in front. A new
// translator is built per call, so whatever limits repeated log entries has to live outside the
// object.
std::string Sentence(const std::string& code, const Params& params) {
    return TranslateAction(code, params, true, false).Translate();
}

// Without reference.dat: the built-in catalogue answers.
using ActionBuiltins = NoDataFiles;
// With a reference.dat of the test's own, or none at all.
using ActionFile = CatalogueFixture;

TEST_F(ActionBuiltins, DeleteShowsGlobalOnlyWithTheMarkerOnAGlobalAction) {
    struct Case {
        bool local;
        bool marker;
        const char* sentence;
    };
    // The prefix needs both conditions: the action is not local and the marker is asked for.
    // Either one alone leaves the sentence bare.
    const Case cases[] = {
        {false, true, "(Global) Supprimer l'objet objet 1"},
        {true, true, "Supprimer l'objet objet 1"},
        {false, false, "Supprimer l'objet objet 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TranslateAction("Delete", {"objet 1"}, c.local, c.marker).Translate(), c.sentence);
    }
}

TEST_F(ActionFile, MissingFileIsReportedOnceAndLandsInTheLogFile) {
    // Fifty separate translators meet the same missing file; only the first may report it.
    for (int i = 0; i < 50; ++i) {
        Sentence("Delete", {"a"});
    }
    EXPECT_EQ(CountLogged(kLoadError), 1);
    // The load error has to come before anything else in the log.
    EXPECT_EQ(Logged().front().level, wxLOG_Error);
    const std::string logFile = ReadFile("log.txt");
    EXPECT_NE(logFile.find(kLoadError), std::string::npos);
    EXPECT_NE(logFile.find("reference.dat"), std::string::npos) << "log.txt names the file";
}

TEST_F(ActionBuiltins, QuitIsUnknownWithoutTheFile) {
    // Global with marker on purpose: the fallback text must come out without the prefix.
    TranslateAction quit("Quit", {}, false, true);
    EXPECT_EQ(quit.GetNbParam(), 0);
    EXPECT_EQ(quit.Translate(), "L'action n'a pas été reconnue");   // no "(Global) "
    EXPECT_EQ(quit.GetDescription(), "La action n'a pas été reconnue");
    EXPECT_EQ(quit.GetDisplayName(), "L'action n'a pas été reconnue");
    // GetNbParam and Translate share one warning text, while the description and the name each
    // have their own. One unknown code can therefore leave three different warnings.
    EXPECT_EQ(CountLogged(kUnknownAction), 1) << "count and sentence warn once together for one code";
    EXPECT_EQ(CountLogged("Orvella n'a pas reconnu une action ( description )"), 1);
    EXPECT_EQ(CountLogged("Orvella n'a pas reconnu une action ( nom )"), 1);
}

TEST_F(ActionBuiltins, UnknownCodeWarnsOncePerSessionAndPerCode) {
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Sentence("Inconnue", {}), "L'action n'a pas été reconnue");
    }
    EXPECT_EQ(CountLogged(kUnknownAction), 1);
    // A second unknown code has the same message text, so the count can only reach 2 if repeats
    // are tracked per code and not per text.
    Sentence("AutreInconnue", {});
    EXPECT_EQ(CountLogged(kUnknownAction), 2);
    for (const LoggedMessage& m : Logged()) {
        if (m.text == kUnknownAction) {
            EXPECT_EQ(m.level, wxLOG_Warning);
        }
    }
}

// Their runtime routines read name, value and operator.
TEST_F(ActionBuiltins, PropertyActionsTakeTheirOperatorAsThirdParameter) {
    for (const char* code : {"MettreY", "ChangeAnimation", "ChangeDirection", "ChangeSprite", "ChangePlan"}) {
        SCOPED_TRACE(code);
        // The parameter list is empty because counts, captions and labels come from the catalogue
        // and do not depend on the values given.
        TranslateAction action(code, {}, true, false);
        EXPECT_EQ(action.GetNbParam(), 3);
        EXPECT_EQ(action.GetParamButtonText(0), "Choisir l'objet");
        EXPECT_EQ(action.GetParamButtonText(1), "Expression");
        EXPECT_EQ(action.GetParamButtonText(2), "Choisir le type");
        EXPECT_EQ(action.GetParamLabel(2), "Signe de la modification");
    }
    EXPECT_TRUE(Logged().empty());
}

// A code can be known for its labels and still lack a sentence. Translate then treats it like an
// unknown code, with the same text and the same warning, even though all three parameters are
// present.
TEST_F(ActionBuiltins, MettreYHasNoBuiltInSentence) {
    TranslateAction action("MettreY", {"a", "1", "="}, true, false);
    EXPECT_EQ(action.GetParamLabel(0), "Objet");
    EXPECT_EQ(action.GetParamLabel(1), "Position y");
    EXPECT_EQ(action.Translate(), "L'action n'a pas été reconnue");
    EXPECT_EQ(CountLogged(kUnknownAction), 1);
}

TEST_F(ActionBuiltins, CaptionForEveryIndexAndUnlistedIndices) {
    // Delete has one parameter, yet its caption answers for index 5 too. CentreSouris has an empty
    // label that counts as known, so neither call logs anything.
    EXPECT_EQ(TranslateAction("Delete", {}, true, false).GetParamButtonText(5), "Choisir l'objet");
    EXPECT_EQ(TranslateAction("CentreSouris", {}, true, false).GetParamLabel(3), "");
    EXPECT_TRUE(Logged().empty());

    // Here the empty text means an unlisted index, which warns. A negative index such as -1 takes
    // the same route instead of being used to reach an element.
    EXPECT_EQ(TranslateAction("Cache", {}, true, false).GetParamButtonText(1), "");
    EXPECT_EQ(CountLogged(kUnknownButton), 1);
    EXPECT_EQ(TranslateAction("Cache", {}, true, false).GetParamLabel(-1), "");
    EXPECT_EQ(CountLogged(kUnknownLabel), 1);
}

TEST_F(ActionBuiltins, RePlayMusicCanalHasAnExpressionButtonLikeItsSoundTwin) {
    TranslateAction music("RePlayMusicCanal", {"3"}, true, false);
    EXPECT_EQ(music.GetParamButtonText(0), "Expression");
    EXPECT_EQ(music.GetParamLabel(3), "Canal ( 0 à 15 )");
    EXPECT_EQ(music.Translate(), "Jouer la musique sur le canal 3");
    EXPECT_TRUE(Logged().empty());
}

TEST_F(ActionBuiltins, VariableSentencesDependOnTheOperator) {
    struct Case {
        const char* code;
        Params params;
        const char* sentence;
    };
    // Only an operator equal to "=" selects the "Mettre" form. " =" with a leading space differs,
    // so it is pasted into the other form: "Faire" + " =" + "3" gives "Faire =3". Opacity has a
    // single form, so even "=" gives "Faire =10".
    const Case cases[] = {
        {"ModVarObjet", {"o", "vie", "3", "="}, "Mettre la variable \"vie\" de l'objet o à 3"},
        {"ModVarObjet", {"o", "vie", "3", "+"}, "Faire+3 à la variable \"vie\" de l'objet o"},
        {"ModVarObjet", {"o", "vie", "3", " ="}, "Faire =3 à la variable \"vie\" de l'objet o"},
        {"ModVarScene", {"score", "1", "="}, "Mettre la variable \"score\" à 1"},
        {"ModVarScene", {"score", "1", "-"}, "Faire-1 à la variable \"score\""},
        {"Opacity", {"o", "10", "="}, "Faire =10 à l'opacité de o"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sentence(c.code, c.params), c.sentence);
    }
}

// The events grid draws every action on every repaint: a damaged action must give a sentence,
// once reported.
TEST_F(ActionBuiltins, ShortParameterListsGiveTheCorruptedText) {
    struct Case {
        const char* code;
        Params params;
    };
    // Each list is at least one value short. ModVarObjet with three values could fill its text,
    // but without the fourth, the operator, the form cannot be chosen.
    const Case cases[] = {
        {"Delete", {}},
        {"Create", {"a", "1"}},
        {"FixCamera", {"a", "1", "2", "3"}},
        {"ModVarObjet", {"o", "vie", "3"}},   // the operator decides the form
        {"ModVarScene", {"score", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(TranslateAction(c.code, c.params, false, true).Translate(), "L'action est corrompue");
        // The second call must repeat the text without adding an error, hence five errors for ten
        // calls. The action is global with marker, so this also shows that the corrupted text
        // takes no prefix.
        EXPECT_EQ(TranslateAction(c.code, c.params, false, true).Translate(), "L'action est corrompue");
    }
    EXPECT_EQ(CountLogged(kMissingParameters), 5) << "one error per code, not per repaint";
    // Surplus values are harmless: Create uses the first three and ignores the fourth.
    EXPECT_EQ(Sentence("Create", {"a", "1", "2", "extra"}), "Créer l'objet a à la position 1;2");
}

TEST_F(ActionBuiltins, RegistersInTheLiveObjectRegistryWhileItLives) {
    const MemTrace& registry = GetMemTrace();
    // Counts instead of searching, so a double registration or a leftover entry would show as
    // well. The registry is held by reference, which lets both calls see its current state.
    const auto registered = [&](std::uintptr_t address) {
        return std::count(registry.addresses.begin(), registry.addresses.end(), address);
    };
    std::uintptr_t address = 0;
    {
        TranslateAction action("Delete", {}, true, false);
        address = reinterpret_cast<std::uintptr_t>(&action);
        // Must stop the test on failure: the position found below is used as an index, and a
        // missing address would put it past the end.
        ASSERT_EQ(registered(address), 1);
        const auto at = std::find(registry.addresses.begin(), registry.addresses.end(), address);
        // names and addresses are parallel lists: the same position describes the same object.
        EXPECT_EQ(registry.names[static_cast<std::size_t>(at - registry.addresses.begin())], "Translater d'actions");
    }
    // The inner block has ended the translator's life, so its destructor must have taken the entry
    // out.
    EXPECT_EQ(registered(address), 0);
}

TEST_F(ActionFile, FileTextsWinAndMissingAttributesFallBack) {
    // The second argument holds the action entries, the third the condition entries, empty here.
    // Delete lacks a description, Cache and Montre have attributes that are present but empty.
    WriteData("reference.dat",
              "<Delete nbParam=\"1\" btParam0=\"Choisir l'objet\" trad=\"Effacer _PARAM0_\" nom=\"Supprimer\" />"
              "<Cache desc=\"\" />"
              "<Montre trad=\"\" />",
              "");
    TranslateAction erase("Delete", {"x"}, false, true);
    EXPECT_EQ(erase.Translate(), "(Global) Effacer x");
    EXPECT_EQ(erase.GetDisplayName(), "Supprimer");
    // No desc attribute in the file, so the built-in description answers while the sentence and
    // the name come from the file.
    EXPECT_EQ(erase.GetDescription(), "Supprime le ou les objets concernés ayant le nom donné.");
    EXPECT_EQ(erase.GetParamButtonText(1), "Choisir l'objet");   // built-in caption for every index
    EXPECT_TRUE(Logged().empty());
    // Neither the file nor the built-in entry has a label for index 1, so the fallback ends in an
    // empty text and a warning.
    EXPECT_EQ(erase.GetParamLabel(1), "");
    EXPECT_EQ(CountLogged(kUnknownLabel), 1);

    EXPECT_EQ(TranslateAction("Cache", {"x"}, true, false).GetDescription(), "") << "an empty text still wins";
    // The empty sentence is a valid one, so the prefix is still put in front of it and stands
    // alone.
    EXPECT_EQ(TranslateAction("Montre", {"x"}, false, true).Translate(), "(Global) ");
    EXPECT_EQ(TranslateAction("Montre", {"x"}, false, false).Translate(), "");
}

TEST_F(ActionFile, DisplayNameNeedsTheFile) {
    WriteData("reference.dat", "<Cache nbParam=\"1\" />", "");
    // Actions have no built-in names: Cache is a known code, but without a nom attribute it gets
    // the text for unknown ones.
    EXPECT_EQ(TranslateAction("Cache", {}, true, false).GetDisplayName(), "L'action n'a pas été reconnue");
    EXPECT_EQ(CountLogged("Orvella n'a pas reconnu une action ( nom )"), 1);
}

TEST_F(ActionFile, ParameterCountIsReadLikeAtoi) {
    struct Case {
        const char* code;
        const char* value;
        int count;
    };
    // Leading blanks and a plus sign are accepted and trailing letters dropped, so "  +2" gives 2
    // and "3abc" gives 3. Negative counts become 0. Text without a number falls back to the
    // built-in count, 1 for Delete and 0 for an unknown code.
    const Case cases[] = {
        {"Delete", "3abc", 3},
        {"Delete", "  +2", 2},
        {"Delete", "-4", 0},       // no caller may loop on a negative count
        {"Delete", "abc", 1},      // not a number: the built-in count
        {"Inconnue", "abc", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Each round replaces the file, so the count must come from the new content and not from
        // the previous round.
        WriteData("reference.dat", std::string("<") + c.code + " nbParam=\"" + c.value + "\" />", "");
        EXPECT_EQ(TranslateAction(c.code, {}, true, false).GetNbParam(), c.count);
    }
}

TEST_F(ActionFile, PatternNamingAMissingParameterIsCorrupted) {
    WriteData("reference.dat", "<Delete trad=\"_PARAM0_ puis _PARAM2_\" />", "");
    // _PARAM2_ asks for a third value and only two are given. The whole sentence is dropped,
    // prefix included, instead of being shown half filled.
    EXPECT_EQ(TranslateAction("Delete", {"a", "b"}, false, true).Translate(), "L'action est corrompue");
    EXPECT_EQ(CountLogged(kMissingParameters), 1);
    EXPECT_EQ(Logged().back().level, wxLOG_Error);
}

}  // namespace
