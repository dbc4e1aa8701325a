// The one-pass reader against the tree walk: on every input both give the same game, the same
// warnings and the same failure, bit for bit, whether the one-pass reader takes the file or
// leaves it to the tree. And the one-pass writer against tinyxml2's printer: the same bytes.
#include "model/ProjectFileReader.h"
#include "model/ProjectFileWriter.h"

#include "ProjectFileTestSupport.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Compares by representation, not by value: 0.0f and -0.0f give different texts, and a NaN matches
// a NaN with the same bits, which == would deny. 1.0f becomes "1065353216". memcpy reads the bits
// without breaking the aliasing rules.
std::string Bits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return std::to_string(bits);
}

// Every field a project file sets, floats by their bits, one per line, so a difference shows as
// a line of the diff.
std::string Describe(const Game& game) {
    std::ostringstream out;
    out << "game " << game.name << '|' << game.author << '|' << game.windowWidth << '|' << game.windowHeight << '|'
        << game.portable << '\n';
    for (size_t i = 0; i < std::max(game.imageNames.size(), game.imageFiles.size()); ++i)
        out << "image " << (i < game.imageNames.size() ? game.imageNames[i] : "<none>") << '|'
            << (i < game.imageFiles.size() ? game.imageFiles[i] : "<none>") << '\n';
    for (const Dossier& folder : game.imageFolders) {
        out << "folder " << folder.name << '\n';
        for (const std::string& name : folder.imageNames) out << "  holds " << name << '\n';
    }
    for (const Scene& scene : game.scenes) {
        out << "scene " << scene.name << '|' << scene.backgroundRed << '|' << scene.backgroundGreen << '|'
            << scene.backgroundBlue << '|' << scene.windowTitle << '\n';
        for (const Object& object : scene.objects) {
            out << " object " << object.name << '\n';
            for (const Animation& a : object.animations) {
                out << "  animation " << a.typeNormal << " slots " << a.sprites.size() << '\n';
                for (size_t d = 0; d < a.imageNames.size(); ++d)
                    out << "   direction " << a.imageNames[d] << '|'
                        << (d < a.frameTimes.size() ? Bits(a.frameTimes[d]) : "<none>") << '|'
                        << (d < a.loop.size() ? std::to_string(a.loop[d]) : "<none>") << '\n';
                if (a.frameTimes.size() != a.imageNames.size() || a.loop.size() != a.imageNames.size())
                    out << "   lists out of step\n";
            }
        }
        for (const Position& p : scene.positions)
            out << " placed " << p.objectName << '|' << Bits(p.x) << '|' << Bits(p.y) << '|' << p.direction << '|'
                << p.animation << '|' << p.plane << '\n';
        for (const Event& e : scene.events) {
            out << " event " << e.type << '|' << e.red << '|' << e.green << '|' << e.blue << '|' << e.text1 << '|'
                << e.text2 << '\n';
            // The codes lead and the lists beside them are read with at(), so a reader that leaves
            // one of them too short ends the test with an exception instead of reading past its
            // end.
            for (size_t c = 0; c < e.conditionCodes.size(); ++c) {
                out << "  condition " << e.conditionCodes[c] << '|' << e.conditionLocal.at(c) << '|'
                    << e.conditionInverse.at(c) << '\n';
                for (const std::string& p : e.conditionParameters.at(c)) out << "   parameter " << p << '\n';
            }
            for (size_t a = 0; a < e.actionCodes.size(); ++a) {
                out << "  action " << e.actionCodes[a] << '|' << e.actionLocal.at(a) << '\n';
                for (const std::string& p : e.actionParameters.at(a)) out << "   parameter " << p << '\n';
            }
        }
    }
    return out.str();
}

std::string DescribeLog(const CapturedLog& log) {
    std::string text;
    // Entries keep the order in which they were logged, so two loads that give the same warnings
    // in another order count as different.
    for (const CapturedLog::Entry& e : log.entries) text += std::to_string(e.level) + ' ' + e.text + '\n';
    return text;
}

