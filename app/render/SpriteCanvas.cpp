#include "app/render/SpriteCanvas.h"

#include <algorithm>
#include <cmath>

namespace app {

void SpriteCanvas::Put(int x, int y, engine::Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
    auto to8 = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    p[0] = to8(c.r);
    p[1] = to8(c.g);
    p[2] = to8(c.b);
    p[3] = to8(c.a);
}

void SpriteCanvas::Rect(float x0, float y0, float x1, float y1, engine::Color c) {
    int ax = int(std::floor(std::min(x0, x1) * width_)), bx = int(std::ceil(std::max(x0, x1) * width_));
    int ay = int(std::floor(std::min(y0, y1) * height_)), by = int(std::ceil(std::max(y0, y1) * height_));
    for (int y = ay; y < by; ++y)
        for (int x = ax; x < bx; ++x) Put(x, y, c);
}

void SpriteCanvas::Ellipse(float cx, float cy, float rx, float ry, engine::Color c) {
    int ax = int((cx - rx) * width_), bx = int((cx + rx) * width_) + 1;
    int ay = int((cy - ry) * height_), by = int((cy + ry) * height_) + 1;
    for (int y = ay; y <= by; ++y)
        for (int x = ax; x <= bx; ++x) {
            float dx = ((x + 0.5f) / width_ - cx) / rx, dy = ((y + 0.5f) / height_ - cy) / ry;
            if (dx * dx + dy * dy <= 1) Put(x, y, c);
        }
}

void SpriteCanvas::Line(float x0, float y0, float x1, float y1, float thickness, engine::Color c) {
    float len = std::hypot((x1 - x0) * width_, (y1 - y0) * height_);
    int steps = std::max(1, int(len));
    float r = thickness * 0.5f;
    for (int i = 0; i <= steps; ++i) {
        float t = float(i) / steps;
        Ellipse(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, r * width_ / height_, c);
    }
}

void SpriteCanvas::Triangle(float ax, float ay, float bx, float by, float cx, float cy, engine::Color c) {
    auto edge = [](float px, float py, float qx, float qy, float x, float y) {
        return (qx - px) * (y - py) - (qy - py) * (x - px);
    };
    int minX = int(std::min({ax, bx, cx}) * width_), maxX = int(std::max({ax, bx, cx}) * width_) + 1;
    int minY = int(std::min({ay, by, cy}) * height_), maxY = int(std::max({ay, by, cy}) * height_) + 1;
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x) {
            float px = (x + 0.5f) / width_, py = (y + 0.5f) / height_;
            float e0 = edge(ax, ay, bx, by, px, py), e1 = edge(bx, by, cx, cy, px, py), e2 = edge(cx, cy, ax, ay, px, py);
            if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) Put(x, y, c);
        }
}

}  // namespace app
