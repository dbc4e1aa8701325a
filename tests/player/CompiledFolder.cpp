/*
 * Builds on disk the folder of a compiled game and fills it with small test games. The constructor
 * puts "Start" and the phrase setting there, WriteGame and WritePicture add the game and its
 * images, and Run launches the copied program as a child process. BlockGame gives a game without
 * scenes, so the caller adds the result of BlockScene before writing it.
 */
#include "CompiledFolder.h"

#include "gamedata/DataPassPhrase.h"
#include "gamedata/LegacyCipher.h"
#include "model/OpenSaveGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace playertest {

namespace fs = std::filesystem;

CompiledFolder::CompiledFolder() {
    EXPECT_FALSE(m_folder.Path().empty());
    std::error_code error;
    fs::copy_file(ORVELLA_START_PROGRAM, Path("Start"), error);
    EXPECT_FALSE(error) << error.message();
    EXPECT_TRUE(WriteDataPassPhrase(m_folder.Path(), kPhrase));
}

std::string CompiledFolder::Path(const std::string& name) const { return name.empty() ? m_folder.Path() : m_folder / name; }

void CompiledFolder::WriteGame(const Game& game, const std::string& phrase) {
    const std::string plain = Path("compil.jov");
    OpenSaveGame writer(plain, game);
    ASSERT_TRUE(writer.SaveToFile());
    std::string error;
    ASSERT_TRUE(EncodeGameFile(plain, Path("gam.eov"), phrase, error)) << error;
    // The plain project only feeds the encoding; once it is removed, the folder holds the game in
    // its encrypted form alone.
    fs::remove(plain);
}

void CompiledFolder::WritePicture(const std::string& name, unsigned side, sf::Color colour) {
    sf::Image image;
    image.create(side, side, colour);
    ASSERT_TRUE(image.saveToFile(Path(name)));
}

ProgramRun CompiledFolder::Run(const std::vector<std::string>& args, ProgramSettings settings) const {
    // "." is the default of ProgramSettings, so it counts as not set: a test cannot ask for the
    // current folder this way, while another value is kept.
    if (settings.workingFolder == ".")
        settings.workingFolder = "/tmp";
    return RunProgram(Path("Start"), args, settings);
}

Event OneEvent(const std::string& condition, std::vector<std::string> conditionParameters,
               const std::string& action, std::vector<std::string> actionParameters) {
    Event event;
    // The condition lists run in parallel, and so do the action lists: entry 0 of each describes
    // the same condition or action, so each needs its push.
    event.conditionCodes.push_back(condition);
    event.conditionParameters.push_back(std::move(conditionParameters));
    event.conditionLocal.push_back(true);
    event.conditionInverse.push_back(false);
    event.actionCodes.push_back(action);
    event.actionParameters.push_back(std::move(actionParameters));
    event.actionLocal.push_back(false);   // every object of the name, none being picked
    return event;
}

Scene BlockScene(const std::string& title, float x, float y, const std::string& key) {
    Scene scene;
    scene.name = title;
    scene.windowTitle = title;
    Object block;
    block.name = "Bloc";
    Animation animation(0);
    animation.loop.push_back(true);
    animation.frameTimes.push_back(1);
    animation.imageNames.push_back("bloc;");
    block.animations.push_back(animation);
    scene.objects.push_back(block);
    Position placed;
    placed.objectName = "Bloc";
    placed.x = x;
    placed.y = y;
    scene.positions.push_back(placed);
    if (!key.empty())
        scene.events.push_back(OneEvent("KeyPressed", {key}, "AddForceXY", {"Bloc", "300", "0", "0"}));
    return scene;
}

Game BlockGame() {
    Game game;
    game.name = "Essai";
    game.windowWidth = 320;
    game.windowHeight = 240;
    game.imageNames.push_back("bloc");
    game.imageFiles.push_back("bloc.png");
    return game;
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    EXPECT_TRUE(out.good()) << path;
}

// Goes column by column from the left, so the first exact match, alpha included, has the smallest
// x: a block drawn at x = 40 gives 40. An empty image gives -1.
int LeftmostColumn(const sf::Image& image, sf::Color colour) {
    for (unsigned x = 0; x < image.getSize().x; ++x)
        for (unsigned y = 0; y < image.getSize().y; ++y)
            if (image.getPixel(x, y) == colour)
                return static_cast<int>(x);
    return -1;
}

}  // namespace playertest