// The game a load starts from: what the file may leave unchanged is set apart from the defaults.
Game StartingGame() {
    // The image lists start with one entry, so a reader that adds to them gives another
    // description than one that clears them first.
    Game game;
    game.name = "Avant";
    game.author = "Quelqu'un";
    game.windowWidth = 321;
    game.windowHeight = 123;
    game.portable = true;
    game.imageNames = {"ancienne"};
    game.imageFiles = {"ancienne.png"};
    return game;
}

// What one load leaves behind, as plain text, so two loads can be compared field by field with a
// readable difference.
struct Outcome {
    bool loaded = false;
    std::string error;
    std::string game;
    std::string log;
};

// `load` gets the game and the error text to fill and returns whether it loaded. Each call starts
// from a fresh StartingGame and its own log, so no load sees what an earlier one left.
template <typename Load>
Outcome Run(Load load) {
    CapturedLog log;
    wxLog* previous = wxLog::SetActiveTarget(&log);
    Game game = StartingGame();
    Outcome outcome;
    outcome.loaded = load(game, outcome.error);
    // wxLog holds only a pointer to its target, so the previous one must be back before `log` is
    // destroyed at the end of this function.
    wxLog::SetActiveTarget(previous);
    if (outcome.loaded) outcome.error.clear();   // only a failure's text is told to the user
    // Described after a failure too: a file that breaks off half-way must leave the same partly
    // filled game both ways.
    outcome.game = Describe(game);
    outcome.log = DescribeLog(log);
    return outcome;
}

// Loads `bytes` both ways, from memory and, when `path` is given, from a file; true when the
// one-pass reader took them.
bool ExpectSameAsTree(const std::string& bytes, const fs::path& path = {}) {
    // The tree walk is the reference. Both loads get the same bytes, and neither sees the other's
    // game.
    const Outcome tree = Run([&](Game& g, std::string& e) { return ProjectFileReader::ReadThroughTree(bytes, g, e); });
    const Outcome read = Run([&](Game& g, std::string& e) { return ProjectFileReader::Read(bytes, g, e); });
    // EXPECT and not ASSERT: every difference is reported at once, and ASSERT cannot be used in a
    // function that returns a value.
    EXPECT_EQ(tree.loaded, read.loaded);
    EXPECT_EQ(tree.error, read.error);
    EXPECT_EQ(tree.log, read.log);
    EXPECT_EQ(tree.game, read.game);
    // The file at `path` is overwritten by each call, so a test can pass the same path for many
    // inputs.
    if (!path.empty()) {
        WriteBytes(path, bytes);
        const Outcome file = Run([&](Game& g, std::string& e) { return ProjectFileReader::ReadFile(path, g, e); });
        EXPECT_EQ(tree.loaded, file.loaded);
        EXPECT_EQ(tree.error, file.error);
        EXPECT_EQ(tree.log, file.log);
        EXPECT_EQ(tree.game, file.game);
    }
    // Must stay below the Run calls: wxLogNull turns logging off for as long as it lives, and they
    // need the messages for their comparison.
    wxLogNull quiet;
    Game game = StartingGame();
    const std::string before = Describe(game);
    // The outcomes above are meant to be equal whichever way was taken, so they cannot tell which
    // it was. Calling the one-pass reader by itself does.
    const bool streamed = ProjectFileReader::ReadStreamed(bytes, game);
    // Checked only on refusal, since a file that is taken is expected to change the game. With the
    // game untouched, a fall-back to the tree starts from exactly what the caller passed.
    if (!streamed) {
        EXPECT_EQ(before, Describe(game)) << "a refused file leaves the game alone";
    }
    return streamed;
}

