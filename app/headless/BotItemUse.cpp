/*
 * Makes one tap per call, chosen from the slot's present state, so the caller must space the
 * calls.
 */
#include "app/headless/BotItemUse.h"

#include "app/headless/BotSenses.h"
#include "game/hud/ItemSlot.h"

namespace app::BotItemUse {

void TapTowards(BotTouchScreen& screen, int finger, game::ItemSlot& slot) {
    // Picking and using never share a call: the interact button is considered only once the slot
    // is selected.
    if (!BotSenses::IsSelected(slot)) {
        if (screen.CanReach(slot)) screen.Tap(finger, BotTouchScreen::CentreOf(slot));
        return;
    }
    engine::ui::Button* interact = BotSenses::InteractButton();
    if (interact && interact->IsInteractable() && screen.CanReach(*interact))
        screen.Tap(finger, BotTouchScreen::CentreOf(*interact));
}

}  // namespace app::BotItemUse
