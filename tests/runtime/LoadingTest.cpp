/*
 * Checks what loading makes of a small game: picture slots, sprites, placed objects, progress
 * lines and reported errors. The fixture's scene mixes valid entries with missing ones, so one
 * load covers both. LoadImages has to fill gameIG before LoadScene can succeed, since sprites
 * share its pictures, and several tests change the game before or between the two calls to see how
 * the second reacts.
 */
#include "RuntimeTestKit.h"

#include "model/Game.h"
#include "runtime/GameIG.h"
#include "runtime/Loading.h"
#include "runtime/LoadingProgress.h"
#include "runtime/SceneIG.h"
#include "runtime/SceneWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <utility>

namespace {

using Progress = std::vector<std::pair<std::string, float>>;

// Records the loading-progress line for the life of the object.
class ProgressRecorder {
public:
    // The handler is set through a free function and captures this object, so two recorders must
    // not overlap and a recorder must not be copied or moved while it is in use.
    ProgressRecorder() {
        SetLoadingProgressHandler([this](const std::string& text, float percent) { lines.emplace_back(text, percent); });
    }
    // Removes the handler before the lines it writes to are destroyed.
    ~ProgressRecorder() { SetLoadingProgressHandler(nullptr); }
    Progress lines;
};

// Builds an object with a single animation, one direction per string. A string may list several
// image names separated by ';', one per sprite.
Object Model(const std::string& name, std::vector<std::string> slots, bool typeNormal = true) {
    Object object;
    object.name = name;
    // The constructor takes the highest direction index: three strings pass 2 and give three
    // sprite lists. The list must not be empty, as size() - 1 would wrap around.
    Animation animation(static_cast<unsigned>(slots.size() - 1));
    animation.typeNormal = typeNormal;
    animation.imageNames = std::move(slots);
    // Sized from imageNames because slots has just been moved from.
    animation.frameTimes.assign(animation.imageNames.size(), 1.0f);
    animation.loop.assign(animation.imageNames.size(), true);
    object.animations.push_back(animation);
    return object;
}

Position Placed(const std::string& name, float x, float y, int animation = 0, int plane = 0, int direction = 0) {
    Position position;
    position.objectName = name;
    position.x = x;
    position.y = y;
    position.animation = animation;
    position.plane = plane;
    position.direction = direction;
    return position;
}

class Loading : public ::testing::Test {
protected:
    void SetUp() override {
        game.imageNames = {"red", "blue", "broken"};
        // The bank holds two real files and one that is never written, so each LoadImages has one
        // failure to report.
        game.imageFiles = {kit::WritePicture(folder.Path(), "red.png", 4, 3, sf::Color::Red),
                           kit::WritePicture(folder.Path(), "blue.png", 2, 2, sf::Color::Blue),
                           (folder.Path() / "nothing-here.png").string()};
        Scene scene;
        scene.name = "Jeu";
        scene.objects.push_back(Model("Ball", {"red;blue", "", ";red"}));
        // The placements cover fractional and negative coordinates, an object that does not exist,
        // placed twice to show it is reported once, and an animation number the object does not
        // have.
        scene.positions = {Placed("Ball", 10.7f, -3.9f, 0, 2, 1), Placed("Ghost", 0, 0), Placed("Ball", 1, 2),
                           Placed("Ghost", 5, 5), Placed("Ball", 3, 4, 7)};
        Event comment;
        comment.type = "Commentaire";
        scene.events.push_back(comment);
        game.scenes.push_back(scene);
    }
    // Declared first, so the folder exists before the other members are built and is removed after
    // they are gone.
    kit::ScopedFolder folder;
    Game game;
    GameIG gameIG;
    SceneIG scene;
    SceneWindow window;
};

TEST_F(Loading, ImagesFillOneSlotPerBankEntryAtEveryCall) {
    ProgressRecorder progress;
    ASSERT_TRUE(LoadImages(game, gameIG));
    ASSERT_TRUE(LoadImages(game, gameIG));
    // Two loads still leave three slots: the second call replaces the pictures instead of
    // appending to them. The failure, however, is logged by each call.
    ASSERT_EQ(gameIG.images.size(), 3u);
    EXPECT_EQ(gameIG.images[0]->pixels.getSize(), sf::Vector2u(4, 3));
    EXPECT_EQ(gameIG.images[0]->pixels.getPixel(0, 0), sf::Color::Red);
    EXPECT_EQ(gameIG.images[2]->pixels.getSize(), sf::Vector2u(0, 0));   // the file that failed
    EXPECT_GT(gameIG.defaultImage->pixels.getSize().x, 0u);
    EXPECT_EQ(folder.LogCount("Chargement images", "N'a pas pu charger le fichier " + game.imageFiles[2] +
                                                       " pour l'image nommé broken"),
              2);
    // Percentages are cut, not rounded: two of three images is 66.67 and shows as 66. The second
    // load adds its own lines after these, so the first three are compared.
    const Progress expected{{"Chargement des images : red", 33}, {"Chargement des images : blue", 66},
                            {"Chargement des images : broken", 100}};
    EXPECT_EQ(Progress(progress.lines.begin(), progress.lines.begin() + 3), expected);
}

// Eight images naming one file by different spellings, a link among them, take one decode and
// share one picture; a file that fails is tried once too, and each image naming it is logged.
TEST_F(Loading, EachFileIsDecodedOnceAndSharedByTheImagesNamingIt) {
    namespace fs = std::filesystem;
    const std::string big = kit::WritePicture(folder.Path(), "grand.png", 64, 32, sf::Color::Green);
    fs::create_directory(folder.Path() / "sous");
    fs::create_symlink(big, folder.Path() / "lien.png");
    const std::string inFolder = folder.Path().string();
    game.imageNames = {"a", "b", "c", "d", "e", "f", "g", "h", "absent1", "absent2", "red"};
    // The relative spellings work because the fixture's folder is the working folder. The
    // right-hand list is built before the assignment, so game.imageFiles[0] is still the path of
    // red.png.
    game.imageFiles = {big, big, "grand.png", "./grand.png", "sous/../grand.png", "sous\\..\\grand.png",
                       inFolder + "/lien.png", inFolder + "//grand.png", "rien.png", "rien.png", game.imageFiles[0]};
    std::map<std::string, int> decodes;
    // The third argument replaces the decoder, which lets the test count the calls and pass them
    // on to LoadPicture. Counting by file name also reveals a decode through the link, which would
    // appear as "lien.png".
    ASSERT_TRUE(LoadImages(game, gameIG, [&decodes](sf::Image& image, const std::string& path) {
        ++decodes[fs::path(path).filename().string()];
        return LoadPicture(image, path);
    }));
    EXPECT_EQ(decodes, (std::map<std::string, int>{{"grand.png", 1}, {"rien.png", 1}, {"red.png", 1}}));
    ASSERT_EQ(gameIG.images.size(), game.imageNames.size());
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(gameIG.images[i], gameIG.images[0]) << game.imageNames[i];
    EXPECT_EQ(gameIG.images[0]->pixels.getSize(), sf::Vector2u(64, 32));
    // Checked before LoadScene, whose scene takes references of its own.
    EXPECT_EQ(gameIG.images[0].use_count(), 8) << "eight slots and nothing else";
    EXPECT_NE(gameIG.images[10], gameIG.images[0]);
    EXPECT_EQ(gameIG.images[8], gameIG.images[9]);
    EXPECT_EQ(gameIG.images[8]->pixels.getSize(), sf::Vector2u(0, 0));
    // The log quotes the path as written in the bank and the name of the image concerned, even
    // though the file was tried once for both.
    for (const char* name : {"absent1", "absent2"})
        EXPECT_EQ(folder.LogCount("Chargement images", std::string("N'a pas pu charger le fichier rien.png pour l'image nommé ") + name), 1);

    // A scene shows them through the same picture: one texture for all eight.
    ASSERT_TRUE(LoadScene(game, 0, scene, window, gameIG));
    EXPECT_EQ(scene.images[7], scene.images[0]);

    // The next load reads the files again.
    decodes.clear();
    ASSERT_TRUE(LoadImages(game, gameIG, [&decodes](sf::Image& image, const std::string& path) {
        ++decodes[fs::path(path).filename().string()];
        return LoadPicture(image, path);
    }));
    EXPECT_EQ(decodes["grand.png"], 1);
}

TEST_F(Loading, WithoutTheDefaultPictureNothingLoads) {
    // This folder is created without the default picture and takes the place of the fixture's as
    // working folder.
    kit::ScopedFolder empty(false);
    // A marker: it is still there after the failed call, which shows that LoadImages leaves the
    // old pictures alone when it gives up.
    gameIG.images.push_back(kit::Picture(1, 1));
    EXPECT_FALSE(LoadImages(game, gameIG));
    EXPECT_EQ(gameIG.images.size(), 1u);
    EXPECT_EQ(empty.LogCount("Chargement", "N'a pas pu charger l'image par défaut"), 1);
    // Without a default picture in gameIG the scene is refused as well, before an object is
    // placed.
    EXPECT_FALSE(LoadScene(game, 0, scene, window, gameIG));
    EXPECT_TRUE(scene.objects.empty());
}

// The game player runs in a compiled game folder, which holds no "vide.png".
TEST_F(Loading, TheBuiltInDefaultPictureStandsInForAMissingFileWhenAllowed) {
    kit::ScopedFolder empty(false);
    AllowBuiltInEmptyPicture(true);
    // The results are stored and the switch is set back before anything is asserted. It outlives
    // this test, and a failing ASSERT returns at once, which would leave it on for the tests that
    // follow.
    const bool imagesLoaded = LoadImages(game, gameIG);
    const bool sceneLoaded = LoadScene(game, 0, scene, window, gameIG);
    AllowBuiltInEmptyPicture(false);
    ASSERT_TRUE(imagesLoaded);
    EXPECT_TRUE(sceneLoaded);
    const sf::Image& stand = gameIG.defaultImage->pixels;
    ASSERT_EQ(stand.getSize(), sf::Vector2u(32, 32));
    EXPECT_EQ(stand.getPixel(0, 0), sf::Color::Transparent);
    EXPECT_EQ(stand.getPixel(31, 31), sf::Color::Transparent);
    // The bank's paths are absolute, so its pictures still load from this folder.
    EXPECT_EQ(gameIG.images[0]->pixels.getPixel(0, 0), sf::Color::Red);
    EXPECT_FALSE(scene.objects.empty());
    EXPECT_EQ(empty.LogCount("Chargement", "N'a pas pu charger l'image par défaut"), 0);

    // Back to the editor's rule: the file or nothing.
    sf::Image image;
    EXPECT_FALSE(LoadEmptyPicture(image));
    EXPECT_EQ(image.getSize(), sf::Vector2u(0, 0));
}

TEST_F(Loading, SceneIndexThatNamesNoSceneChangesNothing) {
    ProgressRecorder progress;
    window.SetClearColour(sf::Color(1, 2, 3));
    // The game has one scene, so 1 is just past the end and -1 just before the start.
    for (int index : {1, -1}) {
        EXPECT_FALSE(LoadScene(game, index, scene, window, gameIG));
        EXPECT_EQ(progress.lines.back(), (std::pair<std::string, float>("La scène à charger n'existe pas", 100)));
    }
    EXPECT_EQ(window.ClearColour(), sf::Color(1, 2, 3));
    EXPECT_EQ(scene.data.backgroundRed, 125);
}

TEST_F(Loading, BackgroundColourIsStoredAsIsAndClearedWithItsLowBits) {
    // The window keeps the low eight bits of each channel: 300 - 256 is 44, and -1 gives 255. The
    // scene data keeps 300 and -1, while green stays at the default of 125.
    game.scenes[0].backgroundRed = 300;
    game.scenes[0].backgroundBlue = static_cast<unsigned>(-1);
    ASSERT_TRUE(LoadImages(game, gameIG));
    ASSERT_TRUE(LoadScene(game, 0, scene, window, gameIG));
    EXPECT_EQ(scene.data.backgroundRed, 300);
    EXPECT_EQ(scene.data.backgroundGreen, 125);
    EXPECT_EQ(scene.data.backgroundBlue, -1);
    EXPECT_EQ(window.ClearColour(), sf::Color(44, 125, 255, 255));
}

TEST_F(Loading, BuildsSpritesPlacesObjectsAndReportsWhatIsMissing) {
    ProgressRecorder progress;
    ASSERT_TRUE(LoadImages(game, gameIG));
    ASSERT_TRUE(LoadScene(game, 0, scene, window, gameIG));

    const Animation& animation = scene.objectModels[0].animations[0];
    ASSERT_EQ(animation.sprites.size(), 3u);
    ASSERT_EQ(animation.sprites[0].size(), 2u);   // "red;blue", in that order
    EXPECT_EQ(animation.sprites[0][0].image, gameIG.images[0]);
    EXPECT_EQ(animation.sprites[0][1].image, gameIG.images[1]);
    ASSERT_EQ(animation.sprites[1].size(), 1u);   // "" gives the default picture
    EXPECT_EQ(animation.sprites[1][0].image, gameIG.defaultImage);
    ASSERT_EQ(animation.sprites[2].size(), 2u);   // ";red" looks up an empty name first
    EXPECT_EQ(animation.sprites[2][0].image, gameIG.defaultImage);
    EXPECT_TRUE(animation.spritesLoaded[0] && animation.spritesLoaded[1] && animation.spritesLoaded[2]);

    ASSERT_EQ(scene.objects.size(), 3u);
    EXPECT_EQ(scene.objects[0].x, 10.7f);
    EXPECT_EQ(scene.objects[0].y, -3.9f);
    EXPECT_EQ(scene.objects[0].plane, 2);
    EXPECT_EQ(scene.objects[0].direction, 1);
    // The second placement is the missing Ghost, which takes no place in the list, so object 1
    // comes from the third placement.
    EXPECT_EQ(scene.objects[1].x, 1);
    EXPECT_EQ(scene.objects[2].animation, 0);   // animation 7 refused
    for (const Object& object : scene.objects) EXPECT_EQ(object.errorReport, &scene.data.errorReport);
    scene.objects[1].x = 99;
    EXPECT_EQ(scene.objects[2].x, 3);   // separate copies

    const ErrorReport& report = scene.data.errorReport;
    // Sprites are built before objects are placed, so the image message comes first. An entirely
    // empty slot is not reported, but the empty name in ";red" is.
    const std::vector<std::string> messages{
        "L'image \"\" pour l'objet nommé \"Ball\" n'a pas pu être trouvée.",
        "N'a pas pu trouver et positionner l'objet nommé Ghost ( N'existe pas dans la liste des objets de la scène",
        "L'animation n°7 pour l'objet nommé Ball n'a pas pu être trouvée ou est vide",
    };
    EXPECT_EQ(report.messages, messages);
    // The refused animation has the lower level 1: its object is still placed, with animation 0.
    EXPECT_EQ(report.levels, (std::vector<int>{2, 2, 1}));
    EXPECT_EQ(report.events, (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(report.images[0], "");
    EXPECT_EQ(report.objects[1], "Ghost");
    EXPECT_EQ(scene.events.size(), 1u);

    // Five placements advance by 20 percent each, and missing objects count too. The lines of
    // LoadImages come earlier, so the last seven are compared.
    const Progress expected{{"Chargement des images de l'objet : Ball", 100},
                            {"Positionnement de l'objet : Ball", 20},
                            {"Positionnement de l'objet : Ghost", 40},
                            {"Positionnement de l'objet : Ball", 60},
                            {"Positionnement de l'objet : Ghost", 80},
                            {"Positionnement de l'objet : Ball", 100},
                            {"Chargement de la scène terminé", 100}};
    EXPECT_EQ(Progress(progress.lines.end() - 7, progress.lines.end()), expected);
}

TEST_F(Loading, BankChangedSinceTheImagesWereReadCountsAsMissingAndGoesOn) {
    ASSERT_TRUE(LoadImages(game, gameIG));
    // The bank now has four names while gameIG holds three pictures, so "new" is found at index 3,
    // past the end of the images. That must count as missing without stopping the objects after
    // it.
    game.imageNames.push_back("new");
    game.imageFiles.push_back("new.png");
    game.scenes[0].objects.push_back(Model("Late", {"new"}));
    game.scenes[0].objects.push_back(Model("After", {"blue"}));
    game.scenes[0].positions.push_back(Placed("After", 0, 0));
    ASSERT_TRUE(LoadScene(game, 0, scene, window, gameIG));
    EXPECT_EQ(scene.objectModels[1].animations[0].sprites[0][0].image, gameIG.defaultImage);
    EXPECT_EQ(scene.objectModels[2].animations[0].sprites[0][0].image, gameIG.images[1]);
    EXPECT_EQ(scene.objects.back().name, "After");
    // Message 0 is Ball's empty name. Late follows at once, because the sprites of all models are
    // built before the first placement.
    EXPECT_EQ(scene.data.errorReport.messages[1], "L'image \"new\" pour l'objet nommé \"Late\" n'a pas pu être trouvée.");
}

TEST_F(Loading, GameWithoutImagesLoadsWithDefaultPictures) {
    game.imageNames.clear();
    game.imageFiles.clear();
    // An empty bank is no failure: the call needs just the default picture.
    ASSERT_TRUE(LoadImages(game, gameIG));
    EXPECT_TRUE(gameIG.images.empty());
    ASSERT_TRUE(LoadScene(game, 0, scene, window, gameIG));
    EXPECT_EQ(scene.objectModels[0].animations[0].sprites[0][0].image, gameIG.defaultImage);
    EXPECT_EQ(scene.data.errorReport.messages[0], "L'image \"red\" pour l'objet nommé \"Ball\" n'a pas pu être trouvée.");
}

}  // namespace
