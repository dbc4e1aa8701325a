#include "Animation.h"

Animation::Animation(unsigned n) {
    // Every slot shows the one shared empty picture until the runtime loads its frames.
    const ImagePtr empty = EmptyPicture();
    const unsigned long long slots = static_cast<unsigned long long>(n) + 1;
    sprites.reserve(slots);
    spritesLoaded.reserve(slots);
    for (unsigned long long i = 0; i < slots; ++i) {
        spritesLoaded.push_back(false);
        sprites.push_back({Sprite(empty)});
    }
}
