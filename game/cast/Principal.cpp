/*
 * Runs the principal from patrol through chase to detention. A repeating check looks for the
 * player and starts a chase, keeps one going or turns it into a catch; the walking itself is left
 * to the base class, which is only given a target. Losing sight swaps the moving target for a
 * fixed point, and reaching that point starts the give-up timer. A catch stops game time, so the
 * rest of it waits on an unscaled timer and the screen fade until ArriveInOffice sets time going
 * again.
 */
#include "game/cast/Principal.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/cast/Gorvo.h"
#include "game/cast/SightLine.h"
#include "game/foundation/CommonMath.h"
#include "game/foundation/Commons.h"
#include "game/ports/IPlayerController.h"
#include "game/run/GameplayCore.h"
#include "game/services/ServiceManager.h"

namespace game {

using engine::Vector3;

namespace {

// Where he steps up to the player, in this order of preference on ties.
constexpr Vector3 kStepUpDirections[] = {Vector3::forward(), Vector3::back(), Vector3::left(),
                                         Vector3::right()};

}  // namespace

void Principal::OnStart() {
    Commons::SetInterval(
        this, [this] { OnCheckPlayer(); }, kCheckInterval);
}

// The chase has no flag of its own: it lasts as long as the player is the current target. Walking
// to the last seen place still counts, since that sets a fixed point and leaves the target alone.
bool Principal::IsChasing() const {
    const engine::Transform* player = IPlayerController::Transform();
    return player && CurrentTarget() == player;
}

void Principal::CheckPeers(PeerCheck& check) const {
    NpcPatrol::CheckPeers(check);
    check.Require(fade, "screen fade");
}

bool Principal::SeesPlayer() const {
    const engine::Transform* player = IPlayerController::Transform();
    if (!player) return false;
    // Only the start of the line is raised; it slants down to the player's own position, so an
    // obstacle close to the player can still block it.
    const Vector3 eye(Position().x, kSightHeight, Position().z);
    return SightLine::IsClear(eye, player->position());
}

void Principal::OnCheckPlayer() {
    if (IsLocked() || GameplayCore::LeftDetentionTime() > 0) return;
    engine::Transform* player = IPlayerController::Transform();
    if (!player) return;

    if (IsChasing()) {
        if (!SeesPlayer()) {
            // Taken once, when sight is lost.
            if (IsTrackingDirectly()) SetCurrentTargetPos(player->position());
            return;
        }
        // Back in sight: without the fixed point he follows the player's transform again, and a
        // give-up timer already running must not end the renewed chase.
        SetCurrentTargetPos(NilVector);
        StopBackToPatrol();
        if (CommonMath::SquareDistance(Position(), player->position()) < kSqrCatchDistance) CatchPlayer();
        return;
    }

    if (!SeesPlayer()) return;
    const Rule rule = BrokenRule();
    // Stored before the None test, so seeing the player break no rule clears the old line. A
    // running chase returns earlier, which keeps its line for CatchPlayer to repeat.
    clip = LineOf(rule);
    if (rule == Rule::None) return;
    SetCurrentTarget(player);
    Say(clip);
    StopBackToPatrol();
}

// Needs a player in the scene, which SeesPlayer has established for the caller.
Principal::Rule Principal::BrokenRule() const {
    if (IPlayerController::IsRunningCached()) return Rule::NoRunning;
    const engine::GameObject* playerObject = &IPlayerController::Transform()->gameObject();
    for (const Peer<IDoor>& ref : restrictDoor) {
        const IDoor* door = ref.Get();
        if (door && door->IsOpening() && door->LastOpenBy() == playerObject) return Rule::NoEnter;
    }
    // A controller whose stamina cost never changed reads 0; that is no meal.
    if (const IPlayerController* controller = IPlayerController::Instance()) {
        const float changed = controller->StaminaMultiplierChangedTime();
        // With the cost changed at 12.0, a check at 12.8 counts as eating and one at 13.0 no
        // longer does.
        if (changed > 0 && engine::Time::time() - changed < kEatingSeconds) return Rule::NoEat;
    }
    return Rule::None;
}

const std::shared_ptr<const engine::AudioClip>& Principal::LineOf(Rule rule) const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::shared_ptr<const engine::AudioClip> kSilence;
    switch (rule) {
        case Rule::NoRunning:
            return noRunning;
        case Rule::NoEnter:
            return noEnter;
        case Rule::NoEat:
            return noEat;
        case Rule::None:
            break;
    }
    return kSilence;
}

