#pragma once
// A value animated over time. Every tween is created through the engine's
// TweenManager (or the Tweens helpers), updates on scaled game time unless set
// to unscaled, and dies with its target object.
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // true: runs on real time, also while the time scale is 0.
    Tween& SetUpdate(bool unscaled);
    // -1 loops for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetTarget(const Object* target);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);

    // Stops it; with `complete` it first jumps to its end (and calls OnComplete).
    void Kill(bool complete = false);
    bool IsActive() const { return !killed_ && !finished_; }
    bool IsComplete() const { return finished_; }
    float duration() const { return duration_; }
    bool unscaled() const { return unscaled_; }
    const Object* target() const { return target_; }
    bool TargetDead() const;

    // Engine side: move to `elapsed` seconds since the tween began (delay included).
    void Goto(float elapsed);
    void Advance(float dt) { Goto(elapsed_ + dt); }
    float elapsed() const { return elapsed_; }
    bool nested() const { return nested_; }
    // Total length with delay and loops; infinite loops report the single loop.
    float FullDuration() const;

  protected:
    explicit Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}
    // Called once, when the delay is over: capture start values here.
    virtual void Begin() {}
    // `t` is the eased progress of the current loop, 0 to 1.
    virtual void Apply(float t) = 0;

  private:
    friend class Sequence;
    float duration_;
    float delay_ = 0;
    float elapsed_ = 0;
    Ease ease_ = kDefaultEase;
    bool unscaled_ = false;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    const Object* target_ = nullptr;
    std::weak_ptr<const bool> targetAlive_;
    bool hasTarget_ = false;
    bool begun_ = false;
    bool finished_ = false;
    bool killed_ = false;
    bool nested_ = false;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
};

using TweenPtr = std::shared_ptr<Tween>;

// Linear interpolation per value type; rotations take the shortest way.
template <class T>
struct TweenLerp;

template <class T>
class ValueTween final : public Tween {
  public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  protected:
    void Begin() override { from_ = getter_(); }
    void Apply(float t) override { setter_(TweenLerp<T>::Lerp(from_, end_, t)); }

  private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T from_{};
    T end_;
};

}  // namespace engine
