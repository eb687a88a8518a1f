#pragma once
// Rich-text markup as the game's texts use it, turned into styled spans:
//   <br>                         line break (as is '\n')
//   <color=name> ... </color>    a named colour ("red", "white", ...)
//   <color=#RRGGBB>, <color=#RRGGBBAA>
//   <size=N> ... </size>         font size N (canvas units, N > 0)
//   <s> ... </s>                 strike-through
// Tags nest; a closing tag ends the innermost open tag of its own kind, and tags
// left open run to the end. Anything that is not one of these tags exactly (an
// unknown tag, a bad value, a closing tag with nothing open, a '<' without '>')
// is shown as the literal text it is.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine::ui {

struct TextStyle {
    std::optional<Color> color;  // none: the label's own colour
    std::optional<float> size;   // none: the label's own font size
    bool strikethrough = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextSpan {
    std::string text;  // UTF-8; may hold '\n' line breaks
    TextStyle style;
    bool operator==(const TextSpan&) const = default;
};

std::vector<TextSpan> ParseRichText(std::string_view markup);

}  // namespace engine::ui
