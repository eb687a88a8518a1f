#include "game/cast/FirstPrize.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/Commons.h"
#include "game/ports/ICameraController.h"
#include "game/ports/IPlayerController.h"
#include "game/run/GameDesign.h"
#include "game/run/GameplayCore.h"
#include "game/run/GlobalData.h"
#include "game/services/ServiceManager.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kNothingHit = std::numeric_limits<float>::max();

int MaskOf(int GlobalData::*layer) {
    const GlobalData* config = GlobalData::Instance();
    return config ? config->*layer : 0;
}
}  // namespace

void FirstPrize::OnStart() {
    Commons::SetInterval(
        this, [this] { OnCheckPlayer(); }, kCheckInterval);
    instance_ = this;
}

void FirstPrize::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
    // A pin must not outlive him.
    if (isKabedon)
        if (IPlayerController* controller = IPlayerController::Instance())
            controller->LockPosition(Vector3::zero());
    NpcPatrol::OnDestroy();
}

void FirstPrize::OnCheckPlayer() {
    const Vector3 prev = CurrentTargetPos();
    SetCurrentTargetPos(NilVector);  // back to the patrol graph unless he sees the player
    if (IsLocked()) return;
    const float now = engine::Time::time();
    if (now < lastKabedonTime) return;
    const engine::Transform* player = IPlayerController::Transform();
    if (!player) return;
    const Vector3 p0 = player->position();
    const Vector3 v = p0 - Position();
    if (Vector3::Dot(v.Normalized(), transform().forward()) < 0) return;  // behind him
    // He sees only along the hallway: a line through a room is no sight.
    if (engine::Physics::Linecast(Position(), p0, MaskOf(&GlobalData::notTheHallLayer))) return;

    SetCurrentTargetPos(p0);
    // Heading for the very spot the player stands on means he has greeted
    // this player already; a player standing still is not greeted again.
    if ((prev - p0).SqrMagnitude() >= 1e-10f && lastSayTime < now) {
        lastSayTime = now + kSayEverySeconds;
        Say(see);
        cumTimeout = Commons::SetTimeout(
            this, [this] { Say(cum); }, kComeAfterSeconds);
    }
    if (v.SqrMagnitude() <= GameDesign::Instance().SqrFirstPrizeKabedonDistance) Kabedon();
}

std::array<Vector3, 7> FirstPrize::WallSearchDirections(const engine::Transform& player) {
    const Vector3 forward = player.forward();
    const Vector3 right = player.right();
    const Quaternion left45 = Quaternion::AngleAxis(45, Vector3::up());
    const Quaternion right45 = Quaternion::AngleAxis(-45, Vector3::up());
    return {forward,           right, -right, left45 * forward, right45 * forward, left45 * -forward,
            right45 * -forward};
}

float FirstPrize::WallDistance(Vector3 position, Vector3 direction) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(position, direction, hit, kMaxWallDistance,
                                  MaskOf(&GlobalData::obstacleLayer)))
        return kNothingHit;
    return hit.distance;
}

std::optional<FirstPrize::WallHit> FirstPrize::FindWall(Vector3 from,
                                                        const std::array<Vector3, 7>& directions) {
    float best = kNothingHit;
    size_t index = 0;
    for (size_t i = 0; i < directions.size(); ++i) {
        const float d = WallDistance(from, directions[i]);
        // Strictly nearer: on a tie the earlier direction stays.
        if (d >= kMinWallDistance && d < best) {
            best = d;
            index = i;
        }
    }
    if (best == kNothingHit) return std::nullopt;
    return WallHit{index, best};
}

