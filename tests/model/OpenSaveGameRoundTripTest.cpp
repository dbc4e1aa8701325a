/*
 * Builds Game values in memory, saves them to .jov files in the test folder and reads them back,
 * comparing both the resulting values and the bytes on disk. Save and Open each make their own
 * OpenSaveGame, so only the file carries data from one to the other. RichGame supplies the broad
 * sample for the main trip, while the smaller tests build just the fields they check: values the
 * file drops, paths of a portable game, and the reader's own state after loading. The last test is
 * separate and looks into the built-in harness's list.
 */
#include "model/OpenSaveGame.h"

#include "ProjectFileTestSupport.h"
#include "ProjectFileWarnings.h"
#include "selftest/Test.h"
#include "selftest/TestList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// The three lists are stored as given and replace whatever the constructor put there. Nothing
// evens out their lengths, so the caller must pass one loop flag and one time per image.
Animation MakeAnimation(bool typeNormal, const Texts& images, const std::vector<bool>& loop,
                        const std::vector<float>& times) {
    Animation a(8);
    a.typeNormal = typeNormal;
    a.imageNames = images;
    a.loop = loop;
    a.frameTimes = times;
    return a;
}

// Condition and action lists stay at the Event defaults; a caller that wants them on such a row
// adds them afterwards.
Event MakeRow(const std::string& type, int r, int g, int b, const std::string& t1, const std::string& t2) {
    Event e;
    e.type = type;
    e.red = r;
    e.green = g;
    e.blue = b;
    e.text1 = t1;
    e.text2 = t2;
    return e;
}

// Every element kind of the file, with texts that need escaping or a code page, and numbers that
// the file keeps exactly (whole placements, times with at most six decimals).
Game RichGame(const std::string& extra) {
    // The suffix goes into names, a text and a condition parameter, so a single character outside
    // Windows-1252 in it changes the encoding of the whole file.
    Game g;
    g.name = "Jeu d'essai « été » & <co> \"guillemets\"" + extra;
    g.author = "Léa\nDupré\r\nTab\tici — €";
    g.windowWidth = 1280;
    g.windowHeight = 720;
    g.imageNames = {"héros", "fond & décor", "<spécial>", "vide"};
    // Paths pair with imageNames by index, so both lists need four entries. The last path is empty
    // to cover an image without a file.
    g.imageFiles = {"images/héros.png", "C:\\Jeu\\fond.bmp", "a \"b\".png", ""};
    Dossier empty;
    empty.name = "Dossier vide";
    g.imageFolders.push_back(empty);
    Dossier twice;
    twice.name = "Deux fois";
    twice.imageNames = {"héros", "héros", "fond & décor"};
    g.imageFolders.push_back(twice);

    Scene bare;   // no objects, placements or events
    // This scene has no events either, yet the test using it expects warnings only for objects and
    // placements.
    bare.name = "Scène vide";
    g.scenes.push_back(bare);

    Scene full;
    full.name = "Niveau 1" + extra;
    full.backgroundRed = 0;
    full.backgroundGreen = 128;
    full.backgroundBlue = 255;
    full.windowTitle = "Titre € \"1\"";
    Object noAnimations;
    noAnimations.name = "Décor";
    full.objects.push_back(noAnimations);
    Object hero;
    hero.name = "Héros" + extra;
    // The name "a;b;c" would break into three if names were joined with semicolons, and the empty
    // third name would shift its neighbours if it were skipped.
    hero.animations.push_back(MakeAnimation(true, {"a;b;c", "d", "", "e", "f", "g", "h", "i"},
                                            {true, false, true, false, true, false, true, false},
                                            {0.1f, 0.25f, 1.0f, 0.0f, 2.5f, 0.125f, 0.05f, 10.0f}));
    hero.animations.push_back(MakeAnimation(false, {"tourne"}, {true}, {0.033333f}));
    // An animation without any image must still count as one, or the hero would come back with two
    // animations instead of three.
    hero.animations.push_back(MakeAnimation(true, {}, {}, {}));
    full.objects.push_back(hero);
    Position p1;
    // A placement refers to its object by name, so the suffix must match the one given to the hero
    // above.
    p1.objectName = "Héros" + extra;
    p1.x = 100;
    p1.y = -20;
    p1.direction = 7;
    p1.animation = 1;
    p1.plane = -2;
    full.positions.push_back(p1);
    Position p2;
    p2.objectName = "Décor";
    full.positions.push_back(p2);

    full.events.push_back(MakeRow("Commentaire", 255, 230, 180, "Déplacement\r\ndu héros", "\"Flèches\" & <souris>"));
    full.events.push_back(MakeRow("Dossier", 10, 20, 30, "Dossier 1", "texte" + extra));
    Event e;
    e.type = "AND";
    // The condition lists run in parallel: index 1 is "Collision", local and inverted, with the
    // parameters "Héros" and "Décor". Index 2 has an empty parameter list, which still needs its
    // place.
    e.conditionCodes = {"KeyPressed", "Collision", "Toujours"};
    e.conditionLocal = {false, true, true};
    e.conditionInverse = {false, true, false};
    e.conditionParameters = {{"Left"}, {"Héros", "Décor"}, {}};
    e.actionCodes = {"PlaySound", "MettreX", "Texte"};
    e.actionLocal = {false, true, true};
    // Actions have no inverse list. The empty first parameter of "Texte" has to stay, otherwise
    // the text after it would move from index 1 to index 0.
    e.actionParameters = {{"sons/pas.wav", "100"}, {"Héros", "=", "OBJ(x)<=10 & y>\"3\""}, {"", "ligne\nsuivante"}};
    full.events.push_back(e);
    Event orEvent;
    orEvent.type = "OR";
    orEvent.conditionCodes = {"MouseButton"};
    orEvent.conditionLocal = {true};
    orEvent.conditionInverse = {true};
    orEvent.conditionParameters = {{"Left" + extra}};
    full.events.push_back(orEvent);
    full.events.push_back(Event());
    full.events.push_back(MakeRow("DossierFin", 255, 255, 255, "Dossier 1", ""));
    g.scenes.push_back(full);

    Scene eventsOnly;
    eventsOnly.name = "Événements";
    // -1 and 300 lie outside 0 to 255, so clamping or storing a colour in one byte would change
    // them.
    eventsOnly.events.push_back(MakeRow("Commentaire", -1, 300, 0, "", ""));
    g.scenes.push_back(eventsOnly);
    return g;
}

