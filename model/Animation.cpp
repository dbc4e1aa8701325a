#include "Animation.h"

Animation::Animation(unsigned n) {
    const ImagePtr empty = EmptyPicture();
    sprites.reserve(n + 1);
    spritesLoaded.reserve(n + 1);
    for (unsigned i = 0; i <= n; ++i) {
        spritesLoaded.push_back(false);
        sprites.push_back({Sprite(empty)});
    }
}
