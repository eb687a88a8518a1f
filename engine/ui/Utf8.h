#pragma once
// The little UTF-8 handling the UI needs: text arrives from the keyboard and the
// content files as UTF-8, fonts measure code points.
#include <string>
#include <string_view>

namespace engine::ui::utf8 {

// Decodes the code point at `pos` and moves `pos` past it. A malformed
// sequence yields U+FFFD and moves on by one byte, so decoding always ends.
char32_t Next(std::string_view text, size_t& pos);
void Append(std::string& out, char32_t codepoint);
size_t CountCodepoints(std::string_view text);
// Byte offset where the last code point begins (0 for empty text).
size_t LastCodepointStart(std::string_view text);

}  // namespace engine::ui::utf8
