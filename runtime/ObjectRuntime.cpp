/*
 * Advances, places and draws the current image of an object's animations, and answers size and
 * sprite queries about it. The animation and a slot select a list of sprites: the slot is the
 * direction for a normal animation and 0 for a rotating one, whose direction is an angle.
 * UpdateSprite writes position and colour into the stored sprite and DrawObject later reads them,
 * so an update must come before the draw for a move to show. Updates and draws log what is
 * missing, queries stay silent, and a refused SetSprite or SetAnimation reports an error and
 * changes nothing.
 */
#include "runtime/ObjectRuntime.h"

#include "model/Object.h"
#include "model/StringTools.h"
#include "runtime/DisplayLog.h"
#include "runtime/Textures.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

bool InRange(long long index, std::size_t size) {
    return index >= 0 && static_cast<unsigned long long>(index) < size;
}

std::string AnimationInvalid(const Object& object) {
    return "L'animation actuelle de " + object.name + "est invalide. ( Supérieure au nombre d'animation de l'objet )";
}
std::string DirectionInvalid(const Object& object) {
    return "La direction actuelle de " + object.name +
           "est invalide. ( Supérieure au nombre de directions autorisées par objet )";
}
std::string NoDirectionZero(const Object& object) {
    return "La direction actuelle de " + object.name + "est invalide. ( Aucune direction 0 )";
}
std::string NoImage(const Object& object) {
    return "L'animation actuelle de " + object.name + "est invalide. ( Aucune image dans l'animation )";
}
const char* const kImageBeyond = "L'image actuelle dépasse le nombre d'image de l'animation.";

std::string MissingAnimation(int number, const std::string& name) {
    return "L'animation n°" + IntToString(number) + " pour l'objet nommé " + name +
           " n'a pas pu être trouvée ou est vide";
}

// The sprite list the object shows now (its direction's slot, or slot 0 of a rotating animation),
// or null when the animation or the slot does not exist.
const std::vector<Sprite>* CurrentSpriteList(const Object& object) {
    if (!InRange(object.animation, object.animations.size())) return nullptr;
    const Animation& animation = object.animations[object.animation];
    // At direction 90 a rotating animation still reads slot 0, while a normal one with 8 slots
    // gives null.
    const long long slot = animation.typeNormal ? object.direction : 0;
    if (!InRange(slot, animation.sprites.size())) return nullptr;
    return &animation.sprites[slot];
}

// The slot the object reads (CurrentSpriteList), or null with the reason logged.
const std::vector<Sprite>* CheckedSpriteList(const Object& object) {
    if (const std::vector<Sprite>* list = CurrentSpriteList(object)) return list;
    // Repeats the tests of CurrentSpriteList in the same order, so by elimination the last two
    // branches mean a bad slot.
    if (!InRange(object.animation, object.animations.size())) {
        LogDisplayOnce(object, AnimationInvalid(object));
    } else if (object.animations[object.animation].typeNormal) {
        LogDisplayOnce(object, DirectionInvalid(object));
    } else {
        LogDisplayOnce(object, NoDirectionZero(object));
    }
    return nullptr;
}

// Whether the slot holds the object's current image; the reason is logged when it does not.
bool ShowsCurrentImage(const Object& object, const std::vector<Sprite>& list) {
    if (list.empty()) {
        LogDisplayOnce(object, NoImage(object));
        return false;
    }
    if (!InRange(object.currentImage, list.size())) {
        LogDisplayOnce(object, kImageBeyond);
        return false;
    }
    return true;
}

// Degrees in [0, 360) for SFML 2, which turns positive angles clockwise on screen: the same turn
// that a direction of that many degrees means.
float ScreenRotation(int direction) {
    // The remainder keeps the sign of its operand: -90 stays -90 and then becomes 270, while 450
    // gives 90.
    long long degrees = static_cast<long long>(direction) % 360;
    if (degrees < 0) degrees += 360;
    return static_cast<float>(degrees);
}

}  // namespace

const Sprite* CurrentSprite(const Object& object) {
    const std::vector<Sprite>* list = CurrentSpriteList(object);
    if (list == nullptr || !InRange(object.currentImage, list->size())) return nullptr;
    return &(*list)[object.currentImage];
}