class ProjectFileRoundTripTest : public ProjectFileTest {
protected:
    bool Save(const Game& game, const std::string& path) { return OpenSaveGame(path, game).SaveToFile(); }
    // Starting from an empty Game means that nothing in the result can stem from the saved one.
    bool Open(const std::string& path, Game& out) { return OpenSaveGame(path, Game()).OpenFromFile(out); }
};

}  // namespace

TEST_F(ProjectFileRoundTripTest, RichGameComesBackAsSaved) {
    struct Variant {
        const char* extra;
        const char* declaration;
    };
    // "€" and "œ" are in Windows-1252; "ā" and "你" are not and switch the file to UTF-8.
    const Variant kVariants[] = {
        {" œ€", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n"},
        {" ā你", "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"},
    };
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.extra);
        // The log outlives a turn of the loop; without clearing, the second variant would see the
        // first one's four warnings as well as its own.
        log.entries.clear();
        const Game game = RichGame(v.extra);
        const std::string path = folder / "riche.jov";
        ASSERT_TRUE(Save(game, path));
        const std::string first = ReadWholeFile(path);
        // With a start position of 0, rfind can match only at the very beginning, so the result is
        // 0 or npos.
        EXPECT_EQ(first.rfind(v.declaration, 0), 0u);

        ASSERT_TRUE(Save(game, path));
        EXPECT_EQ(ReadWholeFile(path), first);   // saving twice gives the same bytes

        Game read;
        ASSERT_TRUE(Open(path, read));
        ExpectSameSavedContent(game, read);
        // The two scenes without objects and placements say so; nothing else is missing.
        EXPECT_EQ(log.Warnings(), (Texts{warn::kObjects, warn::kPositions, warn::kObjects, warn::kPositions}));
        EXPECT_TRUE(log.Errors().empty());

        const std::string again = folder / "encore.jov";
        // Saving what was read must give the first file again; a value lost or altered in reading
        // would show up as different bytes here.
        ASSERT_TRUE(Save(read, again));
        EXPECT_EQ(ReadWholeFile(again), first);
    }
}

