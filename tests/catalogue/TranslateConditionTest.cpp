/*
 * Covers TranslateCondition in the same way for conditions, which carry a second marker for
 * inversion besides the global one. Most cases use the built-in catalogue; a few codes get their
 * data from the staged files, and the last test writes its own entries. Sentences are built from
 * the parameters, while names, descriptions, counts and captions need only the code. Failures end
 * in fixed texts without markers, and the log counts check that repeats stay silent.
 */
#include "CatalogueFixture.h"

#include "catalogue/TranslateCondition.h"

namespace {

const char kUnknownCondition[] = "Orvella n'a pas reconnu une condition";
const char kMissingParameters[] =
    "Des paramètres semblent manquer pour une condition. Ceci peut être dû à Orvella. \n"
    "Merci de vous reporter à l'aide pour savoir comment nous reporter les bugs";

using Params = std::vector<std::string>;

// Local, not inverted and without markers, so only the sentence itself is compared.
std::string Sentence(const std::string& code, const Params& params) {
    return TranslateCondition(code, params, true, false, false).Translate();
}

using ConditionBuiltins = NoDataFiles;

TEST_F(ConditionBuiltins, ScopeMarkers) {
    struct Case {
        bool local;
        bool inverse;
        bool marker;
        const char* prefix;
    };
    // The last flag switches both markers, so an inverted condition shows nothing when it is
    // false. With both markers the texts "(Global) " and " (Contraire) " are simply joined, which
    // gives two spaces between them.
    const Case cases[] = {
        {false, false, true, "(Global) "},
        {false, true, true, "(Global)  (Contraire) "},
        {true, true, true, " (Contraire) "},
        {true, false, true, ""},
        {false, true, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TranslateCondition("Collision", {"objet 1", "objet 42"}, c.local, c.inverse, c.marker).Translate(),
                  std::string(c.prefix) + "L'objet objet 1 est en collision avec objet 42");
    }
    EXPECT_EQ(TranslateCondition("Toujours", {}, false, false, true).Translate(), "(Global) Toujours");
}

TEST_F(ConditionBuiltins, BuiltInSentences) {
    struct Case {
        const char* code;
        Params params;
        const char* sentence;
    };
    // An empty value is still a value: Egal with two empty strings gives " = ", not the corrupted
    // text. Timer shows its second parameter before the first, so values go in by number and not
    // in reading order.
    const Case cases[] = {
        {"CameraY", {"100", ">"}, "La position y de la caméra est > à 100"},
        {"Egal", {"", ""}, " = "},
        {"VarObjet", {"o", "vie", "3", "<="}, "La variable \"vie\" de o est <= à 3"},
        {"Timer", {"2", "t"}, "Si le chronomètre t dépasse 2 secondes "},
        {"Visible", {"o", "ignored", "extra"}, "L'objet o est visible"},   // extra parameters are ignored
        {"DepartScene", {}, "Au lancement de la scène"},
        {"NbObjet", {"o", "2", "="}, "Le nombre de \"o\" est = à 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sentence(c.code, c.params), c.sentence);
    }
    EXPECT_TRUE(Logged().empty());
}

TEST_F(ConditionBuiltins, MissingParameterGivesTheCorruptedTextWithoutMarkers) {
    // Global, inverted and with markers on, so both prefixes would appear if the corrupted text
    // allowed them. Ten calls may log a single error.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(TranslateCondition("Collision", {"objet 1"}, false, true, true).Translate(),
                  "La condition est corrompue");
    }
    EXPECT_EQ(CountLogged(kMissingParameters), 1);
    EXPECT_EQ(Logged().back().level, wxLOG_Error);
    // The count is what the condition needs, 2, not the one value it was given.
    EXPECT_EQ(TranslateCondition("Collision", {"objet 1"}, false, true, true).GetNbParam(), 2)
        << "the other queries do not read the parameters";
}

TEST_F(ConditionBuiltins, UnknownCodeGivesTheDefaultsWithoutMarkers) {
    TranslateCondition unknown("Plan", {"o", "1", "="}, false, true, true);
    EXPECT_EQ(unknown.Translate(), "La condition n'a pas été reconnue");
    EXPECT_EQ(unknown.GetDescription(), "La condition n'a pas été reconnue");
    EXPECT_EQ(unknown.GetDisplayName(), "La condition n'a pas été reconnue");
    EXPECT_EQ(unknown.GetNbParam(), 0);
    // Four queries lead to one warning. Actions differ here: their description and name have
    // warnings of their own.
    EXPECT_EQ(CountLogged(kUnknownCondition), 1) << "one warning for one code, whatever the query";
}

