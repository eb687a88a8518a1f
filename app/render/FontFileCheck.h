#pragma once
// The rasteriser (stb_truetype) trusts a font file completely: it reads
// tables at the offsets and counts the file gives, follows compound glyphs
// into their parts, and asserts on formats it does not know. Before a font
// reaches it, this walks every table it reads the way it reads them and
// refuses a file any of whose reads would leave its table, loop, or stop the
// game on an assert.
#include <cstdint>
#include <span>
#include <string>

namespace app {

// True when every read the rasteriser makes of `ttf` (its tables, character
// map, glyph outlines, metrics and kerning) stays inside the table it
// belongs to; otherwise false with what is wrong in `why`.
bool IsSoundFontFile(std::span<const uint8_t> ttf, std::string& why);

}  // namespace app
