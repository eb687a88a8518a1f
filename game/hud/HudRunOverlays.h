#pragma once
// What the HUD shows of the run's state: the collected-notebook counter, and
// the overlay of detention (with its button to leave for a rewarded
// advertisement) or of the jump-rope game (with its jump button). The widgets
// are set by HudScreenBuilder; UIManager calls the handlers on the run's
// signals.
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRef.h"

namespace game {

class HudRunOverlays {
  public:
    engine::ui::WidgetRef<engine::ui::Label> txtCollectedNotebook;
    engine::ui::WidgetRef<engine::ui::Label> overlayText;
    engine::ui::WidgetRef<engine::ui::Button> jumpBtn;
    engine::ui::WidgetRef<engine::ui::Button> escapeBtn;

    void UpdateNotebookCounter();
    // The overlay label is shared with the jump-rope game: each handler
    // writes its own text and switches it by its own rule.
    void OnDetentionTimeChange();
    void OnPlaytimeTimesChange();

    static void Jump();
    // Leaves detention for a rewarded advertisement.
    static void Escape();
};

}  // namespace game
