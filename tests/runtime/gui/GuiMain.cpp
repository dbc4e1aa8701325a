#include <SFML/Window/Context.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// The drawing tests need an X display for GL; each test skips itself without one, so listing and
// running the program never needs the display to exist.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // SFML closes its display connection with its last GL resource, and an X server with no
    // client left resets, refusing connections meanwhile: hold one context for the whole run.
    std::unique_ptr<sf::Context> keepDisplay;
    if (!GTEST_FLAG_GET(list_tests) && std::getenv("DISPLAY") != nullptr) keepDisplay = std::make_unique<sf::Context>();
    return RUN_ALL_TESTS();
}
