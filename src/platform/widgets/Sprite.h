#pragma once

#include <string>
#include <utility>

namespace Platform {

/// Names a picture that `Sprites` can supply. An empty name is "no picture" and tests false.
struct Sprite {
    Sprite() = default;
    Sprite(std::string spriteName) : name(std::move(spriteName)) {}
    Sprite(const char* spriteName) : name(spriteName) {}

    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace Platform
