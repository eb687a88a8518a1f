#pragma once
// The game's font, rasterised once into a signed-distance atlas so labels of
// any size stay crisp: DejaVu Sans from content/fonts.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/storage/CacheFile.h"

namespace app {

struct Glyph {
    float u0, v0, u1, v1;    // atlas rectangle
    float xOffset, yOffset;  // from the pen position to the top left, at base size, y down
    float width, height;     // at base size
    float advance;           // at base size
};

class FontAtlas {
  public:
    static constexpr int kAtlasSize = 1024;
    static constexpr float kBaseSize = 40.f;  // pixel size the distances are baked at
    // Our font is under a megabyte; a file beyond this is refused unread.
    static constexpr uint64_t kMaxFileBytes = 32u << 20;

    // Rasterising the distances takes a while, so the result is kept in
    // `cacheFolder` (when given) keyed by the font file's contents; a damaged
    // or stale cache file is ignored and made again.
    bool Load(const std::string& ttfPath, std::string& error, const std::filesystem::path& cacheFolder = {});
    const Glyph* Find(uint32_t codepoint) const;
    // Horizontal kerning between two glyphs at base size.
    float Kerning(uint32_t a, uint32_t b) const;
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineGap() const { return lineGap_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // The characters the atlas holds.
    static const std::vector<uint32_t>& Codepoints();
    // Takes the glyphs and pixels from a cache file's body (what follows its
    // checked header); a body no bake makes leaves the atlas as it was and
    // gives the reason in `why`.
    bool ReadCacheBody(std::span<const uint8_t> body, std::string& why);
    std::vector<uint8_t> CacheBody() const;

    // What Load does before any glyph is drawn: checks the font's bytes and
    // reads its metrics (`name` starts the message of a refusal); then Bake
    // draws the distances of `codepoints` into the atlas.
    bool Open(std::vector<uint8_t> ttf, const std::string& name, std::string& error);
    void Bake(std::span<const uint32_t> codepoints);

  private:
    bool ReadCache(const engine::CacheFile& cache, uint64_t key);
    void WriteCache(const engine::CacheFile& cache, uint64_t key) const;
    std::vector<uint8_t> ttf_;
    std::vector<uint8_t> pixels_;
    std::unordered_map<uint32_t, Glyph> glyphs_;
    std::vector<uint8_t> fontInfo_;  // stbtt_fontinfo, kept opaque here
    float scale_ = 1, ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace app
