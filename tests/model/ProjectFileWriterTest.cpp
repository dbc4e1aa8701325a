/*
 * Pins the exact bytes that ProjectFileWriter::Print produces from a Game in memory, without
 * touching the disk. FormatGame builds one game covering the format, and kFormatGame is the text
 * it must give, so the two have to be changed together. Other tests alter that game or build a
 * small one to check the switch of encoding, the independence from the C locale, lists of unequal
 * length and numbers that do not fit. The expected texts are UTF-8 in the source, while Print
 * normally returns Windows-1252 bytes, hence the conversion before the comparison.
 */
#include "model/ProjectFileWriter.h"

#include "model/Game.h"
#include "model/Windows1252.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// A small game holding each case of the format once.
Game FormatGame() {
    Game g;
    g.name = "Démo";
    g.imageNames = {"fond"};
    g.imageFiles = {"images/fond.png"};
    // An empty folder still writes its Contenu element, as <Contenu/>.
    Dossier empty;
    empty.name = "Vide";
    g.imageFolders.push_back(empty);
    Dossier decor;
    decor.name = "Décor";
    decor.imageNames = {"fond"};
    g.imageFolders.push_back(decor);

    Scene menu;   // no objects, placements or events: no children at all
    menu.name = "Menu";
    g.scenes.push_back(menu);

    Scene jeu;
    jeu.name = "Jeu";
    // Blue is left alone on purpose: the expected b="125.000000" shows the default beside two
    // values that were set, 0 and 255.
    jeu.backgroundRed = 0;
    jeu.backgroundGreen = 255;
    jeu.windowTitle = "Titre";
    // An object without animations keeps an empty <Animations/> element, unlike a scene without
    // content, which closes at once.
    Object hero;
    hero.name = "Héros";
    jeu.objects.push_back(hero);
    Object ball;
    ball.name = "Balle";
    // The assignments below replace all three lists, so two Direction elements are expected
    // whatever the constructor put there.
    Animation a(8);
    a.typeNormal = false;
    // The first entry is already a list of two images joined by a semicolon. It is written
    // unchanged in one Images attribute, so it gives one direction and not two.
    a.imageNames = {"a;b", "c"};
    a.loop = {true, false};
    // Written with six decimals: 1.000000 and 0.050000.
    a.frameTimes = {1.0f, 0.05f};
    ball.animations.push_back(a);
    jeu.objects.push_back(ball);
    Position p;
    p.objectName = "Balle";
    p.x = 10.7f;   // placements are cut toward zero
    p.y = -3.9f;
    p.direction = 2;
    p.animation = 1;
    p.plane = 3;
    jeu.positions.push_back(p);

    Event comment;
    comment.type = "Commentaire";
    comment.red = 10;
    comment.green = 20;
    comment.blue = 30;
    // Quotes, ampersand and angle brackets must all come out as entities, or the attribute would
    // end early or the XML would be malformed.
    comment.text1 = "Un \"commentaire\" & <autre>";
    // Expected as &#xA;, because an XML parser turns a raw line break inside an attribute into a
    // space and the two lines would be lost on reading.
    comment.text2 = "ligne 1\nligne 2";
    // A comment row never saves conditions, whatever it holds in memory.
    comment.conditionCodes = {"Toujours"};
    // All four lists get one entry, so the row is complete and its type is the only reason for
    // leaving the condition out.
    comment.conditionLocal = {true};
    comment.conditionInverse = {false};
    comment.conditionParameters = {{}};
    jeu.events.push_back(comment);
    // An untouched event: type AND, with empty Conditions and Actions elements still written.
    jeu.events.push_back(Event());
    Event e;
    e.type = "OR";
    e.conditionCodes = {"Collision"};
    // The local and inverse flags are given opposite values, so writing one in place of the other
    // would show.
    e.conditionLocal = {false};
    e.conditionInverse = {true};
    e.conditionParameters = {{"A", "B"}};
    e.actionCodes = {"Create"};
    e.actionLocal = {true};
    e.actionParameters = {{"x"}};
    jeu.events.push_back(e);
    g.scenes.push_back(jeu);
    return g;
}

// The defaults of a new Game: 800 by 600, not portable, no texts. The three empty containers are
// still written, each closed in its own tag.
const char kNewGame[] =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n"
    "<Game>\n"
    "    <OVVersion Major=\"1\" Minor=\"0\" Build=\"850\" Revision=\"4202\"/>\n"
    "    <Info>\n"
    "        <Nom value=\"\"/>\n"
    "        <Auteur value=\"\"/>\n"
    "        <WindowW value=\"800\"/>\n"
    "        <WindowH value=\"600\"/>\n"
    "        <Portable value=\"false\"/>\n"
    "    </Info>\n"
    "    <Images/>\n"
    "    <DossierImages/>\n"
    "    <Scenes/>\n"
    "</Game>\n";