void FirstPrize::Kabedon() {
    if (GameplayCore::IsInDetentionTime()) return;
    IPlayerController* controller = IPlayerController::Instance();
    const engine::Transform* player = IPlayerController::Transform();
    if (!controller || !player) return;
    const Vector3 p = player->position();
    const std::array<Vector3, 7> directions = WallSearchDirections(*player);
    // From the knees: a ray along the floor runs on the walls' bottom faces.
    const std::optional<WallHit> wall = FindWall(p + Vector3::up() * kWallSearchHeight, directions);
    // Nothing to pin the player against: no push, and no cooldown either.
    if (!wall) return;
    const Vector3 towardsWall = directions[wall->index];

    cumTimeout.Cancel();  // he got there first: no "wait for me"
    if (engine::AudioSource* voice = audioSource.Get()) voice->Stop();
    Say(hug);
    hugging.Start();
    isKabedon = true;
    isAutoMoving = false;

    const Vector3 w = p + towardsWall * wall->distance;
    Vector3 fromWall = Position() - w;
    fromWall.y = 0;  // he stays on his own floor
    Vector3 stand = w + fromWall.Normalized() * kStandOffWall;
    stand.y = Position().y;
    KillMoves();
    stepTween = engine::Tweens::Move(transform(), stand, kStepSeconds);
    stepTween->SetEase(engine::kDefaultEase);  // he slows into the step
    autoBackToPatrolTimer = Commons::SetTimeout(
        this, [this] { CancelKabedon(); }, kHoldSeconds);
    transform().SetForward(towardsWall);
    if (ICameraController* camera = ICameraController::Instance())
        if (const engine::Transform* pivot = camera->target())
            camera->DoLookAt(pivot->position() - transform().forward());
    lastKabedonTime = engine::Time::time() + GameDesign::Instance().FirstPrizeKabedonCooldown;
    // The HUD hears of the pin (held scissors can free the player now)...
    GameplayCore::SetIsKabedoned(true);
    // ...and a rope game cannot go on against a wall.
    GameplayCore::SetPlaytimeTimes(0);
    ServiceManager::TryLog("firstPrize_meet");
}

void FirstPrize::OnUpdate() {
    if (!isKabedon || GameplayCore::IsInDetentionTime()) return;
    if (IPlayerController* controller = IPlayerController::Instance())
        controller->LockPosition(Position() + transform().forward() * kHoldInFront);
}

void FirstPrize::CancelKabedon(bool andBackToPatrol) {
    const bool wasKabedon = isKabedon;
    isKabedon = false;
    hugging.End();
    if (IPlayerController* controller = IPlayerController::Instance())
        controller->LockPosition(Vector3::zero());
    if (wasKabedon) GameplayCore::SetIsKabedoned(false);
    if (andBackToPatrol) BackToPatrol();
}

void FirstPrize::Rotate() {
    CancelKabedon(false);
    isAutoMoving = false;
    autoBackToPatrolTimer.Cancel();
    lastKabedonTime = engine::Time::time() + GameDesign::Instance().FirstPrizeKabedonCooldown;
    // The spin adds up about his own vertical axis from wherever he faces.
    engine::Transform* self = &transform();
    const Quaternion from = self->localRotation();
    KillMoves();
    spinTween = engine::Engine::Instance().tweens().To<float>(
        &gameObject(), [] { return 0.f; },
        [self, from](float degrees) {
            self->SetLocalRotation(from * Quaternion::AngleAxis(degrees, Vector3::up()));
        },
        kSpinDegrees, kSpinSeconds);
    spinTween->OnComplete([this] { BackToPatrol(); });
}

void FirstPrize::OnLocked() {
    // Whoever carries him now decides where he is: no step, no spin.
    KillMoves();
    CancelKabedon(true);
}

void FirstPrize::KillMoves() {
    if (stepTween) stepTween->Kill();
    if (spinTween) spinTween->Kill();
    stepTween.reset();
    spinTween.reset();
}

bool FirstPrize::Interact(const Item& item) {
    if (NpcPatrol::Interact(item)) return true;
    if (item.Id() != ItemIdentity::Scissors) return false;
    Rotate();
    return true;
}

void FirstPrize::Say(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (engine::AudioSource* voice = audioSource.Get(); voice && clip) voice->PlayOneShot(clip);
}

}  // namespace game
