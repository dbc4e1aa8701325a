/*
 * Translates the event language's key and button names into SFML values. One ordered list of keys
 * is built on first use; name lookup copies it into a hash map, while the list of offered names
 * walks it directly to keep its order. Buttons have a small table of their own, searched in
 * sequence.
 */
#include "runtime/events/InputNames.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using Key = sf::Keyboard;
using KeyList = std::vector<std::pair<std::string, sf::Keyboard::Key>>;

// Every name with its key, in the order the editor offers them.
KeyList BuildKeyList() {
    KeyList list;
    for (int i = 0; i < 26; ++i) {
        // Relies on SFML numbering the letter keys consecutively: i = 2 gives "c" with Key::C. The
        // digit and function key loops below rely on the same.
        list.emplace_back(std::string(1, static_cast<char>('a' + i)), static_cast<sf::Keyboard::Key>(Key::A + i));
    }
    for (int i = 0; i < 10; ++i) {
        list.emplace_back("Num" + std::to_string(i), static_cast<sf::Keyboard::Key>(Key::Num0 + i));
    }
    for (int i = 0; i < 10; ++i) {
        list.emplace_back("Numpad" + std::to_string(i), static_cast<sf::Keyboard::Key>(Key::Numpad0 + i));
    }
    for (int i = 0; i < 15; ++i) {
        // The name is one ahead of the offset: i = 0 gives "F1" and i = 14 gives "F15".
        list.emplace_back("F" + std::to_string(i + 1), static_cast<sf::Keyboard::Key>(Key::F1 + i));
    }
    const std::pair<const char*, sf::Keyboard::Key> named[] = {
        {"Escape", Key::Escape},     {"LControl", Key::LControl}, {"LShift", Key::LShift},
        {"LAlt", Key::LAlt},         {"RControl", Key::RControl}, {"RShift", Key::RShift},
        {"RAlt", Key::RAlt},         {"Space", Key::Space},       {"Return", Key::Enter},
        {"Back", Key::Backspace},    {"Tab", Key::Tab},           {"PageUp", Key::PageUp},
        {"PageDown", Key::PageDown}, {"End", Key::End},           {"Home", Key::Home},
        {"Insert", Key::Insert},     {"Delete", Key::Delete},     {"Add", Key::Add},
        {"Subtract", Key::Subtract}, {"Multiply", Key::Multiply}, {"Divide", Key::Divide},
        {"Left", Key::Left},         {"Right", Key::Right},       {"Up", Key::Up},
        {"Down", Key::Down},         {"Pause", Key::Pause},
        // The old key count: one past the last key, it names none and is never held down.
        {"Count", Key::Unknown},
    };
    for (const auto& [name, key] : named) list.emplace_back(name, key);
    return list;
}

const KeyList& Keys() {
    // Built once, on the first call, then shared by the lookup and the name list.
    static const KeyList kKeys = BuildKeyList();
    return kKeys;
}

}  // namespace

sf::Keyboard::Key KeyFromName(const std::string& name) {
    // Names must stay unique: of two equal names the map would keep only the first, though both
    // would still be offered.
    static const std::unordered_map<std::string, sf::Keyboard::Key> kKeys(Keys().begin(), Keys().end());
    const auto found = kKeys.find(name);
    return found == kKeys.end() ? sf::Keyboard::Unknown : found->second;
}

std::vector<std::string> KeyNames() {
    std::vector<std::string> names;
    for (const auto& [name, key] : Keys()) {
        // Drops "Count", so the editor does not offer it although KeyFromName accepts it.
        if (key != sf::Keyboard::Unknown) names.push_back(name);
    }
    return names;
}

bool ButtonFromName(const std::string& name, sf::Mouse::Button& button) {
    static const std::pair<const char*, sf::Mouse::Button> kButtons[] = {
        {"Left", sf::Mouse::Left},         {"Right", sf::Mouse::Right},       {"Middle", sf::Mouse::Middle},
        {"XButton1", sf::Mouse::XButton1}, {"XButton2", sf::Mouse::XButton2},
    };
    for (const auto& [text, value] : kButtons) {
        // Compares the characters, not the pointers, because one side is a std::string. On no
        // match `button` keeps the caller's value.
        if (name == text) {
            button = value;
            return true;
        }
    }
    return false;
}