// Indentation, attribute order and the final line break are all compared. The scene Menu closes in
// its own tag because it has nothing inside, while Jeu has all three child elements.
const char kFormatGame[] =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n"
    "<Game>\n"
    "    <OVVersion Major=\"1\" Minor=\"0\" Build=\"850\" Revision=\"4202\"/>\n"
    "    <Info>\n"
    "        <Nom value=\"Démo\"/>\n"
    "        <Auteur value=\"\"/>\n"
    "        <WindowW value=\"800\"/>\n"
    "        <WindowH value=\"600\"/>\n"
    "        <Portable value=\"false\"/>\n"
    "    </Info>\n"
    "    <Images>\n"
    "        <Image nom=\"fond\" fichier=\"images/fond.png\"/>\n"
    "    </Images>\n"
    "    <DossierImages>\n"
    "        <Dossier nom=\"Vide\">\n"
    "            <Contenu/>\n"
    "        </Dossier>\n"
    "        <Dossier nom=\"Décor\">\n"
    "            <Contenu>\n"
    "                <Image nom=\"fond\"/>\n"
    "            </Contenu>\n"
    "        </Dossier>\n"
    "    </DossierImages>\n"
    "    <Scenes>\n"
    "        <Scene nom=\"Menu\" r=\"125.000000\" v=\"125.000000\" b=\"125.000000\" titre=\"\"/>\n"
    "        <Scene nom=\"Jeu\" r=\"0.000000\" v=\"255.000000\" b=\"125.000000\" titre=\"Titre\">\n"
    "            <Objets>\n"
    "                <Objet nom=\"Héros\">\n"
    "                    <Animations/>\n"
    "                </Objet>\n"
    "                <Objet nom=\"Balle\">\n"
    "                    <Animations>\n"
    "                        <Animation typeNormal=\"false\">\n"
    "                            <Direction Images=\"a;b\" boucle=\"true\" tempsEntre=\"1.000000\"/>\n"
    "                            <Direction Images=\"c\" boucle=\"false\" tempsEntre=\"0.050000\"/>\n"
    "                        </Animation>\n"
    "                    </Animations>\n"
    "                </Objet>\n"
    "            </Objets>\n"
    "            <Positions>\n"
    "                <Objet nom=\"Balle\" x=\"10\" y=\"-3\" direction=\"2\" animation=\"1\" plan=\"3\"/>\n"
    "            </Positions>\n"
    "            <Events>\n"
    "                <Event>\n"
    "                    <Type value=\"Commentaire\"/>\n"
    "                    <Couleur r=\"10.000000\" v=\"20.000000\" b=\"30.000000\"/>\n"
    "                    <Com1 value=\"Un &quot;commentaire&quot; &amp; &lt;autre&gt;\"/>\n"
    "                    <Com2 value=\"ligne 1&#xA;ligne 2\"/>\n"
    "                </Event>\n"
    "                <Event>\n"
    "                    <Type value=\"AND\"/>\n"
    "                    <Conditions/>\n"
    "                    <Actions/>\n"
    "                </Event>\n"
    "                <Event>\n"
    "                    <Type value=\"OR\"/>\n"
    "                    <Conditions>\n"
    "                        <Condition>\n"
    "                            <Type value=\"Collision\" loc=\"false\" Contraire=\"true\"/>\n"
    "                            <Parametre value=\"A\"/>\n"
    "                            <Parametre value=\"B\"/>\n"
    "                        </Condition>\n"
    "                    </Conditions>\n"
    "                    <Actions>\n"
    "                        <Action>\n"
    "                            <Type value=\"Create\" loc=\"true\"/>\n"
    "                            <Parametre value=\"x\"/>\n"
    "                        </Action>\n"
    "                    </Actions>\n"
    "                </Event>\n"
    "            </Events>\n"
    "        </Scene>\n"
    "    </Scenes>\n"
    "</Game>\n";

}  // namespace

TEST(ProjectFileWriter, NewGameHasOnlyTheFixedElements) {
    EXPECT_EQ(ProjectFileWriter::Print(Game()), kNewGame);
}