void Principal::OnPathReached() {
    if (!IsChasing()) {
        NpcPatrol::OnPathReached();
        return;
    }
    // Following the player, or already waiting to give up: nothing to do.
    if (IsTrackingDirectly() || backToPatrol.IsRunning()) return;
    // Route updates can call this again while he stands at the point; the stored handle shows the
    // timer is running, so the wait is not started afresh.
    backToPatrol = Commons::SetTimeout(
        this, [this] { BackToPatrol(); }, kGiveUpSeconds);
}

void Principal::CatchPlayer() {
    if (GameplayCore::LeftDetentionTime() > 0) return;
    IPlayerController* controller = IPlayerController::Instance();
    engine::Transform* player = IPlayerController::Transform();
    const GameplayCore* core = GameplayCore::Instance();
    const engine::Transform* office = core ? core->GetRoomPosition(Room::PrincipalOffice) : nullptr;
    if (!controller || !player) return;
    if (!office) {
        // Without an office there is nowhere to take the player: no catch at
        // all, rather than a frozen game.
        if (!officeMissingLogged)
            engine::Log::Error("Principal: the scene has no office spot; he cannot catch");
        officeMissingLogged = true;
        return;
    }

    isAutoLookat = false;
    UpdatePosition(player->position());
    engine::Time::SetTimeScale(0);
    const Vector3 officeAt = office->position();
    if (MovingObject* body = IPlayerController::Player()) body->ForceUnlock();
    if (engine::AudioSource* voice = audioSource.Get()) voice->Stop();
    if (ICameraController* camera = controller->Camera()) {
        const engine::Transform* pivot = camera->target();
        // Looking at his place but at the pivot's own height keeps the view level.
        const float eyeHeight = pivot ? pivot->position().y : player->position().y;
        camera->DoLookAt({Position().x, eyeHeight, Position().z});
    }
    if (clip) Say(clip);
    // The time scale is 0 by now, so a timer on game time would not run out.
    Commons::SetTimeoutUnscaledTime(
        this,
        [this, officeAt] {
            if (IScreenFade* screen = fade.Get()) {
                screen->FadeThen([this, officeAt] { ArriveInOffice(officeAt); });
                return;
            }
            engine::Log::Warning(
                "Principal: no screen fade yet; the player is taken to the office without it");
            ArriveInOffice(officeAt);
        },
        kCatchSeconds);
    ServiceManager::TryLog("principal_catched");
}

void Principal::ArriveInOffice(Vector3 office) {
    isAutoLookat = true;
    if (IPlayerController* controller = IPlayerController::Instance()) controller->LockAndTeleport(office);
    HeadToNearestNode();
    Say(catched);
    engine::Time::SetTimeScale(1);
    transform().SetPosition(office);
    if (IPlayerController* controller = IPlayerController::Instance())
        if (ICameraController* camera = controller->Camera())
            if (engine::Transform* pivot = camera->target()) pivot->SetForward(Vector3::back());
    // The release sends him to the node nearest the office.
    ForceUnlock();
    if (GameplayCore* core = GameplayCore::Instance()) core->StarDetensionTime();
    if (Gorvo* teacher = Gorvo::Instance()) teacher->OnPlayerCatched();
}

// Picks the nearest of four spots around the player and faces him towards the player. With the
// player at (0,0,0), him at (3,0,1) and all sides clear, the right spot (4.5,0,0) wins with a
// squared distance of 3.25. If no side is clear he keeps his place and facing.
void Principal::UpdatePosition(Vector3 player) {
    const Vector3 from = Position();
    float best = std::numeric_limits<float>::infinity();
    Vector3 spot = from;
    for (Vector3 direction : kStepUpDirections) {
        // Tested to 5 units though he stands at 4.5, which leaves some room behind him.
        if (!SightLine::IsClear(from, player + direction * kStepUpClearance)) continue;
        const Vector3 candidate = player + direction * kStepUpDistance;
        const float d = CommonMath::SquareDistance(candidate, from);
        if (d < best) {
            best = d;
            spot = candidate;
            transform().SetForward(-direction);
        }
    }
    transform().SetPosition(spot);
}

void Principal::Say(const std::shared_ptr<const engine::AudioClip>& line) {
    if (engine::AudioSource* voice = audioSource.Get(); voice && line) voice->PlayOneShot(line);
}

}  // namespace game
