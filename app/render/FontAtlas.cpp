/*
 * Opens a TrueType font, draws its characters as signed distances into one square bitmap and
 * answers glyph and kerning lookups. Load runs Open first, which checks the bytes and sets the
 * scale that Bake and Kerning use; the glyphs and pixels then come from a cache file or from Bake,
 * whose result is written back. fontInfo_ holds stb_truetype's state, which points into ttf_, so
 * the font's bytes must stay in place even when the atlas came from the cache.
 */
#include "app/render/FontAtlas.h"

#include <stb/stb_truetype.h>

#include <cstdio>
#include <cstring>

#include "app/render/FontFileCheck.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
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
// A pixel of distance changes the value by 128 / 5 = 25.6, so it falls from 128 on the outline to
// 0 just where the 5 pixels of padding end.
constexpr float kPixelDistScale = 128.f / kPadding;
// The storage must have been sized by Open first.
stbtt_fontinfo* Info(std::vector<uint8_t>& storage) {
    return reinterpret_cast<stbtt_fontinfo*>(storage.data());
}

// The rasteriser's glyph for a character, or 0 (no glyph) when the map
// gives an index past the font's glyphs, which it would read outside them.
int GlyphOf(const stbtt_fontinfo* info, uint32_t codepoint) {
    const int glyph = stbtt_FindGlyphIndex(info, static_cast<int>(codepoint));
    return glyph >= 0 && glyph < info->numGlyphs ? glyph : 0;
}
}  // namespace

bool FontAtlas::Load(const std::string& ttfPath, std::string& error,
                     const std::filesystem::path& cacheFolder) {
    std::string why;
    std::optional<std::vector<uint8_t>> bytes = engine::ReadWholeFile(ttfPath, kMaxFileBytes, why);
    if (!bytes) {
        error = "cannot read the font: " + why;
        return false;
    }
    if (!Open(std::move(*bytes), ttfPath, error)) return false;
    if (!cacheFolder.empty()) {
        // A hash of the font file and the bake settings names the cache.
        const uint8_t settings[] = {uint8_t(kAtlasSize >> 8), uint8_t(kBaseSize), uint8_t(kPadding), kOnEdge};
        // The font's hash goes into the hash of the settings, so a change in either leads to
        // another file name. The atlas size is given in steps of 256 to fit a byte: 1024 becomes
        // 4.
        const uint64_t hash = engine::Hash64(settings, engine::Hash64(ttf_));
        char name[40];
        std::snprintf(name, sizeof name, "font-%016llx.bin", static_cast<unsigned long long>(hash));
        const engine::CacheFile cache(cacheFolder / name, kFontCacheKind);
        if (ReadCache(cache, hash)) return true;
        Bake(Codepoints());
        WriteCache(cache, hash);
        return true;
    }
    Bake(Codepoints());
    return true;
}

bool FontAtlas::Open(std::vector<uint8_t> ttf, const std::string& name, std::string& error) {
    // Moved into the member before stbtt_InitFont, which keeps a pointer to the bytes and makes no
    // copy.
    ttf_ = std::move(ttf);
    fontInfo_.assign(sizeof(stbtt_fontinfo), 0);
    stbtt_fontinfo* info = Info(fontInfo_);
    std::string why;
    // The check must come first, because stb_truetype follows the file's offsets without knowing
    // its length. An empty reason here means the check passed and stb_truetype itself refused the
    // font.
    if (!IsSoundFontFile(ttf_, why) || !stbtt_InitFont(info, ttf_.data(), 0)) {
        error = "the font " + name + " cannot be used: " + (why.empty() ? "not a TrueType font" : why);
        return false;
    }
    // Font units to pixels, so that ascent to descent spans 40 pixels: with an ascent of 1900 and
    // a descent of -500 the scale is 40 / 2400, and ascent_ becomes about 31.7.
    scale_ = stbtt_ScaleForPixelHeight(info, kBaseSize);
    int asc, desc, gap;
    stbtt_GetFontVMetrics(info, &asc, &desc, &gap);
    ascent_ = asc * scale_;
    descent_ = desc * scale_;
    lineGap_ = gap * scale_;
    return true;
}

const std::vector<uint32_t>& FontAtlas::Codepoints() {
    static const std::vector<uint32_t> codepoints = [] {
        std::vector<uint32_t> all;
        for (uint32_t c = 32; c < 127; ++c) all.push_back(c);
        for (uint32_t c = 160; c < 256; ++c) all.push_back(c);
        for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x00D7u,
                           0x00F7u, 0x2713u, 0x2717u, 0x25B2u, 0x25BCu, 0x2190u, 0x2192u})
            all.push_back(c);
        return all;
    }();
    return codepoints;
}

void FontAtlas::Bake(std::span<const uint32_t> codepoints) {
    stbtt_fontinfo* info = Info(fontInfo_);
    pixels_.assign(size_t(kAtlasSize) * kAtlasSize, 0);
    // Glyphs are packed in rows with a free pixel around them, so that filtered sampling at an
    // edge does not pick up a neighbour.
    int penX = 1, penY = 1, rowHeight = 0;
    for (uint32_t cp : codepoints) {
        const int glyph = GlyphOf(info, cp);
        // A character the font lacks gets no entry, which sends Find to '?'. The space goes on
        // regardless, so that it has an advance.
        if (glyph == 0 && cp != 32) continue;
        int advance, lsb;
        stbtt_GetGlyphHMetrics(info, glyph, &advance, &lsb);
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* sdf =
            stbtt_GetGlyphSDF(info, scale_, glyph, kPadding, kOnEdge, kPixelDistScale, &w, &h, &xoff, &yoff);
        Glyph g{};
        g.advance = advance * scale_;
        // Null for a glyph without an outline, such as a space; it is still stored, with an empty
        // box and its advance.
        if (sdf) {
            // A glyph 30 wide at penX 1000 would need 1031 pixels, so it starts a new row below
            // the tallest glyph of this one.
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
            // stb_truetype measures from the baseline, upwards negative; adding the ascent
            // measures from the top of the line. An offset of -30 with an ascent of 37 gives 7.
            g.yOffset = float(yoff) + ascent_;
            g.width = float(w);
            g.height = float(h);
            penX += w + 1;
            rowHeight = std::max(rowHeight, h);
            stbtt_FreeSDF(sdf, nullptr);
        }
        // A codepoint given twice is drawn twice and keeps the later rectangle.
        glyphs_[cp] = g;
    }
}

