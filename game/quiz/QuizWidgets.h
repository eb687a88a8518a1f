#pragma once
// The few widget shapes every quiz screen is made of, so the panels read as
// one set: fixed-size widgets pinned to a point of their parent, text, and
// buttons with a caption. Sizes are canvas units of the 1080-high canvas (1920-high upright).
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

namespace game::QuizWidgets {

inline constexpr engine::Color kChalk{0.93f, 0.93f, 0.88f, 1};    // text on the board
inline constexpr engine::Color kKeyFace{0.93f, 0.91f, 0.84f, 1};  // key and button faces
inline constexpr engine::Color kKeyText{0.12f, 0.12f, 0.16f, 1};
inline constexpr engine::Color kConfirmFace{0.35f, 0.75f, 0.4f, 1};

// Pins `widget` with its pivot at `anchor` of the parent (both 0..1, lower
// left 0,0), moved by `offset`, at a fixed `size`.
void Pin(engine::ui::Widget& widget, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size);

// Stretches `widget` across the parent, `margin` in from both sides, with its
// top `top` below the parent's top and a fixed `height`.
void PinAcross(engine::ui::Widget& widget, float top, float height, float margin);

// The same two, where the widget sits while the pad stands upright (a phone
// held up); the board is then 1000 wide and 1800 high.
void PinUpright(engine::ui::Widget& widget, engine::Vector2 anchor, engine::Vector2 offset,
                engine::Vector2 size);
void PinAcrossUpright(engine::ui::Widget& widget, float top, float height, float margin);

// Text that does not catch pointers, so it never shields a button beneath it.
engine::ui::Label& AddText(engine::ui::Widget& parent, std::string name, std::string text, float fontSize,
                           engine::ui::TextAnchor alignment = engine::ui::TextAnchor::UpperLeft);

// A button with a face image and a centred caption.
engine::ui::Button& AddButton(engine::ui::Widget& parent, std::string name, std::string caption,
                              engine::Color face = kKeyFace);

}  // namespace game::QuizWidgets
