/*
 * Turns styled spans into positioned lines in stages. Shape flattens the spans into one glyph
 * list, BreakLines cuts that list into index ranges, and BuildLine makes each range into runs
 * measured from the line's own left end. LayOutText then adds up the sizes and moves everything
 * into the box, so run positions, tops and baselines are final only after its last loop.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

struct Glyph {
    char32_t codepoint;
    size_t span;
    float size;
    float advance;
    float kernBefore;  // against the glyph before it, if they share a line
};

bool IsBreak(char32_t c) {
    return c == U'\n';
}
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// One list for all spans lets kerning and line breaking work across style changes. A pair that
// straddles two spans is kerned at the size of the later glyph.
std::vector<Glyph> Shape(const std::vector<TextSpan>& spans, const Font& font, float fontSize) {
    std::vector<Glyph> glyphs;
    for (size_t s = 0; s < spans.size(); ++s) {
        const float size = spans[s].style.size.value_or(fontSize);
        const std::string& text = spans[s].text;
        for (size_t pos = 0; pos < text.size();) {
            const char32_t c = utf8::Next(text, pos);
            // Dropping carriage returns makes "\r\n" count as a single break.
            if (c == U'\r') continue;
            const bool previousOnLine = !glyphs.empty() && !IsBreak(glyphs.back().codepoint) && !IsBreak(c);
            const float kern = previousOnLine ? font.Kerning(glyphs.back().codepoint, c, size) : 0.f;
            glyphs.push_back({c, s, size, IsBreak(c) ? 0.f : font.Advance(c, size), kern});
        }
    }
    return glyphs;
}

struct LineRange {
    size_t begin, end;   // glyphs [begin, end), the ending break not included
    float fallbackSize;  // height source for a line without glyphs
};

// Greedy line breaking: a line ends at a break, or before the glyph that would
// make it wider than `maxWidth` - at the last space if it has one, else right there.
std::vector<LineRange> BreakLines(const std::vector<Glyph>& glyphs, float maxWidth, float fontSize) {
    std::vector<LineRange> lines;
    size_t start = 0;
    // SIZE_MAX means that the current line has no space to break at yet.
    size_t lastSpace = SIZE_MAX;
    float width = 0;
    float fallback = fontSize;
    // Measures the glyphs carried over to a new line. The first one's kerning is left out, because
    // its neighbour stayed on the line before.
    auto widthOf = [&](size_t from, size_t to) {
        float w = 0;
        for (size_t j = from; j < to; ++j) w += glyphs[j].advance + (j > from ? glyphs[j].kernBefore : 0.f);
        return w;
    };
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        if (IsBreak(g.codepoint)) {
            // Two breaks in a row give an empty range, whose height then comes from the font size
            // of the break itself.
            lines.push_back({start, i, g.size});
            fallback = g.size;
            start = i + 1, width = 0, lastSpace = SIZE_MAX;
            continue;
        }
        const float w = g.advance + (i > start ? g.kernBefore : 0.f);
        // With a width of 50 and every advance 10, "ab cdef" overflows at 'e': the cut falls after
        // the space, "cd" is carried over with width 20, and 'e' makes it 30. Spaces never start a
        // new line but hang over the end, and i > start puts at least one glyph on a line however
        // narrow the box is.
        if (maxWidth > 0 && i > start && !IsSpace(g.codepoint) && width + w > maxWidth) {
            const size_t cut = lastSpace != SIZE_MAX ? lastSpace + 1 : i;
            lines.push_back({start, cut, fallback});
            start = cut, lastSpace = SIZE_MAX;
            width = widthOf(start, i);
        }
        if (IsSpace(g.codepoint)) lastSpace = i;
        width += g.advance + (i > start ? g.kernBefore : 0.f);
    }
    // The last range is added even when it is empty, so text that ends in a break gets a further
    // blank line, as tall as the size of that break.
    lines.push_back({start, glyphs.size(), fallback});
    return lines;
}

TextLine BuildLine(const std::vector<Glyph>& glyphs, const std::vector<TextSpan>& spans,
                   const LineRange& range, const Font& font, float lineSpacing) {
    size_t end = range.end;
    float lineHeight = 0, ascent = 0;
    // Heights are taken before the trailing spaces are trimmed, so a large space at the end still
    // makes its line taller.
    for (size_t j = range.begin; j < end; ++j) {
        lineHeight = std::max(lineHeight, font.LineHeight(glyphs[j].size));
        ascent = std::max(ascent, font.Ascent(glyphs[j].size));
    }
    if (range.begin == end) {
        lineHeight = font.LineHeight(range.fallbackSize);
        ascent = font.Ascent(range.fallbackSize);
    }
    // Spaces at the end of a line neither show nor count for alignment.
    while (end > range.begin && IsSpace(glyphs[end - 1].codepoint)) --end;

    TextLine line;
    line.height = lineHeight * lineSpacing;
    line.baseline = ascent;
    float pen = 0;
    for (size_t j = range.begin; j < end; ++j) {
        const Glyph& g = glyphs[j];
        if (j > range.begin) pen += g.kernBefore;
        // Testing for an empty run list first keeps glyphs[j - 1] inside this line. Kerning was
        // added to the pen already, so at a style change it falls between the two runs and belongs
        // to neither width.
        if (line.runs.empty() || glyphs[j - 1].span != g.span) {
            TextRun run;
            run.x = pen;
            run.size = g.size;
            run.color = spans[g.span].style.color;
            run.strikethrough = spans[g.span].style.strikethrough;
            line.runs.push_back(std::move(run));
        }
        TextRun& run = line.runs.back();
        utf8::Append(run.text, g.codepoint);
        pen += g.advance;
        run.width = pen - run.x;
    }
    line.width = pen;
    return line;
}

}  // namespace

TextLayout LayOutText(const std::vector<TextSpan>& spans, const Font& font,
                      const TextLayoutSettings& settings) {
    TextLayout layout;
    const std::vector<Glyph> glyphs = Shape(spans, font, settings.fontSize);
    if (glyphs.empty()) return layout;
    // A width of 0 switches wrapping off in BreakLines, so a box with no width does not wrap
    // either.
    const float maxWidth = settings.wrap ? settings.box.x : 0.f;
    for (const LineRange& range : BreakLines(glyphs, maxWidth, settings.fontSize))
        layout.lines.push_back(BuildLine(glyphs, spans, range, font, settings.lineSpacing));

    for (const TextLine& line : layout.lines) {
        layout.size.x = std::max(layout.size.x, line.width);
        layout.size.y += line.height;
    }
    // Text 60 high in a box of 100 starts at 20 when centred. Text taller than the box gives a
    // negative top for middle and lower alignment.
    float top = (settings.box.y - layout.size.y) * VerticalFraction(settings.alignment);
    const float across = HorizontalFraction(settings.alignment);
    for (TextLine& line : layout.lines) {
        line.top = top;
        // Until here the baseline is just the ascent, measured from the line's own top.
        line.baseline += top;
        top += line.height;
        // Each line is shifted by its own slack: one 80 wide, centred in a box of 100, moves by
        // 10.
        const float offset = (settings.box.x - line.width) * across;
        for (TextRun& run : line.runs) run.x += offset;
    }
    return layout;
}

}  // namespace engine::ui