bool UpdateSpriteWithClock(Object& object, float clockSeconds) {
    const std::vector<Sprite>* checked = CheckedSpriteList(object);
    if (checked == nullptr) return false;
    Animation& animation = object.animations[object.animation];
    const std::size_t slot = animation.typeNormal ? static_cast<std::size_t>(object.direction) : 0;
    std::vector<Sprite>& list = animation.sprites[slot];

    // A direction the game never defined has no timing: it keeps its image and does not loop.
    const bool timed = slot < animation.frameTimes.size();
    const bool loops = slot < animation.loop.size() && animation.loop[slot];
    bool restart = false;
    // The image moves by one step at most, however late the clock is. The INT_MAX test keeps the
    // increment from overflowing.
    if (timed && clockSeconds >= animation.frameTimes[slot]) {
        restart = true;
        if (object.currentImage < INT_MAX) ++object.currentImage;
    }
    const long long size = static_cast<long long>(list.size());
    // With 3 images, stepping past image 2 gives 3: a loop returns to 0, a single run steps back
    // to 2 and holds there. The test against 0 keeps an empty list from reaching -1.
    if (object.currentImage >= size && loops) object.currentImage = 0;
    if (object.currentImage >= size && !loops && object.currentImage > 0) --object.currentImage;

    // The restart is still reported when there is no image to place, so the caller's clock does
    // not stay past the frame time.
    if (!ShowsCurrentImage(object, list)) return restart;

    Sprite& sprite = list[object.currentImage];
    if (animation.typeNormal) {
        sprite.position = {object.x, object.y};
    } else {
        const sf::Vector2f size2 = sprite.GetSize();
        // Position and origin both move to the centre so that the turn happens around it: a 32 ×
        // 16 image for an object at (100, 50) gets position (116, 58) and origin (16, 8), which
        // unturned and unscaled still starts at (100, 50).
        sprite.position = {object.x + size2.x * 0.5f, object.y + size2.y * 0.5f};
        sprite.origin = {size2.x * 0.5f, size2.y * 0.5f};
        sprite.rotation = ScreenRotation(object.direction);
    }
    sprite.color = sf::Color(255, 255, 255, static_cast<sf::Uint8>(object.opacity & 0xFF));
    return restart;
}

void Object::UpdateSprite() {
    // The clock returns to 0 only when a frame time was reached; otherwise the elapsed time is
    // kept for the next call.
    if (UpdateSpriteWithClock(*this, static_cast<float>(animationElapsed))) animationElapsed = 0;
}

void Object::DrawObject(sf::RenderTarget& target) {
    if (hidden) return;
    const std::vector<Sprite>* list = CheckedSpriteList(*this);
    if (list == nullptr || !ShowsCurrentImage(*this, *list)) return;
    const Sprite& sprite = (*list)[currentImage];
    if (!sprite.image) return;
    const sf::Texture* texture = TextureForDrawing(*sprite.image, target);
    if (texture == nullptr) return;
    // sf::Sprite only points at its texture, which must therefore live until the draw below is
    // done.
    sf::Sprite drawn(*texture);
    drawn.setPosition(sprite.position);
    drawn.setOrigin(sprite.origin);
    drawn.setScale(sprite.scale);
    drawn.setRotation(sprite.rotation);
    drawn.setColor(sprite.color);
    target.draw(drawn);
}

void Object::SetSprite(int imageNumber) {
    const std::vector<Sprite>* list = CurrentSpriteList(*this);
    // A missing list counts as 0 images, so a number from 0 up is refused by the first test and a
    // negative one by the second.
    const long long count = list != nullptr ? static_cast<long long>(list->size()) : 0;
    if (imageNumber >= count) {
        ReportError("Impossible de changer l'image de " + name + " : L'image demandée (" + IntToString(imageNumber) +
                    ") dépasse le nombre d'image de l'animation n°" + IntToString(animation));
        return;
    }
    if (imageNumber < 0) {
        ReportError("Impossible de changer l'image de " + name + " : L'image demandée (" + IntToString(imageNumber) +
                    ") est inférieure à 0.");
        return;
    }
    currentImage = imageNumber;
}

void Object::SetAnimation(int animationNumber) {
    // Asking again for the current animation keeps its image, so an action repeated each frame
    // does not hold it at image 0.
    if (animationNumber == animation) return;
    if (!InRange(animationNumber, animations.size())) {
        ReportError(MissingAnimation(animationNumber, name));
        return;
    }
    const Animation& target = animations[animationNumber];
    const long long slot = target.typeNormal ? direction : 0;
    if (!InRange(slot, target.sprites.size()) || target.sprites[slot].empty()) {
        ReportError(MissingAnimation(animationNumber, name));
        return;
    }
    if (!InRange(slot, target.spritesLoaded.size()) || !target.spritesLoaded[slot]) {
        ReportError("L'animation n°" + IntToString(animationNumber) + " pour l'objet nommé " + name +
                    " n'a pas d'images.");
        return;
    }
    // Reached only once the checks have passed, so a refusal leaves the old animation and image in
    // place.
    animation = animationNumber;
    currentImage = 0;
}

float Object::GetWidth() const {
    const Sprite* sprite = CurrentSprite(*this);
    return sprite != nullptr ? sprite->GetSize().x : 0.0f;
}

float Object::GetHeight() const {
    const Sprite* sprite = CurrentSprite(*this);
    return sprite != nullptr ? sprite->GetSize().y : 0.0f;
}

Sprite Object::GetCurrentSprite() const {
    const Sprite* sprite = CurrentSprite(*this);
    return sprite != nullptr ? *sprite : Sprite();
}

void Object::ClearAnimations() {
    // The animation and image numbers are kept, but with no animations the queries find no sprite
    // and give sizes of 0.
    animations.clear();
}
