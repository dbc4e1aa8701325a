/*
 * Works out which objects of a scene lie under a mouse position. EditModeSprite decides whether an
 * object has a picture to show, EditModeBox builds the rectangle from that answer, and
 * ObjectsUnderMouse tests each rectangle in turn. SmallestArea stands apart: it ranks areas that
 * its caller has computed.
 */
#include "editor/scene/PlacementPicking.h"

#include "model/Object.h"
#include "runtime/ObjectRuntime.h"

const Sprite* EditModeSprite(const Object& object) {
    const Sprite* sprite = CurrentSprite(object);
    // The image test comes before GetSize, so only a sprite with an image is measured.
    if (sprite == nullptr || !sprite->image)
        return nullptr;
    const sf::Vector2f size = sprite->GetSize();
    return size.x > 0 && size.y > 0 ? sprite : nullptr;
}

sf::FloatRect EditModeBox(const Object& object) {
    if (const Sprite* sprite = EditModeSprite(object)) {
        const sf::Vector2f size = sprite->GetSize();
        return sf::FloatRect(object.x, object.y, size.x, size.y);
    }
    return sf::FloatRect(object.x, object.y, kPlaceholderSide, kPlaceholderSide);
}

bool IsUnderMouse(const sf::FloatRect& box, float mouseX, float mouseY) {
    // A placeholder at x 10 spans 10 to 42: 10.5 hits, 10 and 42 miss.
    return box.left < mouseX && mouseX < box.left + box.width && box.top < mouseY && mouseY < box.top + box.height;
}

std::vector<int> ObjectsUnderMouse(const std::vector<Object>& objects, float mouseX, float mouseY) {
    std::vector<int> found;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (IsUnderMouse(EditModeBox(objects[i]), mouseX, mouseY))
            found.push_back(static_cast<int>(i));
    return found;
}

std::size_t SmallestArea(const std::vector<float>& areas) {
    // With {5, 5, 9} the choice stays 1; with {4, 9, 4} it moves to 0 and stays there.
    std::size_t chosen = areas.size() > 1 ? 1 : 0;
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (areas[i] < areas[chosen])
            chosen = i;
    return chosen;
}
