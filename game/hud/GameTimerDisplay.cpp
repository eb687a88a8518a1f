/*
 * Runs a repeating one-second timer while the component is enabled, each tick writing the run
 * clock into the label; cancelling before starting keeps a single timer.
 */
#include "game/hud/GameTimerDisplay.h"

#include "game/foundation/Commons.h"
#include "game/foundation/DurationText.h"
#include "game/run/RunClock.h"

namespace game {

void GameTimerDisplay::OnEnable() {
    Commons::CancelAllTimers(this);
    Commons::SetInterval(
        this, [this] { Refresh(); }, 1);
}

void GameTimerDisplay::OnDisable() {
    Commons::CancelAllTimers(this);
}

void GameTimerDisplay::Refresh() {
    if (auto* label = text.Get()) label->SetText(DurationText::Clock(RunClock::Seconds()));
}

}  // namespace game
