#pragma once
// The looks of every item, machine and screen shape, painted in code into one
// texture atlas. A look is found by the name a SpriteRenderer carries.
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
    // Rows of 128-pixel cells above, the end screens' band (the jump scare is
    // 512 high) below.
    static constexpr int kEndScreenBand = 1024;
    static constexpr int kAtlasWidth = 2048, kAtlasHeight = kEndScreenBand + 512;
    SpriteLooks();
    // Unknown names get the fallback look, so nothing goes invisible.
    AtlasRect Find(const std::string& name) const;
    bool Has(const std::string& name) const;
    // Whether a look of that name exists, without painting the atlas.
    static bool Knows(std::string_view name);
    const std::vector<uint8_t>& atlasPixels() const { return atlas_; }
    std::vector<std::string> Names() const;

  private:
    void Place(const std::string& name, const SpriteCanvas& canvas, int cellX, int cellY);
    std::vector<uint8_t> atlas_;
    std::unordered_map<std::string, AtlasRect> rects_;
};

}  // namespace app
