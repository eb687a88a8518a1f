/*
 * Holds the list of tweens and advances it in Update. Killing through a target only marks tweens;
 * the sweep at the end of Update removes them along with finished and nested ones. A nested tween
 * lives on after that through the pointer its sequence holds, and moves only when the sequence
 * calls Goto.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
class DelayTween final : public Tween {
  public:
    explicit DelayTween(float seconds) : Tween(seconds) {}

  protected:
    void Apply(float) override {}
};
}  // namespace

std::shared_ptr<Sequence> TweenManager::NewSequence(const Object* target) {
    auto seq = std::make_shared<Sequence>();
    seq->SetTarget(target);
    seq->SetEase(Ease::Linear);
    Add(seq);
    return seq;
}

// Even with zero seconds the callback waits for an Update, and it does not run if the target is
// found dead first.
TweenPtr TweenManager::DelayedCall(const Object* target, float seconds, std::function<void()> callback) {
    auto t = std::make_shared<DelayTween>(seconds);
    t->SetTarget(target);
    t->OnComplete(std::move(callback));
    Add(t);
    return t;
}

int TweenManager::Kill(const Object* target, bool complete) {
    int killed = 0;
    // Completion callbacks may start new tweens; walk a copy.
    auto snapshot = active_;
    // IsActive is tested at each step because an earlier tween's completion callback may have
    // ended a later one.
    for (auto& t : snapshot)
        if (t->target() == target && t->IsActive() && !t->nested()) {
            t->Kill(complete);
            ++killed;
        }
    return killed;
}

void TweenManager::KillAll() {
    for (auto& t : active_) t->Kill(false);
    active_.clear();
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    // Fixed before the loop, so tweens added by callbacks get their first step in the next Update.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenPtr t = active_[i];
        if (!t->IsActive() || t->nested()) continue;
        // Tested before Advance, so no setter runs for a target already dead.
        if (t->TargetDead()) {
            t->Kill(false);
            continue;
        }
        t->Advance(t->unscaled() ? unscaledDt : scaledDt);
    }
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [](const TweenPtr& t) { return !t->IsActive() || t->nested(); }),
                  active_.end());
}

TweenManager& Tweens::Manager() {
    return Engine::Instance().tweens();
}

}  // namespace engine
