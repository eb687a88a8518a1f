#pragma once
// A text widget. With rich text on (the default) the text's markup is parsed
// (see RichText.h); with it off the text shows exactly as written, which is what
// a field showing player-typed text wants. The text is laid out in the label's
// rectangle with the label's font, or the canvas font when it has none of its
// own; without any font a label lays out (and draws) nothing.
//
// A colour tag sets a run's red, green and blue (and alpha); the label's own
// alpha multiplies into every run, so fading a label fades its tagged parts too.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

class Label : public Graphic {
  public:
    explicit Label(std::string name = {}, std::string text = {});

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool richText() const { return richText_; }
    void SetRichText(bool rich);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    // On: lines wider than the rectangle break at spaces. Off: lines only break
    // where the text says so, and may stick out of the rectangle.
    bool wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);

    void SetFont(std::shared_ptr<const Font> font);
    // The label's own font, else the canvas font, else none.
    const Font* font() const;

    // The text laid out in the label's current rectangle.
    const TextLayout& Layout() const;
    // The size the text needs without wrapping.
    Vector2 PreferredSize() const;

    // A plain panel drawn behind the laid-out text, `padding` canvas units
    // beyond it on every side, so the text reads over anything (a lit
    // ceiling, a white wall). It fits the text, not the rectangle, and fades
    // with the label. A clear colour (the default) draws none.
    void SetBacking(Color color, Vector2 padding);
    const Color& backingColor() const { return backing_; }

    void AppendDraw(DrawList& out, const DrawContext& context) const override;

  private:
    void AppendBacking(DrawList& out, const DrawCommand& text, float scale) const;

    const std::vector<TextSpan>& Spans() const;
    const TextLayout& LayoutFor(Vector2 box) const;
    void Invalidate() const { layoutValid_ = false; }

    std::string text_;
    float fontSize_ = 32;
    bool richText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    std::shared_ptr<const Font> font_;
    Color backing_{0, 0, 0, 0};
    Vector2 backingPadding_;

    // Parsing and layout are kept until something they depend on changes.
    mutable std::vector<TextSpan> spans_;
    mutable bool spansValid_ = false;
    mutable TextLayout layout_;
    mutable bool layoutValid_ = false;
    mutable Vector2 layoutBox_;
    mutable const Font* layoutFont_ = nullptr;
};

}  // namespace engine::ui
