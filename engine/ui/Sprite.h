#pragma once
// Which picture an image shows. The app's renderer resolves the name to a
// texture; an empty name means no picture, drawn as a plain coloured rectangle.
#include <string>

namespace engine::ui {

struct Sprite {
    std::string name;

    Sprite() = default;
    explicit Sprite(std::string n) : name(std::move(n)) {}
    bool empty() const { return name.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine::ui
