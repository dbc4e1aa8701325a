#include "model/OpenSaveGame.h"
#include "model/ProjectFileWriter.h"

#include "ProjectFileTestSupport.h"
#include "ProjectFileWarnings.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// A complete header: this version gives no warning and all five Info entries are there, so
// warnings come from the part a test adds. Portable is false, which keeps file paths as they are
// stored. The Game tag stays open here and Doc closes it.
const char kHead[] =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n"
    "<Game><OVVersion Major=\"1\" Minor=\"0\" Build=\"850\" Revision=\"4202\"/>"
    "<Info><Nom value=\"n\"/><Auteur value=\"a\"/><WindowW value=\"640\"/><WindowH value=\"480\"/>"
    "<Portable value=\"false\"/></Info>";

// A whole file around `body` (what follows Info under the root).
std::string Doc(const std::string& body) {
    return kHead + body + "</Game>";
}
// Images is present though empty, since leaving it out would cause a warning of its own.
std::string WithScenes(const std::string& scenes) {
    return Doc("<Images/><DossierImages/><Scenes>" + scenes + "</Scenes>");
}
// A complete scene around `inner`, so only what `inner` lacks gives warnings.
std::string SceneWith(const std::string& inner) {
    // Events may be left out without a warning, but Objets and Positions may not, so an empty
    // `inner` still makes a scene that loads silently.
    return "<Scene nom=\"s\" r=\"1\" v=\"2\" b=\"3\" titre=\"t\"><Objets/><Positions/>" + inner + "</Scene>";
}
// The rows land in the only scene of the document, so tests find them under scenes.at(0).events.
std::string WithEvents(const std::string& events) {
    return WithScenes(SceneWith("<Events>" + events + "</Events>"));
}

// What the caller had before opening; a failed load must give it back untouched.
Game GameBefore() {
    // The values differ both from those in kHead and from the defaults of a new Game, so a test
    // can tell whether a field was kept, read or reset.
    Game g;
    g.name = "Avant";
    g.author = "Moi";
    g.windowWidth = 1024;
    g.windowHeight = 768;
    g.imageNames = {"vieux"};
    g.imageFiles = {"vieux.png"};
    Dossier d;
    d.name = "Ancien";
    g.imageFolders.push_back(d);
    Scene s;
    s.name = "Ancienne scène";
    g.scenes.push_back(s);
    return g;
}

// Adds reading from memory to the base fixture, which supplies the test folder and the log that
// the tests compare.
class ProjectFileReaderTest : public ProjectFileTest {
protected:
    // Reads `bytes` as the file Jeu.jov of the test folder into `game`.
    bool Read(const std::string& bytes, Game& game, const std::string& fileName = "") {
        // The bytes come from memory, so no file of this name has to exist. The name matters for
        // portable games, whose paths are moved to its folder, and the re-basing test passes names
        // from other systems for that reason.
        OpenSaveGame reader(fileName.empty() ? folder / "Jeu.jov" : fileName, game);
        return reader.OpenFromMemory(bytes, game);
    }
};

// `attributes` replaces all the attributes of OVVersion, so a row can also leave some out;
// `warnings` is the full list expected, in order.
struct VersionRow {
    const char* attributes;
    std::vector<const char*> warnings;
};

}  // namespace

TEST_F(ProjectFileReaderTest, VersionIsComparedAsOneOrderedNumber) {
    const VersionRow kRows[] = {
        {"Major=\"1\" Minor=\"0\" Build=\"850\" Revision=\"4202\"", {}},
        {"Major=\"1\" Minor=\"0\" Build=\"851\" Revision=\"0\"", {warn::kNewer}},
        {"Major=\"1\" Minor=\"1\" Build=\"0\" Revision=\"0\"", {warn::kNewer}},
        {"Major=\"1\" Minor=\"0\" Build=\"850\" Revision=\"4203\"", {warn::kNewer}},
        {"Major=\"1\" Minor=\"0\" Build=\"849\" Revision=\"4203\"", {}},   // older build: no warning
        {"Major=\"0\" Minor=\"5\" Build=\"0\" Revision=\"0\"", {}},         // older major
        {"Major=\"2\" Minor=\"0\" Build=\"0\" Revision=\"0\"", {warn::kNewerMajor}},
        {"Major=\"2abc\"", {warn::kNewerMajor}},                            // leading integer
        {"", {}},                                                           // no attributes: 0.0.0.0
        {"Major=\"x\" Minor=\"y\" Build=\"9999\"", {}},                     // unreadable major is 0
    };
    for (const VersionRow& row : kRows) {
        // One log serves the whole test; without this a row would also see the warnings of the
        // rows before it.
        log.entries.clear();
        std::string file = WithScenes("");
        // Swaps the text from the first "Major" up to the "/>" that ends the OVVersion tag, so the
        // tag itself stays intact even when the row is empty.
        file.replace(file.find("Major"), file.find("/>", file.find("<OVVersion")) - file.find("Major"),
                     row.attributes);
        Game game;
        ASSERT_TRUE(Read(file, game)) << row.attributes;
        EXPECT_EQ(log.Warnings(), Texts(row.warnings.begin(), row.warnings.end())) << row.attributes;
    }
}

