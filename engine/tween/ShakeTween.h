#pragma once
// Shakes a 2D position around where it was when the tween began, and puts it
// back there at the end. The shake jumps `vibrato` times a second to a new
// offset of `strength` units, each in roughly the opposite direction of the
// last (turned by up to `randomness` degrees either way, drawn from the
// engine's generator); `snapping` rounds every position to whole units and
// `fadeOut` shrinks the offsets to nothing over the tween. It always runs
// linearly: an ease would only bunch the jumps together.
#include <functional>
#include <memory>

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

struct ShakeSettings {
    float strength = 1;
    int vibrato = 10;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
};

class ShakeTween final : public Tween {
  public:
    ShakeTween(std::function<Vector2()> getter, std::function<void(Vector2)> setter, float duration,
               ShakeSettings settings);

  protected:
    void Begin() override;
    void Apply(float t) override;

  private:
    void NextOffset(float t);

    std::function<Vector2()> getter_;
    std::function<void(Vector2)> setter_;
    ShakeSettings settings_;
    Vector2 origin_;
    Vector2 offset_;
    float angle_ = 0;
    int jumps_ = 2;
    int jump_ = -1;
};

// Shorthand: a shake of `target`'s value, added to the current engine's tweens.
std::shared_ptr<ShakeTween> Shake(const Object* target, std::function<Vector2()> getter,
                                  std::function<void(Vector2)> setter, float duration,
                                  ShakeSettings settings);

}  // namespace engine
