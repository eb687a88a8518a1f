/*
 * Turns text into draw commands in two cached steps: parsing into spans, then laying the spans out
 * in a box. Setters drop only the caches they affect, and const methods rebuild them when a layout
 * is asked for. Drawing converts that layout from canvas units with y down to screen pixels with y
 * up, and puts the optional backing panel ahead of the text.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine::ui {

Label::Label(std::string name, std::string text) : Graphic(std::move(name)), text_(std::move(text)) {}

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    spansValid_ = false;
    Invalidate();
}

void Label::SetFontSize(float size) {
    // Written as a negated test so that NaN is refused too.
    if (!(size > 0)) return;  // a zero or broken size would measure nothing
    fontSize_ = size;
    Invalidate();
}

void Label::SetRichText(bool rich) {
    if (rich == richText_) return;
    richText_ = rich;
    spansValid_ = false;
    Invalidate();
}

void Label::SetAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    Invalidate();
}

void Label::SetWrap(bool wrap) {
    wrap_ = wrap;
    Invalidate();
}

void Label::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Invalidate();
}

void Label::SetFont(std::shared_ptr<const Font> font) {
    font_ = std::move(font);
    Invalidate();
}

const Font* Label::font() const {
    if (font_) return font_.get();
    return canvas() ? canvas()->font() : nullptr;
}

const std::vector<TextSpan>& Label::Spans() const {
    if (!spansValid_) {
        // Plain text becomes one span with a default style, so layout needs no separate path for
        // it.
        spans_ = richText_ ? ParseRichText(text_) : std::vector<TextSpan>{TextSpan{text_, {}}};
        spansValid_ = true;
    }
    return spans_;
}

const TextLayout& Label::LayoutFor(Vector2 box) const {
    const Font* f = font();
    // The canvas font and the widget's size can change without a setter of this label running, so
    // both are compared on each call. With no font, an empty layout is cached under null until a
    // font turns up.
    if (layoutValid_ && layoutFont_ == f && layoutBox_ == box) return layout_;
    layout_ = f ? LayOutText(Spans(), *f, {fontSize_, box, wrap_, alignment_, lineSpacing_}) : TextLayout{};
    layoutValid_ = true;
    layoutFont_ = f;
    layoutBox_ = box;
    return layout_;
}

const TextLayout& Label::Layout() const {
    return LayoutFor(Size());
}

Vector2 Label::PreferredSize() const {
    const Font* f = font();
    if (!f) return {};
    // Laid out afresh and kept out of the cache, whose box, wrapping and alignment may differ.
    return LayOutText(Spans(), *f, {fontSize_, {}, false, TextAnchor::UpperLeft, lineSpacing_}).size;
}

void Label::AppendDraw(DrawList& out, const DrawContext& context) const {
    const TextLayout& layout = LayoutFor(context.canvasRect.size());
    if (layout.lines.empty()) return;
    const Font* f = font();
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.widget = this;
    command.rect = context.screenRect;
    command.color = DrawColor(color(), context.alpha);
    const float s = context.scale;
    const Vector2 topLeft{context.screenRect.xMin(), context.screenRect.yMax()};
    for (const TextLine& line : layout.lines) {
        for (const TextRun& run : line.runs) {
            Color base = color();
            // Alphas multiply: a tag at 0.5 in a label at 0.5 gives 0.25, before the context's
            // alpha.
            if (run.color) base = {run.color->r, run.color->g, run.color->b, run.color->a * color().a};
            DrawTextRun drawn;
            drawn.text = run.text;
            // Baselines are measured down from the top edge, hence the minus.
            drawn.origin = {topLeft.x + run.x * s, topLeft.y - line.baseline * s};
            drawn.fontSize = run.size * s;
            drawn.width = run.width * s;
            // Through the middle of the lower-case letters, roughly a third of
            // the ascent above the baseline.
            drawn.strikeY = drawn.origin.y + f->Ascent(run.size) * 0.35f * s;
            drawn.color = DrawColor(base, context.alpha);
            drawn.strikethrough = run.strikethrough;
            // Invisible runs are dropped, so a fully faded label emits neither text nor panel.
            if (drawn.color.a > 0) command.runs.push_back(std::move(drawn));
        }
    }
    if (command.runs.empty()) return;
    AppendBacking(out, command, s);
    out.push_back(std::move(command));
}

void Label::SetBacking(Color color, Vector2 padding) {
    backing_ = color;
    backingPadding_ = padding;
}

// Expects at least one run, which AppendDraw ensures; without one the extreme start values would
// remain and give a meaningless panel.
void Label::AppendBacking(DrawList& out, const DrawCommand& text, float scale) const {
    if (backing_.a <= 0) return;
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (const DrawTextRun& run : text.runs) {
        x0 = std::min(x0, run.origin.x);
        x1 = std::max(x1, run.origin.x + run.width);
        // From below the descenders to above the capitals.
        y0 = std::min(y0, run.origin.y - run.fontSize * 0.3f);
        // With a font size of 20 and a baseline at 100, the panel spans 94 to 116 before padding.
        y1 = std::max(y1, run.origin.y + run.fontSize * 0.8f);
    }
    const Vector2 pad = backingPadding_ * scale;
    // Padding of 4 at scale 2 moves each edge out by 8 pixels, so the width grows by 16.
    const Rect panel{x0 - pad.x, y0 - pad.y, x1 - x0 + 2 * pad.x, y1 - y0 + 2 * pad.y};
    DrawCommand command;
    command.kind = DrawCommand::Kind::Image;
    command.widget = this;
    command.rect = panel;
    // The text's own alpha (its fade) carries over to the panel.
    command.color = {backing_.r, backing_.g, backing_.b, backing_.a * text.color.a};
    const Vector2 a{panel.xMin(), panel.yMin()}, b{panel.xMax(), panel.yMin()}, c{panel.xMax(), panel.yMax()},
        d{panel.xMin(), panel.yMax()};
    command.triangles = {{a, {0, 0}}, {b, {1, 0}}, {c, {1, 1}}, {a, {0, 0}}, {c, {1, 1}}, {d, {0, 1}}};
    out.push_back(std::move(command));
}

}  // namespace engine::ui
