#pragma once
// The widget shapes the HUD's screens and the menus are made of, so they read
// as one set: fixed-size widgets hung from a point of their parent,
// decoration and text that let presses through, and captioned buttons.
// Sizes are units of the 1920 x 1080 reference canvas (1080 x 1920 upright).
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

namespace game::ScreenWidgets {

inline constexpr engine::Color kButtonFace{0.15f, 0.15f, 0.2f, 0.9f};

// `pivot` of the widget sits at `anchor` of its parent (0..1, lower left 0,0),
// moved by `position`.
void Pin(engine::ui::Widget& w, engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 position,
         engine::Vector2 size);

// The same, where the widget sits while the canvas stands upright (a phone
// held up: the reference rectangle is 1080 x 1920 then).
void PinUpright(engine::ui::Widget& w, engine::Vector2 anchor, engine::Vector2 pivot,
                engine::Vector2 position, engine::Vector2 size);

// Decoration filling its parent: drawn, but presses go to the control under it.
engine::ui::Image& AddImage(engine::ui::Widget& parent, const std::string& name, const std::string& sprite,
                            engine::Color color);

// Text filling its parent, letting presses through.
engine::ui::Label& AddLabel(engine::ui::Widget& parent, const std::string& name, const std::string& text,
                            float size, engine::ui::TextAnchor alignment);

// A control whose background image shows its state.
template <class T>
T& AddControl(engine::ui::Widget& parent, const std::string& name, const std::string& sprite,
              engine::Color color) {
    auto& control = parent.AddChild<T>(name);
    control.SetTargetGraphic(&AddImage(control, "Background", sprite, color));
    return control;
}

engine::ui::Button& AddCaptionButton(engine::ui::Widget& parent, const std::string& name,
                                     const std::string& caption, engine::Color face = kButtonFace);

}  // namespace game::ScreenWidgets
