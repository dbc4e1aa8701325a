/*
 * Checks the two ways a user reaches the player: the command line, read into PlayerOptions, and
 * the window's events, applied to InputState. The option tests run tables of arguments through
 * ParsePlayerOptions, one for accepted lines and one for refused lines with their exact messages.
 * The window test feeds hand-made SFML events to a single InputState and reads it back between
 * steps.
 */
#include "player/PlayerOptions.h"
#include "player/WindowInput.h"
#include "runtime/InputState.h"

#include <SFML/Window/Event.hpp>
#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

TEST(PlayerOptions, ReadsTheTestOptions) {
    struct Case {
        Args args;
        bool help;
        int frames;
        std::string screenshot;
        std::vector<sf::Keyboard::Key> keys;
    };
    const Case cases[] = {
        {{}, false, 0, "", {}},   // what a player types: nothing
        {{"--help"}, true, 0, "", {}},
        {{"-h"}, true, 0, "", {}},
        {{"--frames", "30", "--screenshot", "a.png"}, false, 30, "a.png", {}},
        {{"--hold-key", "Right", "--hold-key", "Space"}, false, 0, "", {sf::Keyboard::Right, sf::Keyboard::Space}},
        {{"--hold-key", "Escape", "--frames", "100000"}, false, 100000, "", {sf::Keyboard::Escape}},
    };
    for (const Case& c : cases) {
        // Fresh options for each case, so a field the arguments do not mention must still hold its
        // default, such as 0 frames.
        PlayerOptions options;
        std::string error;
        ASSERT_TRUE(ParsePlayerOptions(c.args, options, error)) << error;
        EXPECT_EQ(options.help, c.help);
        EXPECT_EQ(options.frames, c.frames);
        EXPECT_EQ(options.screenshot, c.screenshot);
        // Compares whole lists, so a repeated --hold-key must add to the keys in the order given:
        // Right, then Space.
        EXPECT_EQ(options.heldKeys, c.keys);
        EXPECT_TRUE(error.empty());
    }
}

TEST(PlayerOptions, RefusesWithAFrenchMessageAndKeepsTheOptions) {
    struct Case {
        Args args;
        std::string error;
    };
    // 0 and 100001 lie just outside the accepted range, "12x" starts with a valid number, and the
    // twenty-digit value does not fit in 64 bits. Each message must repeat the argument as it was
    // typed.
    const Case cases[] = {
        {{"gam.eov"}, "Option inconnue : gam.eov (Start --help donne la liste des options)."},
        {{"--frames"}, "L'option --frames attend une valeur."},
        {{"--frames", "0"}, "Nombre d'images invalide pour --frames : 0 (de 1 à 100000)."},
        {{"--frames", "100001"}, "Nombre d'images invalide pour --frames : 100001 (de 1 à 100000)."},
        {{"--frames", "12x"}, "Nombre d'images invalide pour --frames : 12x (de 1 à 100000)."},
        {{"--frames", "-3"}, "Nombre d'images invalide pour --frames : -3 (de 1 à 100000)."},
        {{"--frames", "99999999999999999999"},
         "Nombre d'images invalide pour --frames : 99999999999999999999 (de 1 à 100000)."},
        {{"--screenshot", ""}, "L'option --screenshot attend un nom de fichier."},
        {{"--hold-key", "right"}, "Touche inconnue pour --hold-key : right."},   // names are case-sensitive
        {{"--hold-key", "Count"}, "Touche inconnue pour --hold-key : Count."},
        {{"--frames", "5", "--hold-key"}, "L'option --hold-key attend une valeur."},
    };
    for (const Case& c : cases) {
        PlayerOptions options;
        // 7 is neither the default nor a value in the table, so a change would show. The last case
        // matters most: its "--frames 5" is valid, but the error after it must leave 7 in place.
        options.frames = 7;
        std::string error;
        EXPECT_FALSE(ParsePlayerOptions(c.args, options, error)) << c.error;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(options.frames, 7) << c.error;
    }
}

TEST(PlayerOptions, HelpSaysHowToStartAndMarksTheTestOptions) {
    const std::string help = PlayerHelpText();
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the text begins with the usage line.
    EXPECT_EQ(help.rfind("Utilisation : ./Start\n", 0), 0u);
    EXPECT_NE(help.find("Options réservées aux essais automatiques"), std::string::npos);
    for (const char* option : {"--frames", "--screenshot", "--hold-key", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

// An sf::Event keeps its data in a union, so the member filled in must be the one that goes with
// the type: key here, mouseButton in Button below.
sf::Event Key(sf::Event::EventType type, sf::Keyboard::Key code) {
    sf::Event event{};
    event.type = type;
    event.key.code = code;
    return event;
}

sf::Event Button(sf::Event::EventType type, sf::Mouse::Button button, int x, int y) {
    sf::Event event{};
    event.type = type;
    event.mouseButton.button = button;
    event.mouseButton.x = x;
    event.mouseButton.y = y;
    return event;
}

// The same state goes through all the steps, so their order counts: Escape, pressed at the start,
// stays down until the focus is lost at the end.
TEST(WindowInput, KeysButtonsAndMouseFollowTheWindowEvents) {
    InputState input;
    ApplyWindowEvent(Key(sf::Event::KeyPressed, sf::Keyboard::Right), input);
    ApplyWindowEvent(Key(sf::Event::KeyPressed, sf::Keyboard::Escape), input);
    EXPECT_TRUE(input.IsKeyDown(sf::Keyboard::Right));
    EXPECT_TRUE(input.IsKeyDown(sf::Keyboard::Escape));
    ApplyWindowEvent(Key(sf::Event::KeyReleased, sf::Keyboard::Right), input);
    EXPECT_FALSE(input.IsKeyDown(sf::Keyboard::Right));
    // SFML gives Unknown the value -1, which must not serve as an index into key states. No check
    // follows: the call just has to return normally.
    ApplyWindowEvent(Key(sf::Event::KeyPressed, sf::Keyboard::Unknown), input);   // a key SFML does not name

    ApplyWindowEvent(Button(sf::Event::MouseButtonPressed, sf::Mouse::Left, 12, 34), input);
    EXPECT_TRUE(input.IsButtonDown(sf::Mouse::Left));
    EXPECT_EQ(input.mouseX, 12);
    EXPECT_EQ(input.mouseY, 34);
    sf::Event moved{};
    moved.type = sf::Event::MouseMoved;
    moved.mouseMove.x = 50;
    moved.mouseMove.y = 60;
    ApplyWindowEvent(moved, input);
    EXPECT_EQ(input.mouseX, 50);
    EXPECT_EQ(input.mouseY, 60);
    // The release comes at (51, 61), not at the last move's (50, 60), which shows that button
    // events update the mouse position too.
    ApplyWindowEvent(Button(sf::Event::MouseButtonReleased, sf::Mouse::Left, 51, 61), input);
    EXPECT_FALSE(input.IsButtonDown(sf::Mouse::Left));
    EXPECT_EQ(input.mouseX, 51);

    // Their release goes to another window.
    ApplyWindowEvent(Button(sf::Event::MouseButtonPressed, sf::Mouse::Right, 0, 0), input);
    sf::Event lost{};
    lost.type = sf::Event::LostFocus;
    ApplyWindowEvent(lost, input);
    EXPECT_FALSE(input.IsKeyDown(sf::Keyboard::Escape));
    EXPECT_FALSE(input.IsButtonDown(sf::Mouse::Right));
}

}  // namespace
