#pragma once
// A picture (or a plain rectangle when it has no sprite) in a colour, with an
// optional fill: the amount of it that shows, for bars, gauges and timers.
#include "engine/ui/FillMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

class Image : public Graphic {
  public:
    explicit Image(std::string name = {});

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    void ClearSprite() { sprite_ = Sprite(); }

    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // 0..1, clamped; only shows with a fill method other than None.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    // Turns the drawn picture about the widget's pivot, in degrees,
    // counter-clockwise on screen. Only the picture turns: children, layout
    // and pointer hits keep the upright rectangle.
    float rotation() const { return rotation_; }
    void SetRotation(float degrees) { rotation_ = degrees; }

    void AppendDraw(DrawList& out, const DrawContext& context) const override;

  private:
    Sprite sprite_;
    FillMethod fillMethod_ = FillMethod::None;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    float rotation_ = 0;
};

}  // namespace engine::ui
