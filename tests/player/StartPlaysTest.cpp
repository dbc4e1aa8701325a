// "Start" plays compiled folders in its window under Xvfb: the held key reaches the events through
// the input state, "Scene" and "Quit" act, the close box ends the game, Escape is only a key.
#include "CompiledFolder.h"

#include "player/RunStart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// Last: Xlib defines macros (None, Bool, Status) that other headers use as names.
#include <X11/Xlib.h>

namespace {

using playertest::CompiledFolder;
using playertest::OneEvent;

#define REQUIRE_DISPLAY()                                                        \
    do {                                                                         \
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";  \
    } while (0)

// The player's window as the X server sees it.
class XWindows {
public:
    XWindows() : m_display(XOpenDisplay(nullptr), &XCloseDisplay) { XSetErrorHandler(&IgnoreError); }

    // The top-level window whose UTF-8 title is `title`, or 0.
    Window Named(const std::string& title) {
        if (!m_display) return 0;
        return Search(DefaultRootWindow(m_display.get()), title);
    }
    sf::Vector2u Size(Window window) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(m_display.get(), window, &attributes);
        return {static_cast<unsigned>(attributes.width), static_cast<unsigned>(attributes.height)};
    }
    // What a window manager sends when the user clicks the close box.
    void Close(Window window) {
        Display* display = m_display.get();
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
    }

    // Asks again about every second until the program ends: on a loaded machine a request sent
    // while the window is still being set up can go unheard.
    void KeepClosing(Window window) {
        if (m_closeCalls++ % 20 == 0) Close(window);
    }

private:
    // Other programs' windows come and go while the tree is walked: a window gone in between is
    // no failure of the test (Xlib's own handler would end the test program).
    static int IgnoreError(Display*, XErrorEvent*) { return 0; }

    int m_closeCalls = 0;
    std::string Title(Window window) {
        Display* display = m_display.get();
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::string title;
        if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False,
                               XInternAtom(display, "UTF8_STRING", False), &type, &format, &count, &after,
                               &data) == Success &&
            data != nullptr) {
            title.assign(reinterpret_cast<char*>(data), count);
            XFree(data);
        }
        return title;
    }
    Window Search(Window window, const std::string& title) {
        if (Title(window) == title) return window;
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(m_display.get(), window, &root, &parent, &children, &count)) return 0;
        Window found = 0;
        for (unsigned i = 0; i < count && found == 0; ++i) found = Search(children[i], title);
        if (children != nullptr) XFree(children);
        return found;
    }

    std::unique_ptr<Display, int (*)(Display*)> m_display;
};

// The game of the tests: the block, 16 px of red, at (40, 100) in a 640 x 240 window.
Game OneSceneGame(Scene scene) {
    Game game = playertest::BlockGame();
    game.windowWidth = 640;
    game.scenes.push_back(std::move(scene));
    return game;
}

// Writes `game` and its block's picture into the folder.
void WriteBlockGame(CompiledFolder& folder, const Game& game) {
    folder.WriteGame(game);
    folder.WritePicture("bloc.png", 16, sf::Color::Red);
}

TEST(StartPlays, TheHeldKeyReachesTheEventsAndMovesTheObject) {
    REQUIRE_DISPLAY();
    struct Case {
        std::vector<std::string> keys;
        bool moves;
    };
    const Case cases[] = {
        {{"--hold-key", "Right"}, true},
        {{}, false},
        {{"--hold-key", "Left"}, false},   // the event asks for Right only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.empty() ? "no key" : c.keys[1]);
        CompiledFolder folder;
        Scene scene = playertest::BlockScene("Bloc", 40, 100);
        scene.events[0].actionParameters[0] = {"Bloc", "120", "0", "0"};
        WriteBlockGame(folder, OneSceneGame(scene));
        std::vector<std::string> args{"--frames", "30", "--screenshot", folder.Path("shot.png")};
        args.insert(args.end(), c.keys.begin(), c.keys.end());
        const ProgramRun run = folder.Run(args);
        ASSERT_TRUE(run.exited) << run.err;
        ASSERT_EQ(run.exitCode, kStartDone) << run.err;
        sf::Image shot;
        ASSERT_TRUE(shot.loadFromFile(folder.Path("shot.png")));
        EXPECT_EQ(shot.getSize(), sf::Vector2u(640, 240));
        EXPECT_EQ(shot.getPixel(5, 5), sf::Color(125, 125, 125));   // the scene's background
        const int left = playertest::LeftmostColumn(shot, sf::Color::Red);
        if (c.moves) {
            EXPECT_GT(left, 45);
        } else {
            EXPECT_EQ(left, 40);
        }
        EXPECT_NE(ReadWholeFile(folder.Path("log.txt")).find("Start : Fin du jeu"), std::string::npos);
    }
}

TEST(StartPlays, TheWindowTakesTheGameSizeAndFirstTitleAndItsCloseBoxEndsTheGame) {
    REQUIRE_DISPLAY();
    CompiledFolder folder;
    WriteBlockGame(folder, OneSceneGame(playertest::BlockScene("Mon jeu à moi", 40, 100)));
    XWindows windows;
    sf::Vector2u size;
    bool closed = false;
    ProgramSettings settings;
    settings.seconds = 15;
    settings.whileRunning = [&](pid_t) {
        const Window window = windows.Named("Mon jeu à moi");
        if (window == 0) return false;
        size = windows.Size(window);
        windows.KeepClosing(window);
        closed = true;
        return false;
    };
    const ProgramRun run = folder.Run({}, settings);
    EXPECT_TRUE(closed);
    ASSERT_TRUE(run.exited) << run.err;
    EXPECT_EQ(run.exitCode, kStartDone) << run.err;
    EXPECT_EQ(size, sf::Vector2u(640, 240));
}

