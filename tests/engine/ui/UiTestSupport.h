#pragma once
// A canvas at the reference resolution (one screen pixel per canvas unit) with
// a font whose numbers are easy to check by hand: at size s every glyph is s
// wide, a line is 1.5 s tall and the baseline sits s below the line's top.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "tests/support/MonospaceFont.h"

namespace engine::ui {
// Readable failure messages for rectangles.
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{x " << r.x << ", y " << r.y << ", w " << r.width << ", h " << r.height << "}";
}
}  // namespace engine::ui

namespace ui_test {

inline std::shared_ptr<const engine::ui::Font> TestFont() {
    return std::make_shared<engine::ui::MonospaceFont>(1.f, 1.5f, 1.f);
}

// Puts a widget at (x, y) from its parent's lower-left corner with a fixed size.
inline void Place(engine::ui::Widget& w, float x, float y, float width, float height) {
    auto& r = w.rectTransform();
    r.anchorMin = r.anchorMax = {0, 0};
    r.pivot = {0, 0};
    r.anchoredPosition = {x, y};
    r.sizeDelta = {width, height};
}

class CanvasTest : public ::testing::Test {
  protected:
    CanvasTest() { canvas.SetFont(TestFont()); }
    engine::ui::Widget& root() { return canvas.root(); }
    engine::ui::Canvas canvas;
};

}  // namespace ui_test
