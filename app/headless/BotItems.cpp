/*
 * Carries one item use at a time across frames. Act, InDetention and UseOn begin a use through
 * Start, which records the kind, the target, the time and the count held. Use then turns and taps,
 * one step a frame, until the count drops, no slot holds the item or the time runs out. They share
 * using_: while it is set, Act carries on with that use and weighs no new one.
 */
#include "app/headless/BotItems.h"

#include <cmath>

#include "app/headless/BotItemUse.h"
#include "app/headless/BotRoute.h"
#include "app/headless/BotSenses.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "game/hud/ItemSlot.h"
#include "game/player/PlayerController.h"
#include "game/run/GameDesign.h"
#include "game/world/LockedDoor.h"

namespace app {

namespace {
// Not the finger BotLook drags with, so a tap and a turning stroke stay separate touches.
constexpr int kTapFinger = 6;
constexpr float kFacingDegrees = 6;
constexpr float kGiveUpSeconds = 3;
// A throw reaches him from farther than a hand, and nearer than this he is
// upon the player anyway.
constexpr float kSodaWithin = 9;
constexpr float kSodaBeyond = 2.5f;
constexpr float kAlarmWithin = 30;
constexpr float kAlarmSeconds = 20;  // one clock at a time is enough
// Breath left (of the bar) below which food keeps the bot running.
constexpr float kHungryStamina = 0.4f;
constexpr float kPrincipalSeconds = 5;
}  // namespace

game::ItemSlot* BotItems::SpareSlot() {
    for (game::ItemIdentity kind : kSpareFirst)
        if (game::ItemSlot* slot = BotSenses::SlotHolding(kind)) return slot;
    // Reached only when no kind named in the table is held.
    return BotSenses::AnyHeldSlot();
}

bool BotItems::Act(engine::Vector3 position, const BotAwareness& awareness, const BotEvasion& evasion,
                   float now) {
    if (using_) {
        // Start gives the soda no target. It is filled in here and follows his latest estimate, so
        // the bot keeps turning with him as he moves.
        if (*using_ == game::ItemIdentity::Soda && awareness.teacher())
            target_ = awareness.teacher()->position;
        if (Use(*using_, target_, position, now)) return true;
        using_.reset();
        return false;
    }
    if (!BotSenses::TeacherIsHunting()) return false;
    const std::optional<engine::Vector3> threat = evasion.Threat(now);
    if (!threat) return false;
    const float distance = BotRoute::FlatDistance(position, *threat);
    if (awareness.SeesTeacher() && distance < kSodaWithin && distance > kSodaBeyond &&
        BotSenses::HeldCount(game::ItemIdentity::Soda) > 0) {
        Start(game::ItemIdentity::Soda, "the head teacher is close and in view: throwing a soda at him", now);
        return true;
    }
    if (!awareness.SeesTeacher() && now >= nextAlarmAt_ && distance < kAlarmWithin &&
        now - awareness.teacher()->time < 3 && BotSenses::HeldCount(game::ItemIdentity::AlarmClock) > 0) {
        // Counted from the start of the use, so one that is given up also holds back the next
        // clock for 20 seconds.
        nextAlarmAt_ = now + kAlarmSeconds;
        Start(game::ItemIdentity::AlarmClock,
              "the head teacher is near and out of sight: ringing an alarm clock", now);
        return true;
    }
    const game::PlayerController* body = game::PlayerController::Instance();
    if (body && evasion.InDanger(position, now) &&
        body->Stamina() < kHungryStamina * game::GameDesign::Instance().MaxStamina &&
        !awareness.SawPrincipalWithin(kPrincipalSeconds, now) &&
        BotSenses::HeldCount(game::ItemIdentity::Food) > 0) {
        Start(game::ItemIdentity::Food, "out of breath with the head teacher near: eating, to run on", now);
        return true;
    }
    return false;
}

void BotItems::InDetention(engine::Vector3 position, float now) {
    // Without a key, a use begun before detention is dropped as well, so Act does not resume it
    // afterwards.
    if (BotSenses::HeldCount(game::ItemIdentity::Key) == 0) {
        using_.reset();
        return;
    }
    const auto locks = engine::Engine::Instance().FindObjectsOfType<game::LockedDoor>();
    if (locks.empty()) return;
    if (!using_) Start(game::ItemIdentity::Key, "in detention with a key: unlocking the office door", now);
    // The door is passed directly because Start was given no target. A try that times out clears
    // using_, and the next frame begins a new one while a key is still held.
    if (!Use(game::ItemIdentity::Key, locks.front()->transform().position(), position, now)) using_.reset();
}

void BotItems::UseOn(game::ItemIdentity kind, engine::Vector3 target, const std::string& why, float now) {
    Start(kind, why, now, target);
}

void BotItems::Start(game::ItemIdentity kind, const std::string& why, float now,
                     std::optional<engine::Vector3> target) {
    using_ = kind;
    target_ = target;
    usingSince_ = now;
    // The measure of success: with two held at the start, a count of one tells Use that the item
    // went.
    heldAtStart_ = BotSenses::HeldCount(kind);
    timeline_.Note("bot: " + why);
}

bool BotItems::Use(game::ItemIdentity kind, std::optional<engine::Vector3> target, engine::Vector3 position,
                   float now) {
    game::ItemSlot* slot = BotSenses::SlotHolding(kind);
    const bool used = BotSenses::HeldCount(kind) < heldAtStart_;
    if (!slot || used || now - usingSince_ > kGiveUpSeconds) return false;
    if (target) {
        const float wanted = BotSenses::YawTowards(position, *target);
        const float view = BotSenses::ViewYaw();
        look_.TurnTowards(wanted, view, now);
        // True here means still turning. No tap goes out until the view is within 6 degrees, and
        // the 3 second limit runs on meanwhile.
        if (std::fabs(engine::Mathf::DeltaAngle(view, wanted)) > kFacingDegrees) return true;
    }
    if (now < nextTapAt_) return true;
    // Spaces the taps by a thumb's move, so picking the slot and pressing the interact button fall
    // on different frames.
    nextTapAt_ = now + BotItemUse::kThumbSeconds;
    look_.Release();
    BotItemUse::TapTowards(screen_, kTapFinger, *slot);
    return true;
}

}  // namespace app
