#pragma once
// What the HUD shows of the run's state: the collected-notebook counter, the
// mode's goal for the first seconds of a run, and the overlay of detention (with its button to leave for a
// rewarded advertisement) or of the jump-rope game (with its jump button). The widgets are set by
// HudScreenBuilder; UIManager calls the handlers on the run's signals.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRef.h"
#include "game/foundation/TimerHandle.h"

namespace game {

class HudRunOverlays {
  public:
    engine::ui::WidgetRef<engine::ui::Label> txtCollectedNotebook;
    engine::ui::WidgetRef<engine::ui::Label> overlayText;
    engine::ui::WidgetRef<engine::ui::Button> jumpBtn;
    engine::ui::WidgetRef<engine::ui::Button> escapeBtn;
    engine::ui::WidgetRef<engine::ui::Label> goalText;

    // Seconds of play the goal stays on screen.
    static constexpr float kGoalSeconds = 6;
    // What the run asks of the player in the current mode.
    static std::string GoalLine();

    void UpdateNotebookCounter();
    // After a win the run core's count is cleared; the counter keeps the full one.
    void ShowAllNotebooksIn();
    // Shows the goal until `owner` has seen kGoalSeconds of play, or an overlay takes its place.
    void ShowGoal(engine::Component& owner);
    // The overlay label is shared with the jump-rope game: each handler
    // writes its own text and switches it by its own rule.
    void OnDetentionTimeChange();
    void OnPlaytimeTimesChange();

    static void Jump();
    // Leaves detention for a rewarded advertisement.
    static void Escape();

  private:
    void HideGoalUnder(const engine::ui::Label* overlay);
    TimerHandle goalOff_;
};

}  // namespace game
