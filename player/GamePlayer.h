#pragma once

#include "runtime/InputState.h"
#include "runtime/SceneIG.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <memory>
#include <string>
#include <vector>

class Game;
class GameIG;
class SfmlSceneWindow;

// Plays a loaded game in its own SFML window with the scene runtime's one frame function, the
// same as the scene editor's test mode: the window's events feed the input state, "Scene" loads
// another scene, "Quit" and the close box end the game. Escape is only a key.
class GamePlayer {
public:
    // `game` and `images` are not owned and must outlive the player; `images` holds the game's
    // pictures (LoadImages). `heldKeys` are held down at every frame (tests).
    GamePlayer(const Game& game, const GameIG& images, std::vector<sf::Keyboard::Key> heldKeys = {});
    ~GamePlayer();
    GamePlayer(const GamePlayer&) = delete;
    GamePlayer& operator=(const GamePlayer&) = delete;

    // Opens the window at the game's size, titled with the first scene's title, and loads the first
    // scene. False, with `error` in French, when the game has no scene, no X display can be reached
    // or the window cannot open.
    bool Start(std::string& error);

    // One whole frame: the window's events, the scene frame drawn, shown, then what the events asked
    // for. False once the game has ended ("Quit" or the close box); the window is then closed.
    bool PlayFrame();

    // The steps of PlayFrame, for a caller that looks at a frame before it is shown.
    // Window events into the input state; false when the close box was clicked.
    bool PollWindow();
    // The frame of the running scene drawn on the window cleared to the scene's colour; returns
    // what PlaySceneFrame returned.
    int DrawFrame();
    // Shows the drawn frame and measures the frame time.
    void ShowFrame();
    // Loads the scene a "Scene" action named; false for "Quit".
    bool FollowFrameResult(int result);
    // The frame drawn and not yet shown.
    sf::Image DrawnFrame() const;

    // Valid after a successful Start.
    sf::RenderWindow& Window() { return *m_window; }
    SceneIG& RunningScene() { return m_scene; }

private:
    // Loads scene `index` in place of the running one and titles the window with its title. False
    // when the index names no scene; the running scene is then left as it was.
    bool LoadSceneAt(int index);

    const Game* m_game;     // not owned; the caller's game outlives the player
    const GameIG* m_images; // not owned; same
    std::vector<sf::Keyboard::Key> m_heldKeys;
    // Made by Start: SFML's window reaches for the X server as soon as it is built.
    std::unique_ptr<sf::RenderWindow> m_window;
    std::unique_ptr<SfmlSceneWindow> m_sceneWindow;
    SceneIG m_scene;
    InputState m_input;
    sf::View m_view;
    sf::Clock m_clock;
    float m_frameTime = 0;   // seconds the last shown frame took
    float m_compensation = 0;
    bool m_firstFrame = true;
    unsigned long m_framesShown = 0;
};
