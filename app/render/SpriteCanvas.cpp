#include "app/render/SpriteCanvas.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Workers.h"

namespace app {

namespace {
constexpr int kShadeThreads = 8;
// Each pixel is tested at 4 x 4 points; the share inside is its coverage, so
// edges come out smooth instead of stair-stepped.
constexpr int kSamples = 4;
// Takes a test in unit coordinates. Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel both
// ways, so 8 hits of 16 give 0.5.
template <class Inside>
float Coverage(int x, int y, int width, int height, const Inside& inside) {
    int hits = 0;
    for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
            hits += inside((float(x) + (float(sx) + 0.5f) / kSamples) / float(width),
                           (float(y) + (float(sy) + 0.5f) / kSamples) / float(height));
    return float(hits) / (kSamples * kSamples);
}
}  // namespace

void SpriteCanvas::Put(int x, int y, engine::Color c, float coverage) {
    // Shapes may reach past the canvas: their boxes are not clipped, and the pixels outside are
    // dropped here.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
    auto to8 = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    // Replace by coverage in premultiplied terms: a shape paints over what is
    // there (or, with a clear colour, cuts it away) without dark fringes.
    const float oldA = p[3] / 255.f, a = oldA * (1 - coverage) + c.a * coverage;
    // Opaque white at coverage 0.25 on an empty pixel gives a = 0.25 and colour 0.25 / 0.25 = 1,
    // so the edge stays white with alpha byte 64. When a is 0 there is nothing to divide by, and a
    // clear colour keeps the old RGB.
    for (int k = 0; k < 3; ++k) {
        const float mine = k == 0 ? c.r : k == 1 ? c.g : c.b;
        const float old = p[k] / 255.f;
        p[k] =
            to8(a > 0 ? (old * oldA * (1 - coverage) + mine * c.a * coverage) / a : (c.a > 0 ? mine : old));
    }
    p[3] = to8(a);
}

void SpriteCanvas::Rect(float x0, float y0, float x1, float y1, engine::Color c) {
    // The corners may come in either order.
    const float ax = std::min(x0, x1) * width_, bx = std::max(x0, x1) * width_;
    const float ay = std::min(y0, y1) * height_, by = std::max(y0, y1) * height_;
    for (int y = int(std::floor(ay)); y < int(std::ceil(by)); ++y)
        for (int x = int(std::floor(ax)); x < int(std::ceil(bx)); ++x) {
            // The exact share of the pixel the rectangle covers.
            const float w = std::min(bx, float(x + 1)) - std::max(ax, float(x));
            // With a left edge at 38.4, pixel 38 gets a width of 0.6. The clamps at 0 keep two
            // negative overlaps from multiplying into a positive one.
            const float h = std::min(by, float(y + 1)) - std::max(ay, float(y));
            Put(x, y, c, std::max(0.f, w) * std::max(0.f, h));
        }
}

void SpriteCanvas::Ellipse(float cx, float cy, float rx, float ry, engine::Color c) {
    // One pixel wider on each side, because int() cuts towards zero and could miss a partly
    // covered edge.
    int ax = int((cx - rx) * width_) - 1, bx = int((cx + rx) * width_) + 1;
    int ay = int((cy - ry) * height_) - 1, by = int((cy + ry) * height_) + 1;
    auto inside = [&](float px, float py) {
        const float dx = (px - cx) / rx, dy = (py - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
    for (int y = ay; y <= by; ++y)
        for (int x = ax; x <= bx; ++x) Put(x, y, c, Coverage(x, y, width_, height_, inside));
}

// The thickness is a fraction of the width in both directions, so a line keeps its pixel thickness
// at any angle.
void SpriteCanvas::Line(float x0, float y0, float x1, float y1, float thickness, engine::Color c) {
    const float r = thickness * 0.5f;
    // A capsule: everything within r of the segment, measured in canvas
    // units across (the canvas may not be square).
    const float aspect = float(height_) / float(width_);
    auto inside = [&](float px, float py) {
        const float dx = x1 - x0, dy = (y1 - y0) * aspect, qx = px - x0, qy = (py - y0) * aspect;
        const float len2 = dx * dx + dy * dy;
        // The nearest point on the segment; clamping t rounds the ends, and a segment of no length
        // becomes a disc.
        const float t = len2 > 0 ? std::clamp((qx * dx + qy * dy) / len2, 0.f, 1.f) : 0.f;
        const float ex = qx - dx * t, ey = qy - dy * t;
        return ex * ex + ey * ey <= r * r;
    };
    const int ax = int((std::min(x0, x1) - r) * width_) - 1, bx = int((std::max(x0, x1) + r) * width_) + 1;
    // Dividing by aspect turns the radius back into a fraction of the height: on 128 x 256, r =
    // 0.05 is 6.4 pixels across and 0.025 of the height is also 6.4.
    const int ay = int((std::min(y0, y1) - r / aspect) * height_) - 1,
              by = int((std::max(y0, y1) + r / aspect) * height_) + 1;
    for (int y = ay; y <= by; ++y)
        for (int x = ax; x <= bx; ++x) Put(x, y, c, Coverage(x, y, width_, height_, inside));
}

void SpriteCanvas::Triangle(float ax, float ay, float bx, float by, float cx, float cy, engine::Color c) {
    Polygon({{ax, ay}, {bx, by}, {cx, cy}}, c);
}

void SpriteCanvas::Polygon(const std::vector<Point>& corners, engine::Color c) {
    if (corners.size() < 3) return;
    // Even-odd crossings of a ray to the right: inside once, or three times
    // for the point of a star folded over itself.
    auto inside = [&](float px, float py) {
        bool in = false;
        for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point& a = corners[i];
            const Point& b = corners[j];
            if ((a.y > py) != (b.y > py) && px < a.x + (py - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
        }
        return in;
    };
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    for (int y = int(minY * height_) - 1; y <= int(maxY * height_) + 1; ++y)
        for (int x = int(minX * width_) - 1; x <= int(maxX * width_) + 1; ++x)
            Put(x, y, c, Coverage(x, y, width_, height_, inside));
}

void SpriteCanvas::Shade(const std::function<engine::Color(float u, float v)>& colour) {
    // A shaded picture is the slowest of our looks (the jump scare's face is
    // tens of milliseconds on one core): its rows go to the worker threads.
    std::atomic<int> next{0};
    engine::RunOnWorkers(engine::WorkerCount(kShadeThreads), [&] {
        for (int y = next++; y < height_; y = next++)
            for (int x = 0; x < width_; ++x) Put(x, y, colour((x + 0.5f) / width_, (y + 0.5f) / height_), 1);
    });
}

}  // namespace app