// Texts that test the decoding: Windows-1252 letters, escapes, controls, a character the code
// page lacks (which makes the writer declare UTF-8), numbers with junk.
const char* const kTexts[] = {
    "",
    "Balle",
    "D\xC3\xA9" "cor \xE2\x82\xAC \xC5\x93uvre",
    "a & b < c > d \" e ' f",
    "tab\there\nline\r\nend\r",
    "&amp; d\xC3\xA9j\xC3\xA0 &#233;",
    "1.5e3 et le reste",
    "-12",
    "true",
    "false",
    "True",
    "  7",
};
// The arrow U+2192 is the character Windows-1252 lacks. The literal is split before "che" because
// c is a hexadecimal digit and would otherwise be read as part of the \xA8 escape.
const char* const kNotInCodePage = "\xE2\x86\x92 fl\xC3\xA8" "che";

// A project of `scenes` scenes with every kind of entry, its texts drawn from kTexts.
Game Generated(std::mt19937& random, int scenes, bool utf8) {
    // The distribution includes both ends, hence the - 1: with twelve texts it draws an index from
    // 0 to 11.
    const auto text = [&random] {
        return std::string(kTexts[std::uniform_int_distribution<size_t>(0, std::size(kTexts) - 1)(random)]);
    };
    const auto number = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Game game;
    // The name alone decides the encoding: every text in kTexts fits the code page, so without
    // this one the file does not need UTF-8.
    game.name = utf8 ? kNotInCodePage : text();
    game.author = text();
    game.windowWidth = number(1, 4000);
    game.windowHeight = number(1, 4000);
    game.portable = number(0, 1) == 1;
    // The count is drawn once, in the loop's first clause, and counted down; the loops below do
    // the same. Zero is possible, so empty lists occur as well. Name and file are added together
    // to keep the two lists parallel.
    for (int i = number(0, 4); i > 0; --i) {
        game.imageNames.push_back(text());
        game.imageFiles.push_back(text() + ".png");
    }
    for (int i = number(0, 3); i > 0; --i) {
        Dossier& folder = game.imageFolders.emplace_back();
        folder.name = text();
        for (int j = number(0, 3); j > 0; --j) folder.imageNames.push_back(text());
    }
    for (int s = 0; s < scenes; ++s) {
        Scene& scene = game.scenes.emplace_back();
        scene.name = text();
        scene.windowTitle = text();
        scene.backgroundRed = static_cast<unsigned>(number(0, 255));
        // Empty lists are not saved, so some scenes load with their warnings.
        for (int o = number(0, 3); o > 0; --o) {
            Object& object = scene.objects.emplace_back();
            object.name = text();
            for (int a = number(0, 2); a > 0; --a) {
                Animation& animation = object.animations.emplace_back(8);
                animation.typeNormal = number(0, 1) == 1;
                for (int d = number(0, 3); d > 0; --d) {
                    animation.imageNames.push_back(text());
                    // Sevenths have no exact binary value (1 / 7 is 0.142857...), so the
                    // comparison by bits shows any difference in how the two ways round the
                    // printed number.
                    animation.frameTimes.push_back(static_cast<float>(number(0, 100000)) / 7.0f);
                    animation.loop.push_back(number(0, 1) == 1);
                }
            }
        }
        for (int p = number(0, 3); p > 0; --p) {
            Position& position = scene.positions.emplace_back();
            position.objectName = text();
            position.x = static_cast<float>(number(-5000, 5000));
            position.y = static_cast<float>(number(-5000, 5000));
            position.direction = number(0, 7);
            position.animation = number(0, 3);
            position.plane = number(-10, 10);
        }
        for (int e = number(0, 4); e > 0; --e) {
            Event& event = scene.events.emplace_back();
            // 0 to 2 give the events made of a colour and two texts, 3 an "AND" event, and 4 an
            // event whose type is any of kTexts, even the empty one.
            const int kind = number(0, 4);
            if (kind < 3) {
                event.type = kind == 0 ? "Commentaire" : kind == 1 ? "Dossier" : "DossierFin";
                event.red = number(0, 255);
                event.green = number(0, 255);
                event.blue = number(0, 255);
                event.text1 = text();
                event.text2 = text();
                // These kinds get no conditions or actions; the rest of the loop is for the other
                // two.
                continue;
            }
            event.type = kind == 3 ? "AND" : text();
            // Codes, flags and parameter lists grow by one together, because Describe uses one
            // index for all of them.
            for (int c = number(0, 3); c > 0; --c) {
                event.conditionCodes.push_back(text());
                event.conditionLocal.push_back(number(0, 1) == 1);
                event.conditionInverse.push_back(number(0, 1) == 1);
                // Adds the inner list even when no parameter follows, so that the outer list stays
                // as long as the codes. The reference is used only until the next emplace_back,
                // which may move the lists.
                std::vector<std::string>& parameters = event.conditionParameters.emplace_back();
                for (int p = number(0, 3); p > 0; --p) parameters.push_back(text());
            }
            for (int a = number(0, 3); a > 0; --a) {
                event.actionCodes.push_back(text());
                event.actionLocal.push_back(number(0, 1) == 1);
                std::vector<std::string>& parameters = event.actionParameters.emplace_back();
                for (int p = number(0, 3); p > 0; --p) parameters.push_back(text());
            }
        }
    }
    return game;
}

