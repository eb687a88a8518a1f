#pragma once
// The widget toolkit's measuring interface over the baked font atlas, so that
// what the screens lay out is exactly what the renderer draws.
#include "app/render/FontAtlas.h"
#include "engine/ui/Font.h"

namespace app {

class AtlasFont final : public engine::ui::Font {
  public:
    explicit AtlasFont(const FontAtlas& atlas) : atlas_(atlas) {}
    float LineHeight(float size) const override {
        return (atlas_.ascent() - atlas_.descent() + atlas_.lineGap()) * size / FontAtlas::kBaseSize;
    }
    float Ascent(float size) const override { return atlas_.ascent() * size / FontAtlas::kBaseSize; }
    float Advance(char32_t cp, float size) const override {
        const Glyph* g = atlas_.Find(static_cast<uint32_t>(cp));
        return g ? g->advance * size / FontAtlas::kBaseSize : 0;
    }
    float Kerning(char32_t a, char32_t b, float size) const override {
        return atlas_.Kerning(static_cast<uint32_t>(a), static_cast<uint32_t>(b)) * size /
               FontAtlas::kBaseSize;
    }

  private:
    const FontAtlas& atlas_;
};

}  // namespace app
