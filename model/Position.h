#pragma once

#include <string>

// The initial placement of an object model on a scene.
class Position {
public:
    Position() = default;
    Position(const Position&) = default;
    Position& operator=(const Position&) = default;
    Position(Position&&) noexcept = default;
    Position& operator=(Position&&) noexcept = default;
    virtual ~Position() = default;

    float x = 0;
    float y = 0;
    int direction = 0;
    int plane = 0;
    int animation = 0;
    std::string objectName = "noname";
};