TEST(ProjectFileWriter, EveryElementKindInItsFormat) {
    const std::string bytes = ProjectFileWriter::Print(FormatGame());
    // Converting the output lets the expected text stay readable UTF-8. It would not by itself
    // prove that accents take one byte each, which is why the raw bytes are searched too.
    EXPECT_EQ(Cp1252ToUtf8(bytes), kFormatGame);
    // Accents are single Windows-1252 bytes in the file.
    EXPECT_NE(bytes.find("<Nom value=\"D\xE9mo\"/>"), std::string::npos);
}

TEST(ProjectFileWriter, TextOutsideTheCodePageSwitchesTheWholeFileToUtf8) {
    Game g = FormatGame();
    // Neither ā nor 你 exists in Windows-1252, so one author name is enough to change the encoding
    // of every other text, including "Démo".
    g.author = "Zhāng 你";
    const std::string bytes = ProjectFileWriter::Print(g);
    std::string expected = kFormatGame;
    // The counts are the lengths of the replaced texts: "ISO-8859-1" has 10 characters and the
    // empty Auteur element 18. The result is compared without conversion, since both sides are now
    // UTF-8.
    expected.replace(expected.find("ISO-8859-1"), 10, "UTF-8");
    expected.replace(expected.find("<Auteur value=\"\"/>"), 18, "<Auteur value=\"Zhāng 你\"/>");
    EXPECT_EQ(bytes, expected);
}

TEST(ProjectFileWriter, NumbersIgnoreTheCLocale) {
    Game g = FormatGame();
    // Printed first, under the locale the test started with, as the reference.
    const std::string before = ProjectFileWriter::Print(g);
    const char* previous = setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because the returned pointer may refer to storage that the next setlocale
    // call overwrites.
    const std::string saved = previous ? previous : "C";
    // A failed call leaves the locale as it was, so skipping here has nothing to restore. French
    // uses a decimal comma, which would turn 125.000000 into 125,000000 if the writer followed the
    // locale.
    if (!setlocale(LC_NUMERIC, "fr_FR.UTF-8")) GTEST_SKIP() << "fr_FR.UTF-8 locale not installed";
    const std::string after = ProjectFileWriter::Print(g);
    // Restored before the comparison. The locale belongs to the whole process, so no early return
    // may come between the switch and this line.
    setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(before, after);
}

// The shortest list decides: 3 names and 1 file give one image, direction lists of 2, 1 and 3 give
// one direction, condition lists of 2, 2, 1 and 2 give one condition, and an empty local list
// leaves no action at all.
TEST(ProjectFileWriter, UnequalParallelListsAreWrittenUpToTheShorter) {
    Game g;
    g.imageNames = {"a", "b", "c"};
    g.imageFiles = {"a.png"};
    Scene s;
    Object o;
    Animation a(8);
    a.imageNames = {"x", "y"};
    a.loop = {true};
    a.frameTimes = {0.5f, 0.5f, 0.5f};
    o.animations.push_back(a);
    s.objects.push_back(o);
    Event e;
    e.conditionCodes = {"A", "B"};
    e.conditionLocal = {true, true};
    e.conditionInverse = {false};
    e.conditionParameters = {{}, {}};
    e.actionCodes = {"C"};
    e.actionLocal = {};
    e.actionParameters = {{"p"}};
    s.events.push_back(e);
    g.scenes.push_back(s);

    const std::string text = ProjectFileWriter::Print(g);
    EXPECT_NE(text.find("<Image nom=\"a\" fichier=\"a.png\"/>"), std::string::npos);
    EXPECT_EQ(text.find("nom=\"b\""), std::string::npos);
    EXPECT_NE(text.find("<Direction Images=\"x\" boucle=\"true\" tempsEntre=\"0.500000\"/>"), std::string::npos);
    EXPECT_EQ(text.find("Images=\"y\""), std::string::npos);
    EXPECT_NE(text.find("<Type value=\"A\""), std::string::npos);
    EXPECT_EQ(text.find("<Type value=\"B\""), std::string::npos);
    // The only event has one action code but no local flag, so the element is written empty.
    EXPECT_NE(text.find("<Actions/>"), std::string::npos);
}

TEST(ProjectFileWriter, OddNumbersStayReadable) {
    Game g;
    Scene s;
    Position p;
    p.x = 1e20f;                 // past the int range: clamped, never undefined
    p.y = -0.5f;                 // cut toward zero
    s.positions.push_back(p);
    g.scenes.push_back(s);
    const std::string text = ProjectFileWriter::Print(g);
    // Searching both attributes together also pins their order, and a result of "-0" for y would
    // not match.
    EXPECT_NE(text.find("x=\"2147483647\" y=\"0\""), std::string::npos);
}
