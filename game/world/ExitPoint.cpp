/*
 * Waits for the notebook signal, then runs two repeating timers on this component, one polling the
 * player's distance and one showing the reminder, until the win cancels both.
 */
#include "game/world/ExitPoint.h"

#include "game/foundation/CommonMath.h"
#include "game/foundation/Commons.h"
#include "game/foundation/SignalHub.h"
#include "game/run/GameDesign.h"
#include "game/run/GameplayCore.h"

namespace game {

void ExitPoint::Start() {
    SignalHub::OnNotebookCollected.AddListener(this, &ExitPoint::OnCollectedNote);
}

void ExitPoint::OnDestroy() {
    SignalHub::OnNotebookCollected.RemoveListener(this, &ExitPoint::OnCollectedNote);
}

void ExitPoint::OnCollectedNote() {
    if (GameplayCore::CollectedNotebookCount() < GameDesign::Instance().TotalNotebookCount()) return;
    Commons::SetInterval(
        this, [this] { CheckPlayer(); }, kCheckSeconds);
    Commons::SetInterval(
        this,
        [this] {
            if (IHud* screen = hud.Get()) screen->Notice(kReminder, kReminderShownSeconds);
        },
        kReminderSeconds);
}

void ExitPoint::CheckPeers(PeerCheck& check) const {
    check.Require(hud, "HUD");
    check.Require(player, "player");
}

void ExitPoint::CheckPlayer() {
    const IPlayer* walker = player.Get();
    if (!walker) return;
    // Both sides are squared. At the default of 1, a player 0.9 away gives 0.81 and wins, while
    // one exactly 1 away does not.
    if (CommonMath::SquareDistance(transform().position(), walker->Position()) >= sqrDistanceToPlayer) return;
    GameplayCore::Win();
    // Ends the poll as well as the reminder; a poll left running could win the run again 0.1 s
    // later.
    Commons::CancelAllTimers(this);
}

}  // namespace game
