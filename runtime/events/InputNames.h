#pragma once

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

#include <string>
#include <vector>

// The key and mouse-button names of the event language ("a", "Num1", "Return", "Left"...), matched
// exactly and case-sensitively, and the SFML 2.5 keys and buttons they stand for ("Return" is
// Enter, "Back" is Backspace).

// sf::Keyboard::Unknown for a name outside the table, and for "Count", which names no key.
sf::Keyboard::Key KeyFromName(const std::string& name);
// Every name that stands for a key, for the editor to offer: the letters, the digits of the main
// keyboard and of the keypad, the function keys, then the named keys.
std::vector<std::string> KeyNames();
// False for a name outside the table.
bool ButtonFromName(const std::string& name, sf::Mouse::Button& button);