// The project files under `folder`, or every file there when `everyFile`.
std::vector<fs::path> FilesIn(const fs::path& folder, bool everyFile = false) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (everyFile || entry.path().extension() == ".jov"))
            files.push_back(entry.path());
    // Directory iteration has no defined order; sorting makes the tests go through the files in
    // the same order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

// Changes the first occurrence only, and leaves the text as it is when `from` is absent.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
}

// Hand-made changes of a saved file, each of a kind the one-pass reader must either read the
// same way as the tree or leave to it.
std::vector<std::string> Variants(const std::string& saved) {
    std::vector<std::string> out;
    const auto edit = [&](const std::string& from, const std::string& to) {
        std::string v = saved;
        Replace(v, from, to);
        // Added even when nothing matched, so a hand-made change keeps the same variant number
        // whichever file it is applied to.
        out.push_back(v);
    };
    // Values the saved layout allows but the writer never gives.
    edit("boucle=\"true\"", "boucle=\"True\"");
    edit("boucle=\"false\"", "boucle=\"vrai\"");
    edit("typeNormal=\"false\"", "typeNormal=\"non\"");
    edit("typeNormal=\"true\"", "typeNormal=\"False\"");
    edit("loc=\"false\"", "loc=\"0\"");
    edit("loc=\"true\"", "loc=\"FALSE\"");
    edit("Contraire=\"false\"", "Contraire=\"oui\"");
    // &#116; is the letter t, so the value is "true" only once the reference is decoded; a reader
    // comparing the raw bytes would see something else.
    edit("Contraire=\"true\"", "Contraire=\"&#116;rue\"");
    edit("<Portable value=\"", "<Portable value=\"T");
    edit("<Portable value=\"false\"", "<Portable value=\"&#116;rue\"");
    edit("tempsEntre=\"", "tempsEntre=\"x");
    // Put in front of the number already there: 14.5 becomes 1e4014.5, an exponent far beyond what
    // a float can hold.
    edit("tempsEntre=\"", "tempsEntre=\"1e40");
    // &#45; is a minus sign, so 12 is read as -12, while -12 turns into --12, which is not a
    // number.
    edit(" x=\"", " x=\"&#45;");
    edit(" y=\"", " y=\"z");
    edit("direction=\"", "direction=\" +");
    edit(" r=\"", " r=\"-");
    // &#x34; is the digit 4 written in hexadecimal, so a value of 0 becomes 40 after decoding.
    edit(" v=\"", " v=\"&#x34;");
    edit("<WindowW value=\"", "<WindowW value=\"abc");
    edit("<WindowH value=", "<WindowH v=");
    edit("<WindowW value=\"", "<WindowW value=\"&#52;");
    edit("Major=\"1\"", "Major=\"0\"");
    edit("Minor=\"0\"", "Minor=\"5\"");
    // From here come things that are well-formed XML but that the writer does not put inside
    // <Game>: a comment, loose text, attributes, CDATA. The attribute given twice is the
    // exception, as XML forbids it.
    edit("<Game>", "<Game><!-- note -->");
    edit("<Game>", "<Game>du texte");
    edit("<Game>", "<Game a=\"1\" b='2'>");
    edit("<Game>", "<Game a=\"1\" a=\"2\">");
    edit("<Game>", "<Game><![CDATA[x]]>");
    edit("<Info>", "<Inconnu /><Info>");
    // Puts a second <Nom> before the saved one. Both ways must settle on the same one of the two.
    edit("<Info>", "<Info><Nom value=\"double\" />");
    edit("<Nom value=", "<Nom autre=\"x\" value=");
    edit("<Nom value=", "<Nom value='simple' x=");
    edit("<Nom value=", "<Nom  value =");
    edit("<Nom value=", "<Nom valeur=");
    edit("<Portable value=\"true\" />", "");
    edit("<Portable value=\"false\" />", "");
    edit("<WindowW value=", "<WindowW x=");
    edit("Major=\"1\"", "Major=\"9\"");
    edit("Revision=\"", "Revision=\"9");
    edit("<OVVersion", "<Version");
    edit("<OVVersion", "<Info");     // the first element, taken by its place, also bears a later name
    edit("<OVVersion", "<Scenes");
    edit("/>", "/ >");
    // Leaves an empty element open, so the end tags after it no longer pair up.
    edit("/>", ">");
    edit(" />", "></Nom>");
    edit("</Scenes>", "</Scene>");
    edit("</Game>", "</Game><Game/>");
    // Only blanks follow the root here, while the next change puts a letter there.
    edit("</Game>", "</Game>  \n\t ");
    edit("</Game>", "</Game>x");
    edit("</Game>", "");
    edit("<Objets>", "<Objets><Objet nom=\"seul\" /> ");
    edit("<Positions>", "<Positions><Objet nom=\"p\" x=\"1\" />");
    edit("<Events>", "<Events><Event><Type value=\"AND\" /></Event>");
    edit("<Conditions>", "<Conditions><Condition><Type value=\"X\" loc=\"false\" /></Condition>");
    edit("<Conditions>", "<Conditions><Condition />");
    edit("<Actions>", "<Actions><Action><Type loc=\"true\" /></Action>");
    edit("<Actions>", "<Actions><Action><Parametre value=\"1\" /><Type value=\"A\" /><Parametre /></Action>");
    edit("<Events>", "<Events><Event><Type value=\"Commentaire\" /><Com1 value=\"a\" /></Event>");
    edit("<Events>", "<Events><Event><Type value=\"Commentaire\" /><Couleur r=\"1\" v=\"2\" b=\"3\" /><Com1 value=\"a\" /><Com2 value=\"b\" /><Conditions /></Event>");
    edit("<Scene ", "<Scene><Objets /></Scene><Scene ");
    edit("<Scene ", "<Scene nom=\"vide\" r=\"1\" v=\"2\" b=\"3\" titre=\"t\" /><Scene ");
    edit("<Scene ", "<Scene nom=\"x\" r=\"1\" v=\"2\" b=\"3\" titre=\"t\"><Positions /><Objets /></Scene><Scene ");
    edit("<Dossier ", "<Dossier nom=\"sans contenu\" /><Dossier ");
    edit("<Dossier ", "<Dossier nom=\"deux\"><Contenu /><Contenu /></Dossier><Dossier ");
    edit("<Image ", "<Image nom=\"sans fichier\" /><Image ");
    edit("<Animation ", "<Animation typeNormal=\"true\"><Direction Images=\"i\" tempsEntre=\"x\" boucle=\"true\" /></Animation><Animation ");
    edit("<Direction ", "<Direction Images=\"i\" tempsEntre=\"0.5\" /><Direction ");
    // A bare carriage return inside a value, subject to line-end handling. The next change writes
    // it as a reference instead, together with a reference to character 0 and an unknown entity.
    edit("value=\"", "value=\"a\rb");
    edit("value=\"", "value=\"a&#13;b&#0;&bogus;");
    // The length is given because the text holds a NUL: built from the pointer alone, the string
    // would stop after the a. The eight bytes are nom=" and then a, NUL, b.
    edit("nom=\"", std::string("nom=\"a\0b", 8));
    edit("\n", "\r\n");
    edit("<?xml", "\xEF\xBB\xBF<?xml");
    edit("<?xml", "  \xEF\xBB\xBF<?xml");
    edit("<?xml", "<!-- avant --><?xml");
    edit("?>", "?><?xml version=\"1.0\" ?>");
    edit("?>", "?><!DOCTYPE Game>");
    // Only the declared encoding changes here and in the next two, not the bytes, so accented
    // letters are decoded by the wrong rule, and both ways must get the same result from them.
    edit("ISO-8859-1", "UTF-8");
    edit("ISO-8859-1", "utf8");
    edit("UTF-8", "ISO-8859-1");
    edit("encoding=\"ISO-8859-1\"", "");
    // The file without its declaration; + 2 steps over the ?> itself. `saved` must have one:
    // otherwise npos + 2 wraps round to 1 and just the first byte is cut off.
    out.push_back(saved.substr(saved.find("?>") + 2));
    out.push_back("\xEF\xBB\xBF" + saved.substr(saved.find("?>") + 2));
    // A NUL and the start of a tag after the end of the document, to see that both ways treat
    // bytes past a NUL alike.
    out.push_back(saved + std::string(1, '\0') + "<junk");
    out.push_back("");
    out.push_back("<?xml version=\"1.0\" ?>");
    out.push_back("<Game/>");
    // Found by fuzzing the two ways against each other: the first element, taken as the version,
    // is also the scenes.
    out.push_back("<Game> <Scenes/> </Game>");
    // Every element's attributes in another order than the writer's.
    out.push_back("<Game><OVVersion Revision=\"4202\" Build=\"850\" Minor=\"0\" Major=\"1\"/><Images><Image "
                  "fichier=\"a.png\" nom=\"a\"/></Images><Scenes><Scene titre=\"t\" b=\"3\" v=\"2\" r=\"1\" "
                  "nom=\"S\"><Objets><Objet nom=\"o\"><Animations><Animation typeNormal=\"false\"><Direction "
                  "tempsEntre=\"0.5\" boucle=\"true\" Images=\"a\"/></Animation></Animations></Objet></Objets>"
                  "<Positions><Objet plan=\"1\" animation=\"0\" direction=\"2\" y=\"3\" x=\"4\" nom=\"o\"/>"
                  "</Positions><Events><Event><Type value=\"Commentaire\"/><Couleur b=\"1\" v=\"2\" r=\"3\"/><Com1 "
                  "value=\"a\"/><Com2 value=\"b\"/></Event><Event><Type value=\"AND\"/><Conditions><Condition><Type "
                  "Contraire=\"true\" loc=\"false\" value=\"C\"/><Parametre value=\"1\"/></Condition></Conditions>"
                  "<Actions><Action><Type loc=\"false\" value=\"A\"/></Action></Actions></Event></Events></Scene>"
                  "</Scenes></Game>");
    out.push_back("<Game></Game>");
    // Random edits of the kinds a damaged or hand-edited file shows.
    std::mt19937 random(static_cast<unsigned>(saved.size()));
    static const char kBytes[] = "<>/=\"' \t\r\n&#;!?-[]aZ09\0\xE9\xC3\xEF\xBB\xBF";
    // The array holds a NUL in its middle, so the length comes from sizeof, less one for the
    // terminator. Built from the pointer alone, the alphabet would end after the 9 and lose the
    // bytes above ASCII.
    const std::string alphabet(kBytes, sizeof kBytes - 1);
    for (int round = 0; round < 1500; ++round) {
        std::string v = saved;
        // One to three edits: a draw of 2 runs for e = 2, 1 and 0. It stops once the text is
        // empty, because the position below is taken modulo its size.
        for (int e = static_cast<int>(random() % 3); e >= 0 && !v.empty(); --e) {
            const size_t at = random() % v.size();
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 4) {
            case 0: v[at] = c; break;
            case 1: v.insert(v.begin() + static_cast<std::ptrdiff_t>(at), c); break;
            // Removes one to eight bytes; near the end, erase stops at the last byte.
            case 2: v.erase(at, 1 + random() % 8); break;
            // Copies up to 59 bytes from another place in the text, which can repeat or nest
            // pieces of markup. substr makes its own copy, so inserting into the same string does
            // no harm.
            default: v.insert(at, v.substr(random() % v.size(), random() % 60)); break;
            }
        }
        out.push_back(v);
    }
    // Every markup character in turn turned into a few others, and the file cut after it.
    std::string marks;
    for (size_t i = 0; i < saved.size(); ++i) {
        const char c = saved[i];
        if (c != '<' && c != '>' && c != '"' && c != '/' && c != '=') continue;
        // Cuts after every seventh position that holds a mark, and keeps the mark itself as the
        // last byte.
        if (i % 7 == 0) out.push_back(saved.substr(0, i + 1));
        for (const char other : {' ', '\'', '<', '\r'}) {
            // Allows at most one replacement per position, to bound the number of variants. The
            // remainders are 2 for the space, 4 for the apostrophe, 0 for < and 3 for the carriage
            // return. At i = 14 a mark gives a file cut to 15 bytes and one with an apostrophe
            // there; at i = 16 neither.
            if (i % 5 != static_cast<size_t>(other) % 5) continue;
            std::string v = saved;
            v[i] = other;
            out.push_back(v);
        }
    }
    return out;
}

