#include "player/GamePlayer.h"

#include "model/Game.h"
#include "player/GameWindowTitle.h"
#include "player/WindowInput.h"
#include "runtime/GameIG.h"
#include "runtime/Loading.h"
#include "runtime/SceneFrame.h"
#include "runtime/SfmlSceneWindow.h"

#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>

#include <algorithm>
#include <cstdlib>

// Last: Xlib defines macros (None, Bool, Status) that other headers use as names.
#include <X11/Xlib.h>

namespace {

// X11 windows and GL textures have limits; a damaged project file may hold any size.
unsigned WindowSide(int side) { return static_cast<unsigned>(std::clamp(side, 1, 8192)); }

sf::String Utf8Title(const std::string& title) { return sf::String::fromUtf8(title.begin(), title.end()); }

// SFML ends the program when it cannot reach the X server; ask first.
bool DisplayReachable() {
    ::Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    XCloseDisplay(display);
    return true;
}

}  // namespace

GamePlayer::GamePlayer(const Game& game, const GameIG& images, std::vector<sf::Keyboard::Key> heldKeys)
    : m_game(&game), m_images(&images), m_heldKeys(std::move(heldKeys)) {}

GamePlayer::~GamePlayer() = default;

bool GamePlayer::Start(std::string& error) {
    if (m_game->scenes.empty()) {
        error = "Le jeu ne contient aucune scène à jouer.";
        return false;
    }
    if (!DisplayReachable()) {
        const char* name = std::getenv("DISPLAY");
        const std::string which = name != nullptr && *name != '\0'
                                      ? std::string("DISPLAY « ") + name + " »"
                                      : std::string("la variable DISPLAY n'est pas définie");
        error = "Aucun écran n'est accessible (" + which + ") : la fenêtre du jeu ne peut pas s'ouvrir.";
        return false;
    }
    const unsigned width = WindowSide(m_game->windowWidth);
    const unsigned height = WindowSide(m_game->windowHeight);
    m_window = std::make_unique<sf::RenderWindow>();
    m_window->create(sf::VideoMode(width, height), Utf8Title(GameWindowTitle(*m_game, 0)),
                    sf::Style::Titlebar | sf::Style::Close);
    if (!m_window->isOpen()) {
        error = "La fenêtre du jeu n'a pas pu être ouverte (" + std::to_string(width) + " × " +
                std::to_string(height) + ").";
        return false;
    }
    m_window->setFramerateLimit(60);
    m_sceneWindow = std::make_unique<SfmlSceneWindow>(*m_window);
    return LoadSceneAt(0);   // sets the view too
}

bool GamePlayer::LoadSceneAt(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_game->scenes.size() || !m_sceneWindow)
        return false;
    m_scene.Reset();   // stops the sounds and musics of the scene left
    m_firstFrame = true;
    // Time a sound took in the scene left must not shorten a frame of the new one.
    m_compensation = 0;
    const sf::Vector2u size = m_window->getSize();
    m_view.reset(sf::FloatRect(0, 0, static_cast<float>(size.x), static_cast<float>(size.y)));
    LoadScene(*m_game, index, m_scene, *m_sceneWindow, *m_images);
    m_window->setTitle(Utf8Title(GameWindowTitle(*m_game, static_cast<std::size_t>(index))));
    return true;
}

bool GamePlayer::PlayFrame() {
    if (!PollWindow())
        return false;
    const int result = DrawFrame();
    ShowFrame();
    return FollowFrameResult(result);
}

bool GamePlayer::PollWindow() {
    sf::Event event;
    while (m_window->pollEvent(event)) {
        if (event.type == sf::Event::Closed) {
            m_window->close();
            return false;
        }
        ApplyWindowEvent(event, m_input);
    }
    for (const sf::Keyboard::Key key : m_heldKeys)
        m_input.SetKey(key, true);
    return true;
}

int GamePlayer::DrawFrame() {
    m_window->setView(m_view);
    m_window->clear(m_sceneWindow->ClearColour());
    const FrameContext frame{m_input, m_view, *m_sceneWindow, *m_window, *m_game, m_frameTime, m_compensation,
                             m_firstFrame};
    return PlaySceneFrame(m_scene, frame);
}

void GamePlayer::ShowFrame() {
    m_window->display();
    // As the editor's canvas counts it: the first frame took no time.
    m_frameTime = m_framesShown == 0 ? 0 : m_clock.getElapsedTime().asSeconds();
    m_clock.restart();
    ++m_framesShown;
}

bool GamePlayer::FollowFrameResult(int result) {
    if (result == -2) {
        m_window->close();
        return false;
    }
    if (result >= 0)
        LoadSceneAt(result);
    return true;
}

sf::Image GamePlayer::DrawnFrame() const {
    sf::Texture texture;
    if (!texture.create(m_window->getSize().x, m_window->getSize().y))
        return {};
    texture.update(*m_window);
    return texture.copyToImage();
}
