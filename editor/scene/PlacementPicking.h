#pragma once

// What the edit mode shows of a live object and how the mouse finds it: the box of its current
// picture, or a placeholder square when it has none to show (a direction or animation it lacks, an
// image past the frames, a picture that did not load), so it can still be seen, pointed at,
// edited and deleted.

#include <SFML/Graphics/Rect.hpp>

#include <cstddef>
#include <vector>

class Object;
class Sprite;

// Side of the placeholder square, in scene units.
constexpr float kPlaceholderSide = 32;

// The sprite the edit mode draws for the object, or null when it has no picture of non-zero size.
const Sprite* EditModeSprite(const Object& object);
// Left, top, width and height of what the edit mode shows at the object's x and y.
sf::FloatRect EditModeBox(const Object& object);
// Strictly inside on all four sides: a mouse on an edge is not over the box.
bool IsUnderMouse(const sf::FloatRect& box, float mouseX, float mouseY);
// Indices of the objects under the mouse, in list order.
std::vector<int> ObjectsUnderMouse(const std::vector<Object>& objects, float mouseX, float mouseY);
// Position in `areas` of the smallest area. The running choice starts at the second entry and a
// later one replaces it only when strictly smaller, so among equal smallest areas the second entry
// wins when it is one of them, else the first of them. 0 for one entry; `areas` is not empty.
std::size_t SmallestArea(const std::vector<float>& areas);