namespace {
// Copied to and from the file as raw memory, so any change to Glyph's fields changes the layout of
// the cache body.
struct CacheGlyph {
    uint32_t codepoint;
    Glyph glyph;
};
}  // namespace

bool FontAtlas::ReadCache(const engine::CacheFile& cache, uint64_t key) {
    std::string why;
    const std::optional<std::vector<uint8_t>> body = cache.Read(key, why);
    // A flipped bit would otherwise be trusted and every label drawn
    // speckled until the cache is deleted by hand.
    if (body && ReadCacheBody(*body, why)) return true;
    // Having no cache yet is normal on a first start, so that reason is not logged.
    if (why != engine::CacheFile::kAbsent)
        engine::Log::Warning("Font cache " + cache.path().string() + " not used (" + why +
                             "); baking the font again");
    return false;
}

namespace {
// Whether a glyph read from a cache is one a bake makes: inside the atlas,
// with sizes and offsets a glyph at the base size can have.
bool IsBakedGlyph(const Glyph& g) {
    const float box[] = {g.u0, g.v0, g.u1, g.v1};
    const float sizes[] = {g.xOffset, g.yOffset, g.width, g.height, g.advance};
    return engine::AllFiniteWithin(sizes, float(FontAtlas::kAtlasSize)) &&
           engine::AllFiniteWithin(box, 1.f) && g.u0 >= 0 && g.v0 >= 0 && g.u0 <= g.u1 && g.v0 <= g.v1 &&
           g.width >= 0 && g.height >= 0;
}
}  // namespace

bool FontAtlas::ReadCacheBody(std::span<const uint8_t> body, std::string& why) {
    // Set up front so that the early returns below all report it; cleared once the whole body is
    // accepted.
    why = engine::CacheFile::kDamaged;
    const size_t pixels = size_t(kAtlasSize) * kAtlasSize;
    uint32_t glyphCount = 0;
    if (body.size() < sizeof glyphCount) return false;
    std::memcpy(&glyphCount, body.data(), sizeof glyphCount);
    // Bounds the count before any size is worked out from it.
    if (glyphCount > Codepoints().size()) return false;
    const size_t glyphBytes = size_t(glyphCount) * sizeof(CacheGlyph);
    // The size must match exactly: two glyphs of 40 bytes need 4 + 80 + 1048576 = 1048660 bytes.
    if (body.size() != sizeof glyphCount + glyphBytes + pixels) return false;
    const uint8_t* entries = body.data() + sizeof glyphCount;
    // Filled aside and moved in at the end, so a bad entry leaves the present atlas alone.
    std::unordered_map<uint32_t, Glyph> glyphs;
    for (uint32_t i = 0; i < glyphCount; ++i) {
        CacheGlyph entry;
        // Copied out because the entries may not be aligned for direct access.
        std::memcpy(&entry, entries + i * sizeof(CacheGlyph), sizeof entry);
        if (!IsBakedGlyph(entry.glyph)) return false;
        glyphs[entry.codepoint] = entry.glyph;
    }
    glyphs_ = std::move(glyphs);
    pixels_.assign(entries + glyphBytes, body.data() + body.size());
    why.clear();
    return true;
}

// Writes the layout ReadCacheBody expects: the count, the entries in the map's own order, then the
// pixels.
std::vector<uint8_t> FontAtlas::CacheBody() const {
    const auto glyphCount = static_cast<uint32_t>(glyphs_.size());
    std::vector<uint8_t> body(sizeof glyphCount + glyphs_.size() * sizeof(CacheGlyph) + pixels_.size());
    uint8_t* at = body.data();
    std::memcpy(at, &glyphCount, sizeof glyphCount);
    at += sizeof glyphCount;
    for (const auto& [cp, glyph] : glyphs_) {
        const CacheGlyph entry{cp, glyph};
        std::memcpy(at, &entry, sizeof entry);
        at += sizeof entry;
    }
    if (!pixels_.empty()) std::memcpy(at, pixels_.data(), pixels_.size());
    return body;
}

void FontAtlas::WriteCache(const engine::CacheFile& cache, uint64_t key) const {
    std::string error;
    // A cache that cannot be written only costs the next start some time.
    if (!cache.Write(key, CacheBody(), error)) engine::Log::Warning("Font cache not written: " + error);
}

// Null only when '?' is missing too, so callers must still test the result.
const Glyph* FontAtlas::Find(uint32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return &it->second;
    it = glyphs_.find('?');
    return it != glyphs_.end() ? &it->second : nullptr;
}

// Asks the font and not the atlas, so it needs Open but no baked glyphs.
float FontAtlas::Kerning(uint32_t a, uint32_t b) const {
    auto* info = reinterpret_cast<const stbtt_fontinfo*>(fontInfo_.data());
    return stbtt_GetGlyphKernAdvance(info, GlyphOf(info, a), GlyphOf(info, b)) * scale_;
}

}  // namespace app
