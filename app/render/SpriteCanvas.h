#pragma once
// A small RGBA drawing surface for the looks we paint in code: filled shapes
// with antialiased edges (each pixel takes the share of it a shape covers),
// so they stay smooth when the screens scale them up.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/math/Color.h"

namespace app {

class SpriteCanvas {
  public:
    SpriteCanvas(int width, int height)
        : width_(width), height_(height), pixels_(size_t(width) * height * 4, 0) {}
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // Coordinates in [0, 1], origin top left. A clear colour cuts a shape away.
    void Rect(float x0, float y0, float x1, float y1, engine::Color c);
    void Ellipse(float cx, float cy, float rx, float ry, engine::Color c);
    void Line(float x0, float y0, float x1, float y1, float thickness, engine::Color c);
    void Triangle(float ax, float ay, float bx, float by, float cx, float cy, engine::Color c);
    struct Point {
        float x, y;
    };
    // A filled polygon, convex or not, its corners in order: its coverage is
    // found for the whole outline at once, so a shape that would be laid from
    // several triangles shows no seam where they would meet.
    void Polygon(const std::vector<Point>& corners, engine::Color c);
    // Every pixel from a function of its centre (u, v in [0, 1], origin top
    // left), for pictures shaded rather than drawn from shapes.
    void Shade(const std::function<engine::Color(float u, float v)>& colour);

  private:
    void Put(int x, int y, engine::Color c, float coverage);
    int width_, height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace app
