#pragma once
// A font where every glyph has the same advance, for tests of text layout:
// its numbers are easy to check by hand. All three metrics are fractions of
// the font size.
#include "engine/ui/Font.h"

namespace engine::ui {

class MonospaceFont final : public Font {
  public:
    explicit MonospaceFont(float advance = 0.5f, float lineHeight = 1.2f, float ascent = 0.9f)
        : advance_(advance), lineHeight_(lineHeight), ascent_(ascent) {}

    float LineHeight(float size) const override { return lineHeight_ * size; }
    float Ascent(float size) const override { return ascent_ * size; }
    float Advance(char32_t, float size) const override { return advance_ * size; }

  private:
    float advance_, lineHeight_, ascent_;
};

}  // namespace engine::ui
