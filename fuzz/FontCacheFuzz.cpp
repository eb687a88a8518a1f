// Feeds arbitrary bytes to the font cache's reader as the body of a file
// whose header and checksum hold. Whatever it takes must give glyphs inside
// the atlas that a label can be laid out with. The atlas's pixels take any
// value and make up nearly all of a body, so an input shorter than them is
// the glyphs alone and the target adds the pixels: the fuzzer's inputs stay
// small and fast.
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "app/render/FontAtlas.h"
#include "fuzz/FuzzSeeds.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::WriteSeedsIfAsked([](const std::filesystem::path& folder) {
        app::FontAtlas atlas;
        std::string error;
        if (!atlas.Load(SH_CONTENT_DIR "/fonts/DejaVuSans.ttf", error)) return;
        const std::vector<uint8_t> body = atlas.CacheBody();
        fuzzing::WriteSeed(folder / "dejavu-sans-glyphs",
                           std::span(body).first(body.size() - atlas.pixels().size()));
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kPixels = size_t(app::FontAtlas::kAtlasSize) * app::FontAtlas::kAtlasSize;
    // Kept from run to run, so a megabyte is not mapped and cleared for each.
    static std::vector<uint8_t> body;
    static app::FontAtlas atlas;
    body.assign(data, data + size);
    if (size < kPixels) body.resize(size + kPixels, uint8_t(size));
    std::string why;
    if (!atlas.ReadCacheBody(body, why)) return 0;
    if (atlas.pixels().size() != size_t(app::FontAtlas::kAtlasSize) * app::FontAtlas::kAtlasSize)
        fuzzing::Broken("took an atlas of another size");
    for (const uint32_t codepoint : app::FontAtlas::Codepoints()) {
        const app::Glyph* g = atlas.Find(codepoint);
        if (!g) continue;
        // What a label does with a glyph: its box in atlas pixels.
        const float x = std::floor(g->u0 * app::FontAtlas::kAtlasSize), w = std::ceil(g->width + g->xOffset);
        if (!(x >= 0 && x <= app::FontAtlas::kAtlasSize && std::fabs(w) < 1e7f))
            fuzzing::Broken("took a glyph outside the atlas");
    }
    return 0;
}
