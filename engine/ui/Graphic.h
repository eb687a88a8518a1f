#pragma once
// A widget that shows something in a colour: the base of images and labels.
// A selectable (button, toggle...) may use a graphic as its target, and then
// tints it by its state (normal, hover, pressed, disabled) when it is drawn.
#include "engine/math/Color.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Selectable;

class Graphic : public Widget {
  public:
    explicit Graphic(std::string name = {});

    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // Changes only the alpha (what a fade tween drives).
    void SetAlpha(float alpha) { color_.a = alpha; }

    // The colour to draw with: `base` times the state tint of the selectable
    // that targets this graphic, times `alpha` (the canvas groups above).
    Color DrawColor(const Color& base, float alpha) const;

  private:
    friend class Selectable;
    Color color_ = Color::white();
    WidgetRef<const Selectable> tintSource_;
};

}  // namespace engine::ui
