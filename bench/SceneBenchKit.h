#pragma once
// What the benchmarks of a playing scene share: timing, pumping wx, and the game of balls that the
// scene editor's test frame and the player's frame both run.

#include "model/Game.h"

#include <SFML/Graphics/Image.hpp>
#include <unistd.h>
#include <wx/app.h>
#include <wx/utils.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

namespace scenebench {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

inline void Pump(int rounds = 20) {
    for (int i = 0; i < rounds; ++i) {
        wxYield();
        wxTheApp->ProcessIdle();
    }
}

// A picture file of one colour in the temp folder, named after the process.
inline std::string PictureFile(const char* name, unsigned side, sf::Color colour) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("orvella-bench-" + std::to_string(getpid()) + name + ".png");
    sf::Image image;
    image.create(side, side, colour);
    image.saveToFile(path.string());
    return path.string();
}

inline Object Model(const std::string& name, const std::string& imageName) {
    Object object;
    object.name = name;
    Animation animation(0);
    animation.loop.push_back(true);
    animation.frameTimes.push_back(1);
    animation.imageNames.push_back(imageName + ";");
    object.animations.push_back(animation);
    return object;
}

inline Position Placed(const std::string& name, float x, float y, int plane) {
    Position position;
    position.objectName = name;
    position.x = x;
    position.y = y;
    position.plane = plane;
    return position;
}

// Ten objects of one 32 px picture placed `placements` times on random planes within 800 x 600,
// and `events` events "Toujours" -> "AddForceXY" over them.
inline Game BallsGame(int events, int placements = 1000) {
    Game game;
    game.imageFiles = {PictureFile("balle", 32, sf::Color(40, 200, 40))};
    game.imageNames = {"balle"};
    Scene scene;
    for (int m = 0; m < 10; ++m) scene.objects.push_back(Model("balle" + std::to_string(m), "balle"));
    std::mt19937 rng(11);
    for (int i = 0; i < placements; ++i) {
        // One draw per statement: the order of a call's arguments is not fixed.
        const float x = static_cast<float>(rng() % 760);
        const float y = static_cast<float>(rng() % 560);
        const int plane = static_cast<int>(rng() % 10);
        scene.positions.push_back(Placed("balle" + std::to_string(i % 10), x, y, plane));
    }
    for (int e = 0; e < events; ++e) {
        Event event;
        event.conditionCodes = {"Toujours"};
        event.conditionLocal = {false};
        event.conditionInverse = {false};
        event.conditionParameters = {{}};
        event.actionCodes = {"AddForceXY"};
        event.actionLocal = {false};
        event.actionParameters = {{"balle" + std::to_string(e % 10), "0.01", "-0.01", "0"}};
        scene.events.push_back(event);
    }
    game.scenes = {scene};
    return game;
}

}  // namespace scenebench
