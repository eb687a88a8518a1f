// Detention, the jump-rope game, the ringing phone and the pinned flag.
#include <algorithm>

#include "engine/core/Time.h"
#include "game/foundation/Commons.h"
#include "game/foundation/SignalHub.h"
#include "game/run/GameDesign.h"
#include "game/run/GameplayCore.h"

namespace game {

void GameplayCore::SetLeftDetentionTime(int seconds) {
    leftDetentionTime_ = seconds;
    SignalHub::OnDetentionTimeChange.Invoke();
}

void GameplayCore::SetPlaytimeTimes(int jumps) {
    playtimeTimes_ = jumps;
    SignalHub::OnPlaytimeTimesChange.Invoke();
}

void GameplayCore::SetIsPhoneRinging(bool ringing) {
    isPhoneRinging_ = ringing;
    SignalHub::OnPhoneRing.Invoke();
}

void GameplayCore::SetIsKabedoned(bool pinned) {
    isKabedoned_ = pinned;
    SignalHub::OnKabedoned.Invoke();
}

void GameplayCore::StarDetensionTime() {
    const GameDesign& design = GameDesign::Instance();
    SetPlaytimeTimes(0);  // detention ends any jump-rope game
    SetLeftDetentionTime(design.BaseDetentionTime + design.AdditionalDetentionTime * detentionTimes_);
    SetLeftDetentionTime(std::min(leftDetentionTime_, design.MaxDetentionTime));
    ++detentionTimes_;
    CountDetention();
}

// One second at a time on game time. A way out that sets the time to 0 does
// not stop it: it finishes the wait it is in, leaves -1 and ends, and every
// listener reads 0 or less as free.
void GameplayCore::CountDetention() {
    if (leftDetentionTime_ <= 0) return;
    Commons::SetTimeout(
        this,
        [this] {
            SetLeftDetentionTime(leftDetentionTime_ - 1);
            CountDetention();
        },
        1.f);
}

void GameplayCore::StartPlaytime() { SetPlaytimeTimes(GameDesign::Instance().PlaytimeTimes); }

void GameplayCore::PlaytimeJump() {
    GameplayCore* core = Instance();
    if (!core || playtimeTimes_ <= 0) return;
    const float now = engine::Time::time();
    if (lastJumpTime_ > now) return;  // the previous jump is still in the air
    const float delay = GameDesign::Instance().PlaytimeJumpDelay;
    lastJumpTime_ = now + delay;
    // Counted just before the jump lands. It still counts if the game was
    // ended meanwhile, leaving -1, which every listener reads as no jumps owed.
    Commons::SetTimeout(core, [] { SetPlaytimeTimes(playtimeTimes_ - 1); }, delay - 0.2f);
    SignalHub::OnPlaytimeJump.Invoke();
}

}  // namespace game
