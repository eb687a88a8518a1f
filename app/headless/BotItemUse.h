#pragma once
// The bot's thumb using a carried item on what the view is on, as a player
// does: a tap on the item's slot picks it, a tap on the interact button (lit
// once the view finds something that takes the item) uses it.
#include "app/headless/BotTouchScreen.h"

namespace game {
class ItemSlot;
}

namespace app::BotItemUse {

// A thumb going from the item slot to the interact button.
inline constexpr float kThumbSeconds = 0.3f;

// The next tap towards using the item in `slot`; call again a thumb's move
// later until the item is gone.
void TapTowards(BotTouchScreen& screen, int finger, game::ItemSlot& slot);

}  // namespace app::BotItemUse
