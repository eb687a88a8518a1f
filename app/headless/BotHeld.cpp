/*
 * Play compares this frame's rope game and pin with the last frame's, notes the changes, then
 * hands the frame to GetFree or JumpRope. Both share one finger and nextTapAt_, so a tap for one
 * also delays the other.
 */
#include "app/headless/BotHeld.h"

#include "app/headless/BotItemUse.h"
#include "app/headless/BotSenses.h"
#include "game/hud/ItemSlot.h"
#include "game/run/GameplayCore.h"

namespace app {

namespace {
constexpr int kHeldFinger = 4;
// The rope game takes one jump a second.
constexpr float kJumpSeconds = 1.05f;
}  // namespace

bool BotHeld::Play(float now) {
    const bool jumping = game::GameplayCore::PlaytimeTimes() > 0;
    // A pin goes before the rope game when both hold.
    const bool pinned = BotSenses::PlayerIsPinned();
    if (jumping && !inRopeGame_) Note("caught by Playtime: jumping through her rope game");
    if (!jumping && inRopeGame_) Note("the rope game is over");
    if (!pinned && pinned_) Note("free of FirstPrize again");
    // Stored only after the comparisons above, which need last frame's value.
    inRopeGame_ = jumping;
    if (pinned && !pinned_)
        Note(BotSenses::SlotHolding(game::ItemIdentity::Scissors)
                 ? "pinned by FirstPrize: cutting free with scissors"
                 : "pinned by FirstPrize: waiting it out");
    pinned_ = pinned;
    if (pinned)
        GetFree(now);
    else if (jumping)
        JumpRope(now);
    return pinned || jumping;
}

void BotHeld::JumpRope(float now) {
    engine::ui::Button* jump = BotSenses::JumpButton();
    if (!jump || !jump->IsInteractable() || now < nextTapAt_) return;
    screen_.Tap(kHeldFinger, BotTouchScreen::CentreOf(*jump));
    nextTapAt_ = now + kJumpSeconds;
}

void BotHeld::GetFree(float now) {
    game::ItemSlot* scissors = BotSenses::SlotHolding(game::ItemIdentity::Scissors);
    // The slot is looked up anew each time, so without scissors no tap is made and the bot waits.
    if (!scissors || now < nextTapAt_) return;
    nextTapAt_ = now + BotItemUse::kThumbSeconds;
    BotItemUse::TapTowards(screen_, kHeldFinger, *scissors);
}

}  // namespace app
