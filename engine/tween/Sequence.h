#pragma once
// Tweens and callbacks laid out on one time line, played as one tween.
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
  public:
    Sequence() : Tween(0) {}
    Sequence& Append(TweenPtr tween);
    // Starts together with the tween appended last.
    Sequence& Join(TweenPtr tween);
    Sequence& Insert(float at, TweenPtr tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

  protected:
    void Apply(float t) override;

  private:
    struct Item {
        float start;
        TweenPtr tween;                  // or
        std::function<void()> callback;  // at `start`
        bool called = false;
    };
    void Place(float start, TweenPtr tween);
    void Grow(float end);
    std::vector<Item> items_;
    float lastStart_ = 0;
    float length_ = 0;
};

}  // namespace engine