// Adds nothing to the fixture, but gives these tests a suite name of their own.
class ProjectFileOnePassTest : public ProjectFileTest {};

TEST_F(ProjectFileOnePassTest, ExampleGoldenAndCorpusFilesReadAsThroughTheTree) {
    const fs::path data = ORVELLA_TEST_DATA;
    std::vector<fs::path> files = FilesIn(data / ".." / ".." / "Exemples");
    ASSERT_FALSE(files.empty());
    // Taken before the other files are appended, so i < examples below picks out exactly the
    // example games.
    const size_t examples = files.size();
    for (const std::vector<fs::path>& more : {FilesIn(data / "golden"), FilesIn(data / "projects"),
                                 FilesIn(data / "fuzz" / "project_reader", true)}) {
        // An empty folder would otherwise drop its share of the test without a failure.
        ASSERT_FALSE(more.empty());
        files.insert(files.end(), more.begin(), more.end());
    }
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].string());
        const std::string bytes = ReadWholeFile(files[i]);
        // Compared before the load below, so files that fail to load are checked as well.
        const bool streamed = ExpectSameAsTree(bytes, folder / "copie.jov");
        if (i < examples) {
            EXPECT_TRUE(streamed) << "the example games are saved files";
        }

        // Saved again, each file that loads is read in one pass, and the same way as the tree.
        Game game;
        std::string error;
        wxLogNull quiet;
        // A file that does not load has no game to print, so only the comparison above applies to
        // it.
        if (!ProjectFileReader::ReadThroughTree(bytes, game, error)) continue;
        const std::string saved = ProjectFileWriter::Print(game);
        EXPECT_TRUE(ExpectSameAsTree(saved));
    }
}

