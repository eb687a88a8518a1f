#pragma once
// How text is measured. The app supplies the real font; every measurement is
// for a font size in canvas units and scales with it.
namespace engine::ui {

class Font {
  public:
    virtual ~Font() = default;
    // Distance from one line's top to the next line's top.
    virtual float LineHeight(float size) const = 0;
    // Distance from a line's top down to its baseline.
    virtual float Ascent(float size) const = 0;
    // How far the pen moves after drawing `codepoint`.
    virtual float Advance(char32_t codepoint, float size) const = 0;
    // Extra pen movement between two neighbouring glyphs (usually negative).
    virtual float Kerning(char32_t left, char32_t right, float size) const {
        (void)left, (void)right, (void)size;
        return 0;
    }
};

}  // namespace engine::ui
