#pragma once
// Styled spans laid out in a box: broken into lines at line breaks and, when
// wrapping, at spaces (a word wider than the box is broken between letters),
// then aligned. Coordinates are in canvas units from the box's top-left corner,
// x to the right and y downwards, as text is read.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

struct TextRun {
    std::string text;  // UTF-8, one style
    float x = 0;       // left end
    float width = 0;
    float size = 0;              // font size
    std::optional<Color> color;  // none: the label's colour
    bool strikethrough = false;
};

struct TextLine {
    std::vector<TextRun> runs;
    float top = 0;       // from the box's top
    float height = 0;    // of the tallest run (line spacing applied)
    float baseline = 0;  // from the box's top
    float width = 0;     // without spaces at the end
};

struct TextLayout {
    std::vector<TextLine> lines;
    Vector2 size;  // width of the widest line, height of all lines
};

struct TextLayoutSettings {
    float fontSize = 32;
    Vector2 box;       // width and height to lay out in
    bool wrap = true;  // break lines that are wider than the box
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;  // multiplies every line's height
};

TextLayout LayOutText(const std::vector<TextSpan>& spans, const Font& font,
                      const TextLayoutSettings& settings);

}  // namespace engine::ui