TEST_F(ProjectFileOnePassTest, GeneratedProjectsReadAsThroughTheTree) {
    // A fixed seed, so that a failing round comes back with the same project when the test is run
    // again.
    std::mt19937 random(20);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const bool utf8 = round % 3 == 0;
        // One to four scenes. As the encoding changes every three rounds and the scene count every
        // four, twelve rounds bring each count together with both encodings.
        const std::string saved = ProjectFileWriter::Print(Generated(random, 1 + round % 4, utf8));
        // Makes sure the generator gave the encoding this round is meant to test. No text in
        // kTexts contains "UTF-8", so only the declaration can match.
        ASSERT_EQ(utf8, saved.find("UTF-8") != std::string::npos);
        EXPECT_TRUE(ExpectSameAsTree(saved, folder / "genere.jov"));
    }
}

TEST_F(ProjectFileOnePassTest, ChangedAndBrokenFilesReadAsThroughTheTree) {
    std::mt19937 random(7);
    // The elements of a braced list are evaluated from left to right, so the two generated
    // projects draw from `random` in a fixed order.
    const std::vector<std::string> saved = {
        ProjectFileWriter::Print(Generated(random, 3, false)),
        ProjectFileWriter::Print(Generated(random, 2, true)),
        ReadWholeFile(fs::path(ORVELLA_TEST_DATA) / ".." / ".." / "Exemples" / "Balle.jov"),
    };
    size_t streamed = 0, total = 0;
    for (size_t s = 0; s < saved.size(); ++s) {
        const std::vector<std::string> variants = Variants(saved[s]);
        for (size_t v = 0; v < variants.size(); ++v) {
            SCOPED_TRACE("file " + std::to_string(s) + " variant " + std::to_string(v));
            // Files are written for a sample only: the memory path runs the same reader.
            const fs::path path = v % 9 == 0 ? fs::path(folder / "change.jov") : fs::path();
            // The bool counts as 0 or 1, so this adds up the variants the one-pass reader took.
            streamed += ExpectSameAsTree(variants[v], path);
            ++total;
        }
    }
    // Both ways are exercised: most changes go to the tree, some stay within saved layouts.
    EXPECT_GT(streamed, 10u);
    EXPECT_GT(total - streamed, total / 2);
}

