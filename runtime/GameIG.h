#pragma once

#include "model/ImageAsset.h"

#include <vector>

// The running game: the pictures of the image bank, slot i holding bank entry i, and the default
// picture shown for a name the bank does not hold.
class GameIG {
public:
    GameIG() = default;
    GameIG(const GameIG&) = default;
    GameIG& operator=(const GameIG&) = default;
    virtual ~GameIG() = default;

    std::vector<ImagePtr> images;
    ImagePtr defaultImage = std::make_shared<ImageAsset>();
};