TEST_F(ConditionBuiltins, CaptionsAndLabels) {
    TranslateCondition collision("Collision", {}, true, false, false);
    EXPECT_EQ(collision.GetParamButtonText(1), "Choisir l'objet");
    EXPECT_EQ(collision.GetParamLabel(0), "Nom du premier objet");
    TranslateCondition visible("Visible", {}, true, false, false);
    // Visible gives its caption for index 5 as well, but its label for that index is unlisted and
    // warns further down. Captions and labels are looked up independently.
    EXPECT_EQ(visible.GetParamButtonText(5), "Choisir l'objet");
    EXPECT_EQ(TranslateCondition("DepartScene", {}, true, false, false).GetParamLabel(0), "");
    EXPECT_EQ(TranslateCondition("KeyPressed", {}, true, false, false).GetParamButtonText(0), "Choisir une touche");
    EXPECT_EQ(TranslateCondition("SourisBouton", {}, true, false, false).GetParamButtonText(0), "Choisir le bouton");
    // Has to stand before the next queries, which are meant to warn. The empty DepartScene label
    // above is a known one and stays silent.
    EXPECT_TRUE(Logged().empty());

    EXPECT_EQ(collision.GetParamButtonText(3), "");
    EXPECT_EQ(CountLogged("Orvella n'a pas reconnu un paramètre d'une condition ( bouton )"), 1);
    EXPECT_EQ(visible.GetParamLabel(5), "");
    EXPECT_EQ(CountLogged("Orvella n'a pas reconnu un paramètre d'une condition ( texte paramètre )"), 1);
}

TEST_F(ConditionBuiltins, BuiltInNamesAndDescriptions) {
    TranslateCondition collision("Collision", {}, true, false, false);
    // Unlike actions, conditions have built-in display names, so no file is needed here.
    EXPECT_EQ(collision.GetDisplayName(), "Collision précise");
    EXPECT_EQ(collision.GetDescription(),
              "La condition est vraie si il y a collision entre les deux objets donnés.\n"
              "La collision est faite au pixel près.");
    EXPECT_EQ(collision.GetNbParam(), 2);
}

// The six codes only the file describes.
TEST_F(ConditionBuiltins, FileOnlyCodesNeedTheFile) {
    for (const char* code : {"VarScene", "VarSceneDef", "PosX", "PosY", "Arret", "Vitesse"}) {
        EXPECT_EQ(TranslateCondition(code, {}, true, false, false).GetNbParam(), 0) << code;
    }
    // The files arrive after the codes were already looked up without them. The queries below only
    // succeed if that earlier miss is not kept for good.
    CopyStagedDataFiles();
    TranslateCondition posX("PosX", {"o", "10", "<"}, false, false, true);
    EXPECT_EQ(posX.GetNbParam(), 3);
    EXPECT_EQ(posX.GetDisplayName(), "Position X");
    EXPECT_EQ(posX.Translate(), "(Global) La position x de o est < à 10");
}

using ConditionFile = CatalogueFixture;

TEST_F(ConditionFile, PatternFromTheFile) {
    // The condition entries are the third argument; the action part stays empty. The first pattern
    // swaps its parameters, the second asks for number 3 and so needs four values.
    WriteData("reference.dat", "",
              "<Collision trad=\"_PARAM1_ touche _PARAM0_\" />"
              "<Egal trad=\"_PARAM0_ vaut _PARAM3_\" />");
    // Local and inverted, so only the second marker appears; "a", "b" come out as "b touche a".
    EXPECT_EQ(TranslateCondition("Collision", {"a", "b"}, true, true, true).Translate(), " (Contraire) b touche a");
    EXPECT_EQ(TranslateCondition("Egal", {"1", "2"}, false, false, true).Translate(), "La condition est corrompue");
    EXPECT_EQ(CountLogged(kMissingParameters), 1);
    // The entry in the file has no description, so the built-in one is used beside the file's
    // sentence.
    EXPECT_EQ(TranslateCondition("Collision", {"a", "b"}, true, false, false).GetDescription(),
              "La condition est vraie si il y a collision entre les deux objets donnés.\n"
              "La collision est faite au pixel près.");
}

}  // namespace
