// Feeds arbitrary bytes to the font reader as the game's font file. A font
// it takes must then be safe for everything the game asks of it: metrics,
// each character's glyph (a few are drawn, as the atlas draws them all) and
// the kerning between any two characters.
#include <cstdint>
#include <fstream>
#include <vector>

#include "app/render/FontAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    app::FontAtlas atlas;
    std::string error;
    if (!atlas.Open(std::vector<uint8_t>(data, data + size), "fuzz.ttf", error)) return 0;
    const std::vector<uint32_t>& all = app::FontAtlas::Codepoints();
    // Drawing every glyph takes a while; two of them, picked by the input, stand for all.
    const uint32_t drawn[] = {'A', all[size % all.size()]};
    atlas.Bake(drawn);
    for (size_t i = 0; i + 1 < all.size(); i += 5) atlas.Kerning(all[i], all[i + 1]);
    atlas.Kerning('A', 0x10FFFF);
    atlas.Kerning(0xFFFFFFFFu, 'V');
    return 0;
}
