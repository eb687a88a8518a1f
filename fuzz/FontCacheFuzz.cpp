// Feeds arbitrary bytes to the font cache's reader as the body of a file
// whose header and checksum hold. Whatever it takes must give glyphs inside
// the atlas that a label can be laid out with.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "app/render/FontAtlas.h"
#include "fuzz/FuzzSeeds.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::WriteSeedsIfAsked([](const std::filesystem::path& folder) {
        app::FontAtlas atlas;
        std::string error;
        if (atlas.Load(SH_CONTENT_DIR "/fonts/DejaVuSans.ttf", error))
            fuzzing::WriteSeed(folder / "dejavu-sans", atlas.CacheBody());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    app::FontAtlas atlas;
    std::string why;
    if (!atlas.ReadCacheBody(std::span(data, size), why)) return 0;
    if (atlas.pixels().size() != size_t(app::FontAtlas::kAtlasSize) * app::FontAtlas::kAtlasSize)
        std::abort();
    for (const uint32_t codepoint : app::FontAtlas::Codepoints()) {
        const app::Glyph* g = atlas.Find(codepoint);
        if (!g) continue;
        // What a label does with a glyph: its box in atlas pixels.
        const float x = std::floor(g->u0 * app::FontAtlas::kAtlasSize), w = std::ceil(g->width + g->xOffset);
        if (!(x >= 0 && x <= app::FontAtlas::kAtlasSize && std::fabs(w) < 1e7f)) std::abort();
    }
    return 0;
}
