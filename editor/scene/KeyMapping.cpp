/*
 * Translates wxWidgets key codes into SFML keys and decides which keys may serve as menu
 * shortcuts. Letters, digits, keypad digits and function keys are converted by their offset within
 * a range, the rest through a switch. Both functions depend only on their arguments. The ranges
 * rely on SFML numbering these keys consecutively, as wxWidgets does.
 */
#include "editor/scene/KeyMapping.h"

#include <wx/defs.h>

sf::Keyboard::Key KeyFromWx(int code) {
    using K = sf::Keyboard;
    // 'C' is 2 past 'A', so it becomes K::A + 2, which is K::C. Lower-case codes give the same
    // keys below.
    if (code >= 'A' && code <= 'Z')
        return static_cast<K::Key>(K::A + (code - 'A'));
    if (code >= 'a' && code <= 'z')
        return static_cast<K::Key>(K::A + (code - 'a'));
    if (code >= '0' && code <= '9')
        return static_cast<K::Key>(K::Num0 + (code - '0'));
    if (code >= WXK_NUMPAD0 && code <= WXK_NUMPAD9)
        return static_cast<K::Key>(K::Numpad0 + (code - WXK_NUMPAD0));
    // SFML names function keys only up to F15; F16 and above fall through to Unknown.
    if (code >= WXK_F1 && code <= WXK_F15)
        return static_cast<K::Key>(K::F1 + (code - WXK_F1));
    switch (code) {
    case WXK_ESCAPE: return K::Escape;
    case WXK_SPACE: return K::Space;
    case WXK_RETURN: case WXK_NUMPAD_ENTER: return K::Enter;
    case WXK_BACK: return K::Backspace;
    case WXK_TAB: return K::Tab;
    case WXK_LEFT: case WXK_NUMPAD_LEFT: return K::Left;
    case WXK_RIGHT: case WXK_NUMPAD_RIGHT: return K::Right;
    case WXK_UP: case WXK_NUMPAD_UP: return K::Up;
    case WXK_DOWN: case WXK_NUMPAD_DOWN: return K::Down;
    // The wx code does not tell left from right, so either Shift, Ctrl or Alt key is reported as
    // the left one.
    case WXK_SHIFT: return K::LShift;
    case WXK_CONTROL: return K::LControl;
    case WXK_ALT: return K::LAlt;
    case WXK_INSERT: case WXK_NUMPAD_INSERT: return K::Insert;
    case WXK_DELETE: case WXK_NUMPAD_DELETE: return K::Delete;
    case WXK_HOME: case WXK_NUMPAD_HOME: return K::Home;
    case WXK_END: case WXK_NUMPAD_END: return K::End;
    case WXK_PAGEUP: case WXK_NUMPAD_PAGEUP: return K::PageUp;
    case WXK_PAGEDOWN: case WXK_NUMPAD_PAGEDOWN: return K::PageDown;
    case WXK_PAUSE: return K::Pause;
    case WXK_MENU: return K::Menu;
    // Main-row and keypad signs share one SFML key, so the running scene cannot tell them apart.
    case WXK_ADD: case WXK_NUMPAD_ADD: case '+': return K::Add;
    case WXK_SUBTRACT: case WXK_NUMPAD_SUBTRACT: case '-': return K::Subtract;
    case WXK_MULTIPLY: case WXK_NUMPAD_MULTIPLY: case '*': return K::Multiply;
    case WXK_DIVIDE: case WXK_NUMPAD_DIVIDE: case '/': return K::Divide;
    case ',': return K::Comma;
    case '.': return K::Period;
    case ';': return K::Semicolon;
    case '\'': return K::Quote;
    case '[': return K::LBracket;
    case ']': return K::RBracket;
    case '\\': return K::Backslash;
    case '=': return K::Equal;
    case '`': return K::Tilde;
    default: return K::Unknown;
    }
}

bool IsShortcutKey(int code, int modifiers) {
    if (modifiers & (wxMOD_CONTROL | wxMOD_ALT | wxMOD_META))
        return true;
    // Runs to F24, beyond what KeyFromWx can name, because menus may still use those keys.
    return code >= WXK_F1 && code <= WXK_F24;
}
