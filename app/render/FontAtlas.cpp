#include "app/render/FontAtlas.h"

#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>

namespace app {

namespace {
constexpr int kPadding = 5;
constexpr unsigned char kOnEdge = 128;
constexpr float kPixelDistScale = 128.f / kPadding;
stbtt_fontinfo* Info(std::vector<uint8_t>& storage) { return reinterpret_cast<stbtt_fontinfo*>(storage.data()); }
}  // namespace

bool FontAtlas::Load(const std::string& ttfPath, std::string& error) {
    std::ifstream in(ttfPath, std::ios::binary);
    if (!in) {
        error = "cannot open font " + ttfPath;
        return false;
    }
    ttf_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    fontInfo_.assign(sizeof(stbtt_fontinfo), 0);
    stbtt_fontinfo* info = Info(fontInfo_);
    if (ttf_.size() < 12 || !stbtt_InitFont(info, ttf_.data(), stbtt_GetFontOffsetForIndex(ttf_.data(), 0))) {
        error = "not a TrueType font: " + ttfPath;
        return false;
    }
    scale_ = stbtt_ScaleForPixelHeight(info, kBaseSize);
    int asc, desc, gap;
    stbtt_GetFontVMetrics(info, &asc, &desc, &gap);
    ascent_ = asc * scale_;
    descent_ = desc * scale_;
    lineGap_ = gap * scale_;

    pixels_.assign(size_t(kAtlasSize) * kAtlasSize, 0);
    std::vector<uint32_t> codepoints;
    for (uint32_t c = 32; c < 127; ++c) codepoints.push_back(c);
    for (uint32_t c = 160; c < 256; ++c) codepoints.push_back(c);
    for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x00D7u, 0x00F7u,
                       0x2713u, 0x2717u, 0x25B2u, 0x25BCu, 0x2190u, 0x2192u})
        codepoints.push_back(c);

    int penX = 1, penY = 1, rowHeight = 0;
    for (uint32_t cp : codepoints) {
        int glyph = stbtt_FindGlyphIndex(info, static_cast<int>(cp));
        if (glyph == 0 && cp != 32) continue;
        int advance, lsb;
        stbtt_GetGlyphHMetrics(info, glyph, &advance, &lsb);
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* sdf = stbtt_GetGlyphSDF(info, scale_, glyph, kPadding, kOnEdge, kPixelDistScale, &w, &h, &xoff, &yoff);
        Glyph g{};
        g.advance = advance * scale_;
        if (sdf) {
            if (penX + w + 1 > kAtlasSize) {
                penX = 1;
                penY += rowHeight + 1;
                rowHeight = 0;
            }
            if (penY + h + 1 > kAtlasSize) {
                stbtt_FreeSDF(sdf, nullptr);
                break;  // atlas full; the rest fall back to no glyph
            }
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) pixels_[size_t(penY + y) * kAtlasSize + penX + x] = sdf[y * w + x];
            g.u0 = float(penX) / kAtlasSize;
            g.v0 = float(penY) / kAtlasSize;
            g.u1 = float(penX + w) / kAtlasSize;
            g.v1 = float(penY + h) / kAtlasSize;
            g.xOffset = float(xoff);
            g.yOffset = float(yoff) + ascent_;
            g.width = float(w);
            g.height = float(h);
            penX += w + 1;
            rowHeight = std::max(rowHeight, h);
            stbtt_FreeSDF(sdf, nullptr);
        }
        glyphs_[cp] = g;
    }
    return true;
}

const Glyph* FontAtlas::Find(uint32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return &it->second;
    it = glyphs_.find('?');
    return it != glyphs_.end() ? &it->second : nullptr;
}

float FontAtlas::Kerning(uint32_t a, uint32_t b) const {
    auto* info = reinterpret_cast<const stbtt_fontinfo*>(fontInfo_.data());
    return stbtt_GetCodepointKernAdvance(info, static_cast<int>(a), static_cast<int>(b)) * scale_;
}

}  // namespace app
