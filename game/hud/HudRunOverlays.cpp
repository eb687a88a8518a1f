/*
 * Writes the run's state into the HUD's labels and shows the buttons that go with it. Detention
 * and the jump-rope game share one overlay label, and whichever handler leaves it active also
 * removes the goal text and cancels its timer. Jump and Escape are static and keep no hold on the
 * HUD.
 */
#include "game/hud/HudRunOverlays.h"

#include <string>

#include "engine/core/Time.h"
#include "game/foundation/Commons.h"
#include "game/run/GameDesign.h"
#include "game/run/GameplayCore.h"
#include "game/services/ServiceManager.h"

namespace game {

void HudRunOverlays::UpdateNotebookCounter() {
    if (auto* label = txtCollectedNotebook.Get())
        label->SetText(std::to_string(GameplayCore::CollectedNotebookCount()) + "/" +
                       std::to_string(GameDesign::Instance().TotalNotebookCount()));
}

// Uses the total for both numbers, so with 7 notebooks it reads "7/7" whatever the run's count is
// by then.
void HudRunOverlays::ShowAllNotebooksIn() {
    const std::string total = std::to_string(GameDesign::Instance().TotalNotebookCount());
    if (auto* label = txtCollectedNotebook.Get()) label->SetText(total + "/" + total);
}

std::string HudRunOverlays::GoalLine() {
    // Mode 1 is the endless one, so its goal names no total.
    if (GameplayCore::GameMode == 1) return "Collect as many notebooks as you can: they come back";
    return "Find " + std::to_string(GameDesign::Instance().TotalNotebookCount()) + " notebooks, then an exit";
}

// Any earlier timer is cancelled before a new one starts. Otherwise a goal shown again after 4 s
// would be hidden by the first timer 2 s later, instead of after its own 6 s.
void HudRunOverlays::ShowGoal(engine::Component& owner) {
    engine::ui::Label* label = goalText.Get();
    if (!label) return;
    label->SetText(GoalLine());
    label->SetActive(true);
    // Counted in play, so the opening advertisement does not eat it.
    goalOff_.Cancel();
    goalOff_ = Commons::SetTimeoutScaledTime(
        &owner,
        [this] {
            if (auto* goal = goalText.Get()) goal->SetActive(false);
        },
        kGoalSeconds);
}

// The overlay sits where the goal does; the run's state is the newer news.
void HudRunOverlays::HideGoalUnder(const engine::ui::Label* overlay) {
    // A hidden overlay leaves the goal and its timer alone, so handlers may call this after every
    // change.
    if (!overlay || !overlay->activeSelf()) return;
    goalOff_.Cancel();
    if (auto* goal = goalText.Get()) goal->SetActive(false);
}

void HudRunOverlays::OnDetentionTimeChange() {
    const int left = GameplayCore::LeftDetentionTime();
    const bool detained = left > 0;
    if (auto* label = overlayText.Get()) {
        label->SetActive(detained);
        // The text is rewritten only while time is left; at zero the label and the button are just
        // switched off.
        if (detained)
            label->SetText("You are fined cleaning the toilet! <br> " + std::to_string(left) +
                           " seconds demand!<br><br>Watch an ads to exit here right now!<br><br><br><br>");
    }
    if (auto* button = escapeBtn.Get()) button->SetActive(detained);
    HideGoalUnder(overlayText.Get());
}

void HudRunOverlays::OnPlaytimeTimesChange() {
    const int total = GameDesign::Instance().PlaytimeTimes;
    const int owed = GameplayCore::PlaytimeTimes();
    engine::ui::Button* button = jumpBtn.Get();
    // Set before the label, whose visibility below is read from this button.
    if (button) button->SetActive(owed > 0);
    if (auto* label = overlayText.Get()) {
        // Shows jumps done, not jumps owed: with 5 in total and 3 still owed it reads "2/5".
        label->SetText("Time to jump! <br> " + std::to_string(total - owed) + "/" + std::to_string(total) +
                       " <br><br><br><br>");
        // The label follows the button's real visibility, so it also stays hidden when a parent of
        // the button is inactive or there is no button.
        label->SetActive(button && button->activeInHierarchy());
    }
    HideGoalUnder(overlayText.Get());
}

void HudRunOverlays::Jump() {
    GameplayCore::PlaytimeJump();
}

void HudRunOverlays::Escape() {
    // The advertisement can close after a scene change, so its callback
    // touches only the run's and the engine's state.
    const bool showing = ServiceManager::ShowReward([](bool rewarded) {
        // Time restarts even when the reward was not earned; only the release from detention
        // depends on it.
        engine::Time::SetTimeScale(1);
        if (!rewarded) return;
        GameplayCore::SetLeftDetentionTime(0);
        ServiceManager::TryLog("escape_button_used");
    });
    // Time is stopped only if the advertisement is showing, because the callback above is what
    // starts it again.
    if (showing) engine::Time::SetTimeScale(0);
}

}  // namespace game