// A scene without a title names the window after the game, and a game without a name "Orvella".
TEST(StartPlays, AnUntitledSceneStillNamesTheWindow) {
    REQUIRE_DISPLAY();
    struct Case {
        const char* gameName;
        const char* expected;
    };
    const Case cases[] = {{"Mon jeu sans titre", "Mon jeu sans titre"}, {"", "Orvella"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        CompiledFolder folder;
        Game game = OneSceneGame(playertest::BlockScene("", 40, 100));
        game.name = c.gameName;
        WriteBlockGame(folder, game);
        XWindows windows;
        bool named = false;
        ProgramSettings settings;
        settings.seconds = 15;
        settings.whileRunning = [&](pid_t) {
            const Window window = windows.Named(c.expected);
            if (window == 0) return false;
            named = true;
            windows.KeepClosing(window);
            return false;
        };
        const ProgramRun run = folder.Run({"--frames", "10000"}, settings);
        EXPECT_TRUE(named);
        ASSERT_TRUE(run.exited) << run.err;
        EXPECT_EQ(run.exitCode, kStartDone) << run.err;
    }
}

TEST(StartPlays, SceneLoadsTheNamedSceneWithItsTitleAndQuitEndsTheGame) {
    REQUIRE_DISPLAY();
    CompiledFolder folder;
    Scene first = playertest::BlockScene("Un", 40, 100, "");
    first.events.push_back(OneEvent("Toujours", {}, "Scene", {"Deux"}));
    Scene second = playertest::BlockScene("Deux", 40, 100, "");
    second.windowTitle = "Deuxième scène";
    second.backgroundRed = 20;
    second.backgroundGreen = 180;
    second.backgroundBlue = 40;
    Game game = OneSceneGame(first);
    game.scenes.push_back(second);
    WriteBlockGame(folder, game);

    XWindows windows;
    bool retitled = false;
    ProgramSettings settings;
    settings.seconds = 15;
    settings.whileRunning = [&](pid_t) {
        const Window window = windows.Named("Deuxième scène");
        if (window == 0) return false;
        retitled = true;
        windows.KeepClosing(window);
        return false;
    };
    const ProgramRun run = folder.Run({"--frames", "10000"}, settings);
    EXPECT_TRUE(retitled);
    ASSERT_TRUE(run.exited) << run.err;
    EXPECT_EQ(run.exitCode, kStartDone);

    // The second scene's colour, a few frames after the change.
    const ProgramRun shot = folder.Run({"--frames", "5", "--screenshot", folder.Path("deux.png")});
    ASSERT_EQ(shot.exitCode, kStartDone) << shot.err;
    sf::Image image;
    ASSERT_TRUE(image.loadFromFile(folder.Path("deux.png")));
    EXPECT_EQ(image.getPixel(5, 5), sf::Color(20, 180, 40));

    // "Quit" ends the game at once, long before the frames asked for; its frame is the last one.
    Scene quits = playertest::BlockScene("Fin", 40, 100, "");
    quits.events.push_back(OneEvent("Toujours", {}, "Quit", {}));
    folder.WriteGame(OneSceneGame(quits));
    const ProgramRun quit = folder.Run({"--frames", "100000", "--screenshot", folder.Path("fin.png")});
    ASSERT_TRUE(quit.finished);
    ASSERT_TRUE(quit.exited) << quit.err;
    EXPECT_EQ(quit.exitCode, kStartDone) << quit.err;
    EXPECT_TRUE(image.loadFromFile(folder.Path("fin.png")));
}

// A compiled game folder holds none of the editor's files, its font included.
TEST(StartPlays, TextsOfTheEventsAreWritten) {
    REQUIRE_DISPLAY();
    CompiledFolder folder;
    Scene scene = playertest::BlockScene("Texte", 400, 100, "");
    scene.events.push_back(OneEvent("Toujours", {}, "EcrireTexte", {"Bonjour", "10", "20", "255;255;255", "30"}));
    WriteBlockGame(folder, OneSceneGame(scene));
    const ProgramRun run = folder.Run({"--frames", "3", "--screenshot", folder.Path("texte.png")});
    ASSERT_EQ(run.exitCode, kStartDone) << run.err;
    sf::Image shot;
    ASSERT_TRUE(shot.loadFromFile(folder.Path("texte.png")));
    int white = 0;
    for (unsigned x = 0; x < 300; ++x)
        for (unsigned y = 0; y < 100; ++y)
            white += shot.getPixel(x, y) == sf::Color::White;
    EXPECT_GT(white, 20) << "no text drawn";
    const std::string log = ReadWholeFile(folder.Path("log.txt"));
    EXPECT_EQ(log.find("N'a pas pu charger la police"), std::string::npos);
    EXPECT_EQ(log.find("Failed to load font"), std::string::npos) << "a font tried and missing is no error";
}

TEST(StartPlays, EscapeIsOnlyAKey) {
    REQUIRE_DISPLAY();
    CompiledFolder folder;
    WriteBlockGame(folder, OneSceneGame(playertest::BlockScene("Echap", 40, 100)));
    XWindows windows;
    int callsSinceShown = 0;
    bool closed = false;
    ProgramSettings settings;
    settings.seconds = 15;
    settings.whileRunning = [&](pid_t) {
        const Window window = windows.Named("Echap");
        if (window == 0) return false;
        if (++callsSinceShown < 20) return false;   // about one second of play with Escape held
        windows.KeepClosing(window);
        closed = true;
        return false;
    };
    const ProgramRun run = folder.Run({"--hold-key", "Escape"}, settings);
    EXPECT_TRUE(closed) << "the game ended by itself";
    ASSERT_TRUE(run.exited) << run.err;
    EXPECT_EQ(run.exitCode, kStartDone);
}

}  // namespace
