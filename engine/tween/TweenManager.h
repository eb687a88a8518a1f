#pragma once
// Owns the running tweens and advances them once per frame (after timers).
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenLerp.h"

namespace engine {

class TweenManager {
  public:
    template <class T>
    std::shared_ptr<ValueTween<T>> To(const Object* target, std::function<T()> getter,
                                      std::function<void(T)> setter, T end, float duration) {
        auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
        tween->SetTarget(target);
        Add(tween);
        return tween;
    }
    std::shared_ptr<Sequence> NewSequence(const Object* target = nullptr);
    // A tween that does nothing for `seconds`, then completes (a delayed call).
    TweenPtr DelayedCall(const Object* target, float seconds, std::function<void()> callback);

    void Add(TweenPtr tween) { active_.push_back(std::move(tween)); }
    // Kills every tween of `target`; returns how many.
    int Kill(const Object* target, bool complete = false);
    void KillAll();
    size_t ActiveCount() const { return active_.size(); }

    void Update(float scaledDt, float unscaledDt);

  private:
    std::vector<TweenPtr> active_;
};

// Shorthands through the current engine.
namespace Tweens {
TweenManager& Manager();
inline int Kill(const Object* target, bool complete = false) {
    return Manager().Kill(target, complete);
}
}  // namespace Tweens

}  // namespace engine
