/*
 * The lock state is compared with the previous call's, so JustDropped lasts for one call only; a
 * missing body counts as not carried.
 */
#include "app/headless/BotSwept.h"

#include "game/player/PlayerController.h"

namespace app {

BotSwept::State BotSwept::Update() {
    const game::Character* body = game::PlayerController::Player();
    const bool carried = body && body->IsLocked();
    const bool dropped = carried_ && !carried;
    carried_ = carried;
    if (carried) return State::Carried;
    return dropped ? State::JustDropped : State::Free;
}

}  // namespace app