namespace {

// `bytes` is a std::string and no plain pointer because one row holds a zero byte, which would end
// a C string early. That row passes its length, 9, for the same reason.
struct MalformedRow {
    const char* what;
    std::string bytes;
    const char* error;           // the load error's description, or null when the file loads
    std::vector<const char*> warnings;
};

// Each row changes one thing in a document that is otherwise complete for its purpose. Warnings
// are listed in the order the reader gives them, and repeats count: a scene without attributes
// warns three times about colour, once for each of r, v and b, while a Couleur with r alone warns
// twice.
std::vector<MalformedRow> MalformedRows() {
    const std::string valid = WithEvents("<Event><Type value=\"AND\"/><Conditions/><Actions/></Event>");
    // The 150 elements are closed again, so their depth is the only thing wrong with this
    // document.
    std::string deep = kHead;
    for (int i = 0; i < 150; ++i) deep += "<a>";
    for (int i = 0; i < 150; ++i) deep += "</a>";
    deep += "</Game>";
    // Rows with an error text are refused by the parser; rows with nullptr load with the warnings
    // listed. A missing piece and an unreadable one differ: an absent WindowW warns, but one
    // without a value does not, and x="abc" in a placement is silent where an absent x warns.
    return {
        {"empty file", "", "Error document empty.", {}},
        {"declaration only", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n", "Error document empty.", {}},
        {"blanks only", " \r\n\t ", "Error document empty.", {}},
        {"truncated XML", valid.substr(0, valid.size() / 2), "Error reading Attributes.", {}},
        {"root never closed", "<Game><Info>", "Error reading end tag.", {}},
        {"mismatched end tag", "<Game><Info></Game>", "Error reading end tag.", {}},
        {"attribute without quotes", "<Game><Info a=b/></Game>", "Error reading Attributes.", {}},
        {"unclosed comment", "<Game><!-- oublié", "Error parsing Comment.", {}},
        {"deep nesting", deep, "Error: elements nested too deeply.", {}},
        {"binary noise", std::string("\x01\x02\xFF\xFE<<\0>>", 9), "Error parsing document.", {}},

        {"unknown elements outside the walked lists",
         Doc("<Inconnu/><Images/><DossierImages/><Scenes>" +
             SceneWith("<Extra a=\"1\"/><Events><Event><Bruit/><Type value=\"OR\"/><Conditions>"
                       "<Condition><Avant/><Type value=\"C\" Contraire=\"false\"/></Condition>"
                       "</Conditions><Actions/></Event></Events>") +
             "</Scenes><Fin/>"),
         nullptr,
         {}},
        {"unknown element inside Images is an image without attributes",
         Doc("<Images><Inconnu/></Images><DossierImages/><Scenes/>"), nullptr,
         {warn::kImageName, warn::kImageFile}},
        {"no Info", "<Game><OVVersion Major=\"1\"/><Images/><DossierImages/><Scenes/></Game>", nullptr, {warn::kName, warn::kAuthor, warn::kWidth, warn::kHeight, warn::kPortable}},
        {"Info elements without value",
         "<Game><OVVersion/><Info><Nom/><Auteur/><WindowW/><WindowH/><Portable/></Info>"
         "<Images/><DossierImages/><Scenes/></Game>",
         nullptr, {warn::kName, warn::kAuthor, warn::kPortable}},
        {"no Images and no Scenes", Doc("<DossierImages/>"), nullptr, {warn::kImages, warn::kScenes}},
        {"image halves missing",
         Doc("<Images><Image nom=\"a\"/><Image fichier=\"b.png\"/></Images><DossierImages/><Scenes/>"), nullptr,
         {warn::kImageFile, warn::kImageName}},
        {"folder and folder entry without nom",
         Doc("<Images/><DossierImages><Dossier><Contenu><Image/><Image nom=\"x\"/></Contenu></Dossier>"
             "<Dossier nom=\"sans contenu\"/></DossierImages><Scenes/>"),
         nullptr, {warn::kFolderName, warn::kFolderImage}},
        {"scene without attributes", WithScenes("<Scene><Objets/><Positions/></Scene>"), nullptr,
         {warn::kSceneName, warn::kSceneColour, warn::kSceneColour, warn::kSceneColour, warn::kSceneTitle}},
        {"scene without children", WithScenes("<Scene nom=\"s\" r=\"1\" v=\"2\" b=\"3\" titre=\"t\"/>"), nullptr,
         {warn::kObjects, warn::kPositions}},
        {"object without nom and Animations",
         WithScenes("<Scene nom=\"s\" r=\"1\" v=\"2\" b=\"3\" titre=\"t\"><Objets><Objet/></Objets><Positions/></Scene>"),
         nullptr, {warn::kObjectName, warn::kAnimations}},
        {"animation and direction without attributes",
         WithScenes("<Scene nom=\"s\" r=\"1\" v=\"2\" b=\"3\" titre=\"t\"><Objets><Objet nom=\"o\"><Animations>"
                    "<Animation><Direction/><Direction Images=\"i\" boucle=\"true\"/></Animation>"
                    "</Animations></Objet></Objets><Positions/></Scene>"),
         nullptr,
         {warn::kDirectionType, warn::kDirectionImages, warn::kDirectionTime, warn::kDirectionLoop,
          warn::kDirectionTime}},
        {"placement without attributes",
         WithScenes("<Scene nom=\"s\" r=\"1\" v=\"2\" b=\"3\" titre=\"t\"><Objets/><Positions><Objet/></Positions></Scene>"),
         nullptr, {warn::kX, warn::kY, warn::kDirection, warn::kAnimation, warn::kPlane, warn::kPlacedName}},
        {"event without Type", WithEvents("<Event/>"), nullptr,
         {warn::kEventType, warn::kNoConditions, warn::kNoActions}},
        {"Type without value", WithEvents("<Event><Type/><Conditions/><Actions/></Event>"), nullptr,
         {warn::kEventType}},
        {"comment without its pieces", WithEvents("<Event><Type value=\"Commentaire\"/><Couleur r=\"1\"/></Event>"),
         nullptr, {warn::kCommentColour, warn::kCommentColour, warn::kCommentText1, warn::kCommentText2}},
        {"folder rows without their pieces",
         WithEvents("<Event><Type value=\"Dossier\"/></Event>"
                    "<Event><Type value=\"DossierFin\"/><Couleur r=\"1\" v=\"2\" b=\"3\"/><Com1 value=\"x\"/></Event>"),
         nullptr,
         {warn::kFolderRowColour, warn::kFolderRowColour, warn::kFolderRowColour, warn::kFolderRowName,
          warn::kFolderRowText, warn::kFolderRowText}},
        {"condition entries without a usable Type",
         WithEvents("<Event><Type value=\"AND\"/><Conditions><Condition/><Condition><Type loc=\"true\"/></Condition>"
                    "</Conditions><Actions><Action><Parametre value=\"p\"/></Action></Actions></Event>"),
         nullptr, {warn::kBadCondition, warn::kBadCondition, warn::kBadAction}},
        {"condition without Contraire",
         WithEvents("<Event><Type value=\"AND\"/><Conditions><Condition><Type value=\"C\"/></Condition>"
                    "</Conditions><Actions/></Event>"),
         nullptr, {warn::kInverse}},
        {"wrong numbers are no missing pieces",
         WithScenes("<Scene nom=\"s\" r=\"rouge\" v=\"\" b=\"-\" titre=\"t\"><Objets><Objet nom=\"o\"><Animations>"
                    "<Animation typeNormal=\"true\"><Direction Images=\"i\" boucle=\"true\" tempsEntre=\"vite\"/>"
                    "</Animation></Animations></Objet></Objets><Positions><Objet nom=\"o\" x=\"abc\" y=\"\" "
                    "direction=\"nord\" animation=\"1e9999\" plan=\"--2\"/></Positions></Scene>"),
         nullptr, {}},
    };
}

}  // namespace

// Two outcomes are possible for a row. A refused file logs a single error, no warnings, and leaves
// the game as it was; a file that loads logs no error and just the warnings of its row.
TEST_F(ProjectFileReaderTest, MalformedFilesWarnOrFailButNeverCrash) {
    for (const MalformedRow& row : MalformedRows()) {
        SCOPED_TRACE(row.what);
        log.entries.clear();
        // Kept aside as the reference, because the reader writes into `game`.
        const Game before = GameBefore();
        Game game = before;
        const bool loaded = Read(row.bytes, game);
        if (row.error) {
            EXPECT_FALSE(loaded);
            // The parser's own description follows a fixed prefix, so the rows need to hold the
            // description alone.
            EXPECT_EQ(log.Errors(), Texts{std::string(warn::kLoadError) + row.error});
            EXPECT_TRUE(log.Warnings().empty());
            ExpectSameSavedContent(before, game);
        } else {
            EXPECT_TRUE(loaded);
            EXPECT_TRUE(log.Errors().empty());
            EXPECT_EQ(log.Warnings(), Texts(row.warnings.begin(), row.warnings.end()));
            // A loaded file with gaps must still give parallel lists of equal length, since the
            // model relates their entries by index.
            ExpectParallelLists(game);
        }
    }
}

// A missing half is filled with an empty text, false or 0 and not skipped. Without that, the file
// "b.png" of the second image would land at index 0, beside the name "a" of the first.
TEST_F(ProjectFileReaderTest, StandInsKeepParallelListsInStep) {
    Game game;
    ASSERT_TRUE(Read(Doc("<Images><Image nom=\"a\"/><Image fichier=\"b.png\"/></Images><DossierImages/><Scenes>" +
                         SceneWith("") + "</Scenes>"),
                     game));
    EXPECT_EQ(game.imageNames, (Texts{"a", ""}));
    EXPECT_EQ(game.imageFiles, (Texts{"", "b.png"}));

    // Reads into the same game again. The scenes of the first document are replaced, so
    // scenes.at(0) below is the one from this document.
    ASSERT_TRUE(Read(WithScenes("<Scene><Objets><Objet nom=\"o\"><Animations><Animation>"
                                "<Direction/><Direction Images=\"i\" boucle=\"true\" tempsEntre=\"0.5\"/>"
                                "</Animation></Animations></Objet></Objets></Scene>"),
                     game));
    const Animation& a = game.scenes.at(0).objects.at(0).animations.at(0);
    EXPECT_EQ(a.imageNames, (Texts{"", "i"}));
    // The first Direction has no attributes and still takes one entry in each of the three lists,
    // which keeps "i", true and 0.5 together at index 1.
    EXPECT_EQ(a.loop, (std::vector<bool>{false, true}));
    EXPECT_EQ(a.frameTimes, (std::vector<float>{0.0f, 0.5f}));
    EXPECT_TRUE(a.typeNormal);
    // Nine slots as in an animation asked for 8, although the file lists only two directions.
    EXPECT_EQ(a.sprites.size(), 9u);
}

// A number that can't be read leaves the field at its start value. For the window size that is the
// caller's value, as the game already existed; for scenes, animations and positions it is the
// model's default, as the reader has just created them.
TEST_F(ProjectFileReaderTest, WrongNumbersKeepTheirStartValues) {
    Game game = GameBefore();
    const std::string info =
        "<Game><OVVersion/><Info><Nom value=\"n\"/><Auteur value=\"a\"/><WindowW value=\"large\"/>"
        "<WindowH value=\" +12px\"/><Portable value=\"false\"/></Info><Images/><DossierImages/><Scenes>";
    ASSERT_TRUE(Read(info +
                         "<Scene nom=\"s\" r=\"rouge\" v=\"200.000000\" b=\"-\" titre=\"t\"><Objets><Objet nom=\"o\">"
                         "<Animations><Animation><Direction Images=\"i\" boucle=\"true\" tempsEntre=\"vite\"/>"
                         "</Animation></Animations></Objet></Objets><Positions><Objet nom=\"o\" x=\"abc\" y=\"7.9\" "
                         "direction=\"nord\" animation=\"99999999999\" plan=\"-3.9\"/></Positions></Scene>"
                         "</Scenes></Game>",
                     game));
    EXPECT_EQ(game.windowWidth, 1024);   // unreadable: the caller's value stays
    EXPECT_EQ(game.windowHeight, 12);    // leading integer, like atoi
    const Scene& s = game.scenes.at(0);
    EXPECT_EQ(s.backgroundRed, 125u);
    EXPECT_EQ(s.backgroundGreen, 200u);
    EXPECT_EQ(s.backgroundBlue, 125u);
    EXPECT_EQ(s.objects.at(0).animations.at(0).frameTimes, (std::vector<float>{0.0f}));
    const Position& p = s.positions.at(0);
    EXPECT_EQ(p.x, 0.0f);
    // The coordinates are real numbers and keep their fraction, unlike the plane below, which is a
    // whole number.
    EXPECT_EQ(p.y, 7.9f);
    EXPECT_EQ(p.direction, 0);
    EXPECT_EQ(p.animation, INT_MAX);   // clamped, never overflowing
    // The leading integer of "-3.9" is -3: the fraction is cut off, where rounding would give -4.
    EXPECT_EQ(p.plane, -3);
}

// A scene colour channel is read into 0..255, so that saving and reopening gives it back unchanged:
// before, "-5" became 4294967291 at the first save and 2147483647 at the second.
TEST_F(ProjectFileReaderTest, SceneColoursReadIntoZeroTo255AndReadBackTheSame) {
    struct Row {
        const char* text;
        unsigned channel;
    };
    // A number outside the range goes to the nearer end, also when it is too big for an int:
    // "-2147483649" gives 0 and "99999999999" gives 255. "1e308" is no huge number here, as
    // reading stops at the "e" and leaves 1.
    const Row rows[] = {
        {"1e308", 1},          // the leading integer, like every whole number of the file
        {"-5", 0},
        {"nan", 125},          // no number: the scene's start value stays
        {"300", 255},
        {"255.000000", 255},
        {"-2147483649", 0},
        {"99999999999", 255},
        {"4294967291.000000", 255},
        {" 42", 42},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Game game;
        const std::string text = row.text;
        // The same text goes into r, v and b, so one row checks that the three channels follow the
        // same rule.
        ASSERT_TRUE(Read(WithScenes("<Scene nom=\"s\" r=\"" + text + "\" v=\"" + text + "\" b=\"" + text +
                                    "\" titre=\"t\"><Objets/><Positions/><Events/></Scene>"),
                         game));
        const Scene& scene = game.scenes.at(0);
        EXPECT_EQ(scene.backgroundRed, row.channel);
        EXPECT_EQ(scene.backgroundGreen, row.channel);
        EXPECT_EQ(scene.backgroundBlue, row.channel);

        // Two more rounds of save and reopen change nothing.
        Game again = game;
        // Each round prints the game, reads the text back and prints it again. Equal texts show
        // that saving has settled, and the second round starts from the game just reread, so a
        // value that drifts a little with each save would show up.
        for (int round = 0; round < 2; ++round) {
            const std::string saved = ProjectFileWriter::Print(again);
            Game reread;
            ASSERT_TRUE(Read(saved, reread));
            EXPECT_EQ(reread.scenes.at(0).backgroundRed, row.channel) << "round " << round;
            EXPECT_EQ(reread.scenes.at(0).backgroundBlue, row.channel) << "round " << round;
            EXPECT_EQ(ProjectFileWriter::Print(reread), saved) << "round " << round;
            again = reread;
        }
    }
}

// Projet, Version and Niveau stand in for the usual Game, OVVersion and Scene, and the file still
// loads. The version is recognised by its place, and an element inside Scenes is a scene whatever
// it is called. No Revision is given, but build 900 is above 850, which already decides the
// comparison.
TEST_F(ProjectFileReaderTest, RootVersionAndSceneEntriesAreFoundWhateverTheirNames) {
    Game game;
    ASSERT_TRUE(Read("<Projet><Version Major=\"1\" Minor=\"0\" Build=\"900\"/><Info><Nom value=\"n\"/>"
                     "<Auteur value=\"a\"/><WindowW value=\"1\"/><WindowH value=\"2\"/><Portable value=\"true\"/>"
                     "</Info><Images/><DossierImages/><Scenes><Niveau nom=\"N1\" r=\"1\" v=\"2\" b=\"3\" titre=\"T\">"
                     "<Objets/><Positions/></Niveau></Scenes></Projet>",
                     game));
    EXPECT_EQ(log.Warnings(), Texts{warn::kNewer});   // the first child is the version, named or not
    ASSERT_EQ(game.scenes.size(), 1u);
    EXPECT_EQ(game.scenes[0].name, "N1");
    EXPECT_EQ(game.windowHeight, 2);
    EXPECT_TRUE(game.portable);
}

// The first event mixes odd cases of conditions and actions, the second is a comment row, and the
// third has a type the format does not know. None of them may cause a warning.
TEST_F(ProjectFileReaderTest, ConditionsActionsAndRowsReadAsTheFormatSays) {
    Game game;
    ASSERT_TRUE(Read(WithEvents(
                         // Parameters are the elements after Type, whatever their names; one without
                         // value keeps its place.
                         "<Event><Type value=\"AND\"/><Couleur r=\"1\" v=\"2\" b=\"3\"/><Conditions><Condition>"
                         "<Parametre value=\"avant\"/><Type value=\"C\" Contraire=\"TRUE\"/>"
                         "<Parametre value=\"apr\xE8s\"/><Autre/><Parametre value=\"fin\"/></Condition>"
                         "<Condition><Type value=\"D\" loc=\"False\" Contraire=\"true\"/></Condition>"
                         "<Condition><Type value=\"E\" loc=\"false\" Contraire=\"false\"/></Condition>"
                         "</Conditions><Actions><Action><Type value=\"A\"/><Parametre value=\"x\"/></Action>"
                         "<Action><Type value=\"B\" loc=\"false\"/></Action></Actions></Event>"
                         // A comment row that carries conditions in the file gets none.
                         "<Event><Type value=\"Commentaire\"/><Couleur r=\"10.000000\" v=\"20\" b=\"30\"/>"
                         "<Com1 value=\"un\"/><Com2 value=\"deux\"/><Conditions><Condition><Type value=\"C\" "
                         "Contraire=\"false\"/></Condition></Conditions></Event>"
                         "<Event><Type value=\"Inconnu\"/><Conditions/><Actions/></Event>"),
                     game));
    EXPECT_TRUE(log.Warnings().empty());
    const std::vector<Event>& events = game.scenes.at(0).events;
    ASSERT_EQ(events.size(), 3u);
    const Event& e = events[0];
    EXPECT_EQ(e.type, "AND");
    EXPECT_EQ(e.red, 255);   // an ordinary event reads no colour
    EXPECT_EQ(e.conditionCodes, (Texts{"C", "D", "E"}));
    // "avant" stands before Type and is left out; Autre has no value and gives the empty middle
    // entry, so "fin" stays third. The byte E8 reads as "è" through the encoding declared in
    // kHead.
    EXPECT_EQ(e.conditionParameters.at(0), (Texts{"après", "", "fin"}));
    // C has no loc and D has "False", which is not the exact spelling, so both stay true and only
    // E becomes false. The inverse flag works the other way round: "TRUE" on C does not count,
    // "true" on D does.
    EXPECT_EQ(e.conditionLocal, (std::vector<bool>{true, true, false}));   // true unless "false"
    EXPECT_EQ(e.conditionInverse, (std::vector<bool>{false, true, false}));   // true only for "true"
    EXPECT_EQ(e.actionCodes, (Texts{"A", "B"}));
    EXPECT_EQ(e.actionLocal, (std::vector<bool>{true, false}));
    // Action B has no parameters but still gets an empty list of its own, so index 1 means B in
    // the three action lists.
    EXPECT_EQ(e.actionParameters, (std::vector<Texts>{{"x"}, {}}));

    const Event& c = events[1];
    EXPECT_EQ(c.type, "Commentaire");
    EXPECT_TRUE(c.conditionCodes.empty());
    // "10.000000" is read by its leading integer, like the colours of a scene.
    EXPECT_EQ(c.red, 10);
    EXPECT_EQ(c.green, 20);
    EXPECT_EQ(c.blue, 30);
    EXPECT_EQ(c.text1, "un");
    EXPECT_EQ(c.text2, "deux");
    // A type that is not known is kept as written and the event is not dropped.
    EXPECT_EQ(events[2].type, "Inconnu");
}

// Each flag looks for one exact spelling and takes the opposite for everything else. Portable and
// boucle look for "true", so "True" gives false; typeNormal looks for "false", so "False" gives
// true.
TEST_F(ProjectFileReaderTest, BooleansAreCaseSensitive) {
    Game game;
    ASSERT_TRUE(Read("<Game><OVVersion/><Info><Nom value=\"n\"/><Auteur value=\"a\"/><WindowW value=\"1\"/>"
                     "<WindowH value=\"1\"/><Portable value=\"True\"/></Info><Images/><DossierImages/><Scenes>" +
                         SceneWith("") +
                         "<Scene><Objets><Objet nom=\"o\"><Animations><Animation typeNormal=\"False\">"
                         "<Direction Images=\"i\" boucle=\"True\" tempsEntre=\"1\"/></Animation>"
                         "<Animation typeNormal=\"false\"/></Animations></Objet></Objets></Scene></Scenes></Game>",
                     game));
    EXPECT_FALSE(game.portable);
    // Scene 0 is the complete one from SceneWith; the object with the odd spellings is in the
    // second.
    const Object& o = game.scenes.at(1).objects.at(0);
    EXPECT_TRUE(o.animations.at(0).typeNormal);
    EXPECT_EQ(o.animations.at(0).loop, (std::vector<bool>{false}));
    EXPECT_FALSE(o.animations.at(1).typeNormal);
}

// The old image, folder and scene must be gone after the load, not followed by the new ones, hence
// the checks on the whole lists and on their sizes.
TEST_F(ProjectFileReaderTest, ReadingReplacesTheBankFoldersAndScenesOfTheGivenGame) {
    Game game = GameBefore();
    ASSERT_TRUE(Read(Doc("<Images><Image nom=\"neuf\" fichier=\"neuf.png\"/></Images>"
                         "<DossierImages><Dossier nom=\"Nouveau\"><Contenu><Image nom=\"neuf\"/></Contenu></Dossier>"
                         "</DossierImages><Scenes>" +
                         SceneWith("") + "</Scenes>"),
                     game));
    EXPECT_EQ(game.name, "n");
    EXPECT_EQ(game.author, "a");
    EXPECT_EQ(game.windowWidth, 640);
    EXPECT_EQ(game.windowHeight, 480);
    EXPECT_EQ(game.imageNames, Texts{"neuf"});
    EXPECT_EQ(game.imageFiles, Texts{"neuf.png"});
    ASSERT_EQ(game.imageFolders.size(), 1u);
    EXPECT_EQ(game.imageFolders[0].name, "Nouveau");
    EXPECT_EQ(game.imageFolders[0].imageNames, Texts{"neuf"});
    ASSERT_EQ(game.scenes.size(), 1u);
    EXPECT_EQ(game.scenes[0].name, "s");

    // Missing name and author keep the given game's.
    Game kept = GameBefore();
    // This file has no Images and no Scenes, yet the old lists are emptied all the same. Single
    // values such as the name, author and window width survive when the file does not give them.
    ASSERT_TRUE(Read("<Game><OVVersion/><Info/></Game>", kept));
    EXPECT_EQ(kept.name, "Avant");
    EXPECT_EQ(kept.author, "Moi");
    EXPECT_EQ(kept.windowWidth, 1024);
    EXPECT_TRUE(kept.scenes.empty());
    EXPECT_TRUE(kept.imageNames.empty());
}

// Covers both ways to open a file. The first returns a game, which on failure is the one given to
// the constructor, and tells the outcome through LastLoadSucceeded. The second returns the outcome
// and works on the game passed to it.
TEST_F(ProjectFileReaderTest, MissingFileFailsAndGivesTheGameBack) {
    const Game before = GameBefore();
    for (const std::string& path : {folder / "absent.jov", folder.Path()}) {   // a folder is no file
        log.entries.clear();
        OpenSaveGame reader(path, before);
        const Game result = reader.OpenFromFile();
        EXPECT_FALSE(reader.LastLoadSucceeded());
        ExpectSameSavedContent(before, result);
        // Compared before the second reader runs, so the one entry belongs to the first load
        // alone.
        EXPECT_EQ(log.Errors(), Texts{std::string(warn::kLoadError) + "Failed to open file"});

        Game out = before;
        // This reader is built with an empty Game, so `out` can match `before` only if the failed
        // load leaves the argument alone and does not hand over the reader's own game.
        OpenSaveGame again(path, Game());
        EXPECT_FALSE(again.OpenFromFile(out));
        ExpectSameSavedContent(before, out);
    }
}

TEST_F(ProjectFileReaderTest, FileSavedOnWindowsOpens) {
    // Windows-1252 bytes, CRLF lines, backslash paths and the old escapes of line breaks.
    OpenSaveGame reader(ORVELLA_TEST_DATA "/projects/windows_saved.jov", Game());
    Game game;
    ASSERT_TRUE(reader.OpenFromFile(game));
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(game.name, "Démo d'été");
    // The dash and the "Œ" exist in Windows-1252 but not in ISO-8859-1, so they come out right
    // only if the bytes are decoded as the former. The same goes for the euro sign below.
    EXPECT_EQ(game.author, "Léa Dupré — Studio Œuvre");
    EXPECT_EQ(game.windowWidth, 640);
    EXPECT_EQ(game.imageNames, (Texts{"héros", "fond €"}));
    // The absolute paths come back as stored, drive letter and backslashes included.
    EXPECT_EQ(game.imageFiles,
              (Texts{"C:\\Documents and Settings\\Léa\\Mes documents\\Jeu\\héros.png", "C:\\Jeu\\fond.bmp"}));
    ASSERT_EQ(game.scenes.size(), 1u);
    const Scene& s = game.scenes[0];
    EXPECT_EQ(s.name, "Scène 1");
    EXPECT_EQ(s.windowTitle, "Première scène");
    EXPECT_EQ(s.backgroundGreen, 128u);
    ASSERT_EQ(s.events.size(), 2u);
    // The escaped line break must come back as both characters, CR and LF, not shortened to LF.
    EXPECT_EQ(s.events[0].text1, "Déplacement\r\ndu héros");
    EXPECT_EQ(s.events[0].text2, "\"Flèches\" & souris");
    EXPECT_EQ(s.events[0].green, 230);
    EXPECT_EQ(s.events[1].actionParameters.at(0), Texts{"C:\\Jeu\\Sons\\pas.wav"});
    EXPECT_EQ(s.objects.at(0).animations.at(0).frameTimes, (std::vector<float>{0.1f}));
    EXPECT_EQ(s.positions.at(0).plane, 1);
}

namespace {

// `fileName` is the name given to the reader, `stored` the path written in the file and `rebased`
// what the loaded game must hold.
struct PortableRow {
    const char* fileName;
    const char* stored;
    const char* rebased;
};

}  // namespace

// The new path is the folder of the project file, a slash, and the last piece of the stored path.
// Both kinds of slash separate pieces on either side, whatever the platform: with
// C:\Jeux\Demo\Jeu.jov, "a.png" becomes C:\Jeux\Demo/a.png. A last piece of "." or ".." names no
// file and gives ".", and an empty path stays empty. When the project name has no folder, nothing
// is put in front.
TEST_F(ProjectFileReaderTest, PortableGamesAreRebasedOnBareFileNames) {
    const PortableRow kRows[] = {
        {"C:\\Jeux\\Demo\\Jeu.jov", "a.png", "C:\\Jeux\\Demo/a.png"},
        {"/home/léa/jeu/Jeu.jov", "a.png", "/home/léa/jeu/a.png"},
        {"/home/léa/jeu/Jeu.jov", "/home/léa/jeu/a.png", "/home/léa/jeu/a.png"},   // reopened: no growth
        {"/home/léa/jeu/Jeu.jov", "../../etc/passwd", "/home/léa/jeu/passwd"},    // cannot leave the folder
        {"/home/léa/jeu/Jeu.jov", "/etc/passwd", "/home/léa/jeu/passwd"},
        {"/home/léa/jeu/Jeu.jov", "..", "/home/léa/jeu/."},                  // no file: the folder itself
        {"/home/léa/jeu/Jeu.jov", ".", "/home/léa/jeu/."},
        {"/home/léa/jeu/Jeu.jov", "sons\\..", "/home/léa/jeu/."},
        {"Jeu.jov", "..", "."},
        {"/home/léa/jeu/Jeu.jov", "C:\\Autre\\b.png", "/home/léa/jeu/b.png"},
        {"Jeu.jov", "sous/a.png", "a.png"},   // no folder in the name: the current one
        {"/Jeu.jov", "a.png", "/a.png"},
        {"/j/Jeu.jov", "", ""},               // nothing to re-base
    };
    // The stored path is written in five places: the image, a condition and three actions. Only
    // the image and the first parameter of the two sound actions may change, so one document
    // checks both what is moved and what is left alone.
    for (const PortableRow& row : kRows) {
        SCOPED_TRACE(row.stored);
        // Declared UTF-8, so the accents of the rows are read as they are written here.
        const std::string file =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Game><OVVersion/><Info><Portable value=\"true\"/></Info><Images><Image nom=\"i\" fichier=\"" +
            std::string(row.stored) + "\"/></Images><Scenes>" +
            SceneWith("<Events><Event><Type value=\"AND\"/><Conditions><Condition><Type value=\"C\" "
                      "Contraire=\"false\"/><Parametre value=\"" +
                      std::string(row.stored) +
                      "\"/></Condition></Conditions><Actions>"
                      "<Action><Type value=\"PlaySound\"/><Parametre value=\"" +
                      std::string(row.stored) +
                      "\"/><Parametre value=\"s2.wav\"/></Action>"
                      "<Action><Type value=\"PlayMusicCanal\"/><Parametre value=\"" +
                      std::string(row.stored) +
                      "\"/></Action>"
                      "<Action><Type value=\"PlaySound\"/></Action>"
                      "<Action><Type value=\"Create\"/><Parametre value=\"" +
                      std::string(row.stored) + "\"/></Action></Actions></Event></Events>") +
            "</Scenes></Game>";
        Game game;
        ASSERT_TRUE(Read(file, game, row.fileName));
        EXPECT_TRUE(game.portable);
        EXPECT_EQ(game.imageFiles, Texts{row.rebased});
        const Event& e = game.scenes.at(0).events.at(0);
        EXPECT_EQ(e.actionParameters.at(0), (Texts{row.rebased, "s2.wav"}));   // only the first parameter
        EXPECT_EQ(e.actionParameters.at(1), Texts{row.rebased});
        // A sound action without parameters has no first one to move, and its list must stay
        // empty.
        EXPECT_TRUE(e.actionParameters.at(2).empty());
        EXPECT_EQ(e.actionParameters.at(3), Texts{row.stored});   // not a sound action
        // Conditions are left as stored, even when a parameter looks like a path.
        EXPECT_EQ(e.conditionParameters.at(0), Texts{row.stored});
    }
}

// Two images and three scenes make 5 calls. The scenes hold no events, so the count follows the
// scenes themselves and not the actions in them.
TEST_F(ProjectFileReaderTest, RebasingYieldsAfterEachImageAndScene) {
    int calls = 0;
    // The handler belongs to the class and not to one reader, so it stays in force until it is
    // replaced. It refers to the local `calls` and must be gone before this test ends.
    OpenSaveGame::SetYieldHandler([&calls] { ++calls; });
    Game game;
    // Doc starts with kHead, so the place of "false" found in kHead is also its place in the whole
    // document. Replacing those 5 characters makes the game portable without a second header.
    const bool read = Read(Doc("<Images><Image nom=\"a\" fichier=\"a\"/><Image nom=\"b\" fichier=\"b\"/></Images>"
                               "<Scenes>" + SceneWith("") + SceneWith("") + SceneWith("") + "</Scenes>")
                               .replace(std::string(kHead).find("false"), 5, "true"),
                           game);
    // Removed before the ASSERT lines, because a failed ASSERT leaves the test at once and later
    // reads would call a handler whose counter no longer exists.
    OpenSaveGame::SetYieldHandler(nullptr);
    ASSERT_TRUE(read);
    ASSERT_TRUE(game.portable);
    EXPECT_EQ(calls, 5);

    // Not portable: no re-basing and no yield.
    calls = 0;
    OpenSaveGame::SetYieldHandler([&calls] { ++calls; });
    // `game` is still portable from the first read. The false in this file must take effect before
    // re-basing is decided, or its scene would cause a call.
    ASSERT_TRUE(Read(WithScenes(SceneWith("")), game));
    OpenSaveGame::SetYieldHandler(nullptr);
    EXPECT_EQ(calls, 0);
}
