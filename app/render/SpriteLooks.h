#pragma once
// The looks of every item, machine and screen shape, painted in code into one
// texture atlas. A look is found by the name a SpriteRenderer carries.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/render/SpriteCanvas.h"

namespace app {

struct AtlasRect {
    float u0, v0, u1, v1;
};

class SpriteLooks {
  public:
    // Rows of 128-pixel cells above (the tall looks, the square ones, the
    // screens' shapes, the menu's), the end screens' band (the jump scare is
    // 512 high) below.
    static constexpr int kEndScreenBand = 640;
    static constexpr int kAtlasWidth = 2048, kAtlasHeight = kEndScreenBand + 512;
    // Lays every look out in the atlas; paints none.
    SpriteLooks();
    // Unknown names get the fallback look, so nothing goes invisible.
    AtlasRect Find(const std::string& name) const;
    bool Has(const std::string& name) const;
    // Whether a look of that name exists, without laying the atlas out.
    static bool Knows(std::string_view name);
    // Whether a look lies on the end screens' band, which is painted apart:
    // no start needs it before its first frame.
    static bool OnEndScreenBand(const AtlasRect& rect) { return rect.v0 * kAtlasHeight >= kEndScreenBand; }
    // The atlas's rows above the band (kAtlasWidth x kEndScreenBand pixels,
    // RGBA, top row first), several looks at once on the worker threads.
    std::vector<uint8_t> PaintCells() const;
    // The band itself (kAtlasWidth x (kAtlasHeight - kEndScreenBand) pixels).
    std::vector<uint8_t> PaintEndScreens() const;
    std::vector<std::string> Names() const;

  private:
    struct Cell {
        const std::function<void(SpriteCanvas&)>* paint;
        int x, y, width, height;
    };
    void Lay(const std::string& name, const std::function<void(SpriteCanvas&)>& paint, int x, int y,
             int width, int height);
    // Rows `top` to `bottom` of the atlas, each look on them painted.
    std::vector<uint8_t> PaintRows(int top, int bottom) const;
    std::vector<Cell> cells_;
    std::unordered_map<std::string, AtlasRect> rects_;
};

}  // namespace app
