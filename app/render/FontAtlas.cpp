#include "app/render/FontAtlas.h"

#include <stb/stb_truetype.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/storage/Hash64.h"

namespace app {

namespace {
// 3: the shared cache file's header.
constexpr engine::CacheFileKind kFontCacheKind{
    {'S', 'H', 'F', 'O', 'N', 'T', 'A', 'T'}, 3, 0, "a font cache file", "another font or bake", 64ull << 20,
};
}  // namespace

namespace {
constexpr int kPadding = 5;
constexpr unsigned char kOnEdge = 128;
constexpr float kPixelDistScale = 128.f / kPadding;
stbtt_fontinfo* Info(std::vector<uint8_t>& storage) {
    return reinterpret_cast<stbtt_fontinfo*>(storage.data());
}

uint32_t BigEndian(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + size_t(i)];
    return v;
}

// The rasteriser trusts the file completely, so look at its table directory
// first: a TrueType header, and every table the rasteriser reads present and
// inside the file.
bool LooksLikeTrueType(const std::vector<uint8_t>& b) {
    if (b.size() < 12) return false;
    uint32_t version = BigEndian(b, 0, 4);
    if (version != 0x00010000 && version != 0x74727565 /* "true" */) return false;
    size_t tables = BigEndian(b, 4, 2);
    if (12 + tables * 16 > b.size()) return false;
    int found = 0;
    for (size_t t = 0; t < tables; ++t) {
        size_t at = 12 + t * 16;
        uint64_t offset = BigEndian(b, at + 8, 4), length = BigEndian(b, at + 12, 4);
        if (offset + length > b.size()) return false;
        for (const char* needed : {"cmap", "head", "hhea", "hmtx", "loca", "glyf", "maxp"})
            if (std::memcmp(&b[at], needed, 4) == 0) ++found;
    }
    return found == 7;
}
}  // namespace

bool FontAtlas::Load(const std::string& ttfPath, std::string& error,
                     const std::filesystem::path& cacheFolder) {
    std::ifstream in(ttfPath, std::ios::binary);
    if (!in) {
        error = "cannot open font " + ttfPath;
        return false;
    }
    ttf_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    fontInfo_.assign(sizeof(stbtt_fontinfo), 0);
    stbtt_fontinfo* info = Info(fontInfo_);
    if (!LooksLikeTrueType(ttf_) || !stbtt_InitFont(info, ttf_.data(), 0)) {
        error = "not a TrueType font: " + ttfPath;
        return false;
    }
    scale_ = stbtt_ScaleForPixelHeight(info, kBaseSize);
    int asc, desc, gap;
    stbtt_GetFontVMetrics(info, &asc, &desc, &gap);
    ascent_ = asc * scale_;
    descent_ = desc * scale_;
    lineGap_ = gap * scale_;

    if (!cacheFolder.empty()) {
        // A hash of the font file and the bake settings names the cache.
        const uint8_t settings[] = {uint8_t(kAtlasSize >> 8), uint8_t(kBaseSize), uint8_t(kPadding), kOnEdge};
        const uint64_t hash = engine::Hash64(settings, engine::Hash64(ttf_));
        char name[40];
        std::snprintf(name, sizeof name, "font-%016llx.bin", static_cast<unsigned long long>(hash));
        const engine::CacheFile cache(cacheFolder / name, kFontCacheKind);
        if (ReadCache(cache, hash)) return true;
        Bake();
        WriteCache(cache, hash);
        return true;
    }
    Bake();
    return true;
}

void FontAtlas::Bake() {
    stbtt_fontinfo* info = Info(fontInfo_);
    pixels_.assign(size_t(kAtlasSize) * kAtlasSize, 0);
    std::vector<uint32_t> codepoints;
    for (uint32_t c = 32; c < 127; ++c) codepoints.push_back(c);
    for (uint32_t c = 160; c < 256; ++c) codepoints.push_back(c);
    for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x00D7u,
                       0x00F7u, 0x2713u, 0x2717u, 0x25B2u, 0x25BCu, 0x2190u, 0x2192u})
        codepoints.push_back(c);

    int penX = 1, penY = 1, rowHeight = 0;
    for (uint32_t cp : codepoints) {
        int glyph = stbtt_FindGlyphIndex(info, static_cast<int>(cp));
        if (glyph == 0 && cp != 32) continue;
        int advance, lsb;
        stbtt_GetGlyphHMetrics(info, glyph, &advance, &lsb);
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* sdf =
            stbtt_GetGlyphSDF(info, scale_, glyph, kPadding, kOnEdge, kPixelDistScale, &w, &h, &xoff, &yoff);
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
                for (int x = 0; x < w; ++x)
                    pixels_[size_t(penY + y) * kAtlasSize + penX + x] = sdf[y * w + x];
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
}

namespace {
struct CacheGlyph {
    uint32_t codepoint;
    Glyph glyph;
};
}  // namespace

bool FontAtlas::ReadCache(const engine::CacheFile& cache, uint64_t key) {
    std::string why;
    const std::optional<std::vector<uint8_t>> body = cache.Read(key, why);
    if (!body) {
        // A flipped bit would otherwise be trusted and every label drawn
        // speckled until the cache is deleted by hand.
        if (why == engine::CacheFile::kDamaged)
            engine::Log::Warning("Font cache " + cache.path().string() +
                                 " is damaged; baking the font again");
        return false;
    }
    const size_t pixels = size_t(kAtlasSize) * kAtlasSize;
    uint32_t glyphCount = 0;
    if (body->size() < sizeof glyphCount) return false;
    std::memcpy(&glyphCount, body->data(), sizeof glyphCount);
    const size_t glyphBytes = size_t(glyphCount) * sizeof(CacheGlyph);
    if (body->size() != sizeof glyphCount + glyphBytes + pixels) return false;
    const uint8_t* entries = body->data() + sizeof glyphCount;
    glyphs_.clear();
    for (uint32_t i = 0; i < glyphCount; ++i) {
        CacheGlyph entry;
        std::memcpy(&entry, entries + i * sizeof(CacheGlyph), sizeof entry);
        glyphs_[entry.codepoint] = entry.glyph;
    }
    pixels_.assign(entries + glyphBytes, body->data() + body->size());
    return true;
}

void FontAtlas::WriteCache(const engine::CacheFile& cache, uint64_t key) const {
    std::vector<uint8_t> body;
    auto put = [&body](const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        body.insert(body.end(), p, p + size);
    };
    const auto glyphCount = static_cast<uint32_t>(glyphs_.size());
    put(&glyphCount, sizeof glyphCount);
    for (const auto& [cp, glyph] : glyphs_) {
        CacheGlyph entry{cp, glyph};
        put(&entry, sizeof entry);
    }
    put(pixels_.data(), pixels_.size());
    std::string error;
    // A cache that cannot be written only costs the next start some time.
    if (!cache.Write(key, body, error)) engine::Log::Warning("Font cache not written: " + error);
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
