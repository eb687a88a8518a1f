/*
 * Gives a body's animator one looping state, fades into it on Start and back to the gait on End;
 * until Attach finds an animator, both do nothing.
 */
#include "game/cast/FigureAction.h"

namespace game {

namespace {
constexpr float kBlendSeconds = 0.15f;
// The gait's standing state; the gait moves on from it by itself.
constexpr const char* kGaitState = "idle";
}  // namespace

void FigureAction::Attach(engine::GameObject& body, float seconds) {
    engine::Animator* animator = body.GetComponent<engine::Animator>();
    if (!animator) return;
    animator->AddState({state_, seconds, true});
    animator_ = animator;
}

void FigureAction::Start() const {
    if (engine::Animator* animator = animator_.Get()) animator->CrossFade(state_, kBlendSeconds);
}

void FigureAction::End() const {
    // FirstPrize::CancelKabedon calls End even when no hug is on; without this check that would
    // fade a striding figure to idle.
    if (IsPlaying()) animator_.Get()->CrossFade(kGaitState, kBlendSeconds);
}

bool FigureAction::IsPlaying() const {
    const engine::Animator* animator = animator_.Get();
    return animator && animator->IsPlaying(state_);
}

}  // namespace game