// The writer prints without a tree; tinyxml2's printer, given the document it printed, prints the
// same bytes back, so the layout is the one every earlier file has.
TEST_F(ProjectFileOnePassTest, PrintedTextIsLaidOutAsTinyxml2PrintsIt) {
    // Starts with a project nobody has filled in, to cover the layout of empty lists.
    std::vector<Game> games = {Game()};
    std::mt19937 random(11);
    // Zero to four scenes, and UTF-8 in rounds 0, 4, 8, 12 and 16.
    for (int round = 0; round < 20; ++round) games.push_back(Generated(random, round % 5, round % 4 == 0));
    const fs::path data = ORVELLA_TEST_DATA;
    for (const std::vector<fs::path>& files : {FilesIn(data / ".." / ".." / "Exemples"), FilesIn(data / "golden")}) {
        for (const fs::path& file : files) {
            Game game;
            std::string error;
            wxLogNull quiet;
            if (ProjectFileReader::ReadThroughTree(ReadWholeFile(file), game, error)) games.push_back(game);
        }
    }
    // The empty project and the generated ones make 21, so at least ten games must have come from
    // the files on disk.
    ASSERT_GT(games.size(), 30u);
    for (size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE("game " + std::to_string(i));
        const std::string text = ProjectFileWriter::Print(games[i]);
        // false turns entity processing off, for parsing and, through the document, for the
        // printer: &amp; stays those five characters and comes out unchanged. The comparison is
        // thus about layout, not about how each side escapes.
        tinyxml2::XMLDocument doc(false);
        ASSERT_EQ(tinyxml2::XML_SUCCESS, doc.Parse(text.data(), text.size()));
        tinyxml2::XMLPrinter printer;
        doc.Print(&printer);
        EXPECT_EQ(std::string(printer.CStr()), text);
    }
}

}  // namespace
