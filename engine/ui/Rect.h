#pragma once
// An axis-aligned rectangle: x, y is the lower-left corner (y grows upwards,
// like the canvas and the screen), width and height are never negative in
// anything the layout produces.
#include "engine/math/Vector.h"

namespace engine::ui {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Lower and left edges belong to the rectangle, upper and right ones do not,
    // so two buttons that share an edge never both claim a point on it.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    Rect Scaled(float s) const { return {x * s, y * s, width * s, height * s}; }
    bool operator==(const Rect& o) const { return min() == o.min() && size() == o.size(); }
};

}  // namespace engine::ui