TEST_F(ProjectFileRoundTripTest, WhatTheFileDoesNotKeepComesBackAsDefault) {
    Game game;
    Scene s;
    Event folderRow = MakeRow("Dossier", 1, 2, 3, "d", "t");
    folderRow.collapsed = true;
    s.events.push_back(folderRow);
    Object o;
    o.name = "o";
    o.opacity = 12;
    o.hidden = true;
    o.x = 5;
    o.variables.names = {"v"};
    o.variables.values = {1};
    s.objects.push_back(o);
    Position p;
    // Whole placements are kept by cutting towards zero: 10.7 becomes 10 and -3.9 becomes -3,
    // where rounding down would give -4.
    p.x = 10.7f;
    p.y = -3.9f;
    s.positions.push_back(p);
    Event comment = MakeRow("Commentaire", 1, 2, 3, "c", "");
    // Actions on a "Commentaire" row are not kept, unlike those of the default-type event in the
    // portable test below.
    comment.actionCodes = {"A"};
    comment.actionLocal = {true};
    comment.actionParameters = {{}};
    s.events.push_back(comment);
    game.scenes.push_back(s);

    const std::string path = folder / "d.jov";
    ASSERT_TRUE(Save(game, path));
    Game read;
    ASSERT_TRUE(Open(path, read));
    // Access through at() makes a missing scene, event or object fail the test with an exception
    // instead of reading out of bounds.
    const Scene& r = read.scenes.at(0);
    EXPECT_FALSE(r.events.at(0).collapsed);
    EXPECT_TRUE(r.events.at(1).actionCodes.empty());
    EXPECT_EQ(r.objects.at(0).opacity, 255);
    EXPECT_FALSE(r.objects.at(0).hidden);
    EXPECT_EQ(r.objects.at(0).x, 0.0f);
    EXPECT_TRUE(r.objects.at(0).variables.names.empty());
    EXPECT_EQ(r.positions.at(0).x, 10.0f);
    EXPECT_EQ(r.positions.at(0).y, -3.0f);
    // The placement was saved without an object name, and reading fills in this one.
    EXPECT_EQ(r.positions.at(0).objectName, "noname");
}

TEST_F(ProjectFileRoundTripTest, PortableGameSavedAgainKeepsItsPaths) {
    Game game;
    game.portable = true;
    game.imageNames = {"a"};
    game.imageFiles = {"a.png"};
    Scene s;
    Event e;
    e.actionCodes = {"PlayMusic"};
    e.actionLocal = {true};
    // Only the file name survives a portable save: this path comes back as m.ogg in the project's
    // folder, just as the relative a.png does.
    e.actionParameters = {{"C:\\Musique\\m.ogg"}};
    s.events.push_back(e);
    game.scenes.push_back(s);

    const std::string path = folder / "Jeu.jov";
    ASSERT_TRUE(Save(game, path));
    Game first;
    ASSERT_TRUE(Open(path, first));
    EXPECT_EQ(first.imageFiles, Texts{folder / "a.png"});
    EXPECT_EQ(first.scenes.at(0).events.at(0).actionParameters.at(0), Texts{folder / "m.ogg"});

    // The paths in first now include the folder. Saving them over the same file must not add the
    // folder twice, hence the comparison with first and not with game.
    ASSERT_TRUE(Save(first, path));
    Game second;
    ASSERT_TRUE(Open(path, second));
    EXPECT_TRUE(second.portable);
    EXPECT_EQ(second.imageFiles, first.imageFiles);
    EXPECT_EQ(second.scenes.at(0).events.at(0).actionParameters, first.scenes.at(0).events.at(0).actionParameters);
}

TEST_F(ProjectFileRoundTripTest, OpenFromFileReturnsACopyAndTellsSuccess) {
    const std::string path = folder / "c.jov";
    Game game;
    game.name = "Copie";
    ASSERT_TRUE(Save(game, path));
    // The reader needs a name here because its state is queried before and after the load; success
    // is false until a load has worked.
    OpenSaveGame reader(path, Game());
    EXPECT_FALSE(reader.LastLoadSucceeded());
    const Game read = reader.OpenFromFile();
    EXPECT_TRUE(reader.LastLoadSucceeded());
    EXPECT_EQ(read.name, "Copie");
    EXPECT_EQ(reader.GetGame().name, "Copie");   // the object keeps its own game
}

TEST(OpenSaveClassesTest, IsRegisteredWithTheBuiltInHarness) {
    // Exactly one is expected: 0 would mean the test never registered itself, 2 that it did so
    // twice.
    int found = 0;
    for (const ::Test* t = TestList::Instance().Head(); t; t = t->GetNext())   // the harness's Test
        if (t->GetName() == SimpleString("ClassesTest")) ++found;
    EXPECT_EQ(found, 1);
}
