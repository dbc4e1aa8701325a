#pragma once

// Maps the toolkit's key codes to the keys the running scene tests (its input comes from wx
// events only: SFML's own key queries read the X server, not our window).

#include <SFML/Window/Keyboard.hpp>

// sf::Keyboard::Unknown for a key the running scene has no name for.
sf::Keyboard::Key KeyFromWx(int wxKeyCode);

// True for a key that may be one of the main frame's menu shortcuts (a function key, or any key
// with Ctrl, Alt or Meta held): the canvas passes those on even while it has the focus.
bool IsShortcutKey(int wxKeyCode, int wxModifiers);
