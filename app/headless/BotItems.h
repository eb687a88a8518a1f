#pragma once
// What the bot does with what it carries, when it helps, as a player would
// (a tap on the item's slot, then on the interact button):
// - a soda thrown at the head teacher when he is in view and within a throw,
//   which halves his walk for a while;
// - an alarm clock thrown down when he is near and out of sight, to lure him
//   off while the bot gets away;
// - food, to run without tiring, when he is close behind and the principal
//   is not looking (eating in front of him means detention);
// - the key on the office's locked door in detention;
// - a coin in the pay phone, when the bot has gone there to ring it
//   (BotPhone).
// It keeps one item in hand at a time and gives up on a use that does not
// come off within a few seconds.
#include <optional>
#include <string>

#include "app/headless/BotAwareness.h"
#include "app/headless/BotEvasion.h"
#include "app/headless/BotLook.h"
#include "app/headless/BotTouchScreen.h"
#include "app/headless/RunTimeline.h"
#include "game/foundation/ItemIdentity.h"

namespace game {
class ItemSlot;
}

namespace app {

class BotItems {
  public:
    // Items for the bully, the least useful first.
    static constexpr game::ItemIdentity kSpareFirst[] = {
        game::ItemIdentity::CassetteTape, game::ItemIdentity::Coin, game::ItemIdentity::Spray,
        game::ItemIdentity::Food,         game::ItemIdentity::Key,  game::ItemIdentity::AlarmClock,
        game::ItemIdentity::Scissors,     game::ItemIdentity::Soda,
    };

    // The held item the bot can best spare, or null when it holds nothing.
    static game::ItemSlot* SpareSlot();

    BotItems(BotTouchScreen& screen, BotLook& look, RunTimeline& timeline)
        : screen_(screen), look_(look), timeline_(timeline) {}

    // One frame while the bot is free to move; true while a use takes the
    // frame (it stands and turns to the target).
    bool Act(engine::Vector3 position, const BotAwareness& awareness, const BotEvasion& evasion, float now);
    // One frame of detention: the key, if carried, on the office's door.
    void InDetention(engine::Vector3 position, float now);
    // Starts using `kind` on the thing standing at `target`; the next frames
    // of Act turn to it and tap.
    void UseOn(game::ItemIdentity kind, engine::Vector3 target, const std::string& why, float now);
    // A use is under way.
    bool busy() const { return using_.has_value(); }

  private:
    // Turns to `target` (none: a self-use item, any way will do) and taps
    // towards using `kind`; false once the use is over or given up.
    bool Use(game::ItemIdentity kind, std::optional<engine::Vector3> target, engine::Vector3 position,
             float now);
    void Start(game::ItemIdentity kind, const std::string& why, float now,
               std::optional<engine::Vector3> target = std::nullopt);

    BotTouchScreen& screen_;
    BotLook& look_;
    RunTimeline& timeline_;
    std::optional<game::ItemIdentity> using_;
    std::optional<engine::Vector3> target_;  // what the item in use is aimed at
    float usingSince_ = 0;
    int heldAtStart_ = 0;
    float nextTapAt_ = 0;
    float nextAlarmAt_ = 0;
};

}  // namespace app
