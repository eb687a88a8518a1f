#include "game/cast/Playtime.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/cast/SightLine.h"
#include "game/foundation/Commons.h"
#include "game/foundation/SignalHub.h"
#include "game/ports/ICameraController.h"
#include "game/ports/IPlayerController.h"
#include "game/run/GameDesign.h"
#include "game/run/GameplayCore.h"
#include "game/services/ServiceManager.h"

namespace game {

using engine::Vector3;

void Playtime::OnStart() {
    Commons::SetInterval(
        this, [this] { OnCheckPlayer(); }, kCheckInterval);
    SignalHub::OnPlaytimeTimesChange.AddListener(this, &Playtime::OnPlaytimeTimesChange);
    instance_ = this;
}

void Playtime::OnDestroy() {
    SignalHub::OnPlaytimeTimesChange.RemoveListener(this, &Playtime::OnPlaytimeTimesChange);
    if (instance_.Get() == this) instance_.Reset();
    NpcPatrol::OnDestroy();
}

void Playtime::OnCheckPlayer() {
    if (IsLocked()) return;
    if (GameplayCore::PlaytimeTimes() > 0) return;  // a game is running
    if (lastPlayTime > engine::Time::time()) return;
    isRopeCutted = false;

    engine::Transform* player = IPlayerController::Transform();
    if (!player) return;
    const Vector3 v = player->position() - Position();
    const float s = v.SqrMagnitude();
    const float f = Vector3::Dot(v.Normalized(), transform().forward());
    if (f < 0) return;  // behind her
    const GameDesign& design = GameDesign::Instance();
    const float reach =
        f > kFrontCosine ? design.SqrPlaytimeFrontCollisionDistance : design.SqrPlaytimeCollisionDistance;
    if (s > reach) return;
    if (!SightLine::IsClear(Position(), player->position())) return;
    CacthPlayer(*player);
}

void Playtime::CacthPlayer(engine::Transform& player) {
    Say(play);
    skipping.Start();
    isAutoMoving = false;
    SetCurrentTargetPos(Position());
    // She turns about the vertical only: the player's feet stand a little off her floor.
    Vector3 facing = player.position() - Position();
    facing.y = 0;
    if (facing != Vector3::zero()) transform().SetForward(facing);
    if (ICameraController* camera = ICameraController::Instance())
        if (const engine::Transform* pivot = camera->target())
            camera->DoLookAt(pivot->position() - transform().forward());
    const GameDesign& design = GameDesign::Instance();
    GameplayCore::SetPlaytimeTimes(design.PlaytimeTimes);
    // The cooldown counts from the catch, not from the end of the game.
    lastPlayTime = engine::Time::time() + design.PlaytimeCooldown;
    ServiceManager::TryLog("playtime_meet");
}

void Playtime::OnPlaytimeTimesChange() {
    const int left = GameplayCore::PlaytimeTimes();
    // A jump still in the air when the game was ended lands on -1: no count to speak.
    if (!isRopeCutted && left >= 0 && left <= kSpokenFrom) {
        const int index = GameDesign::Instance().PlaytimeTimes - left - 1;
        if (index >= 0 && static_cast<size_t>(index) < jumpTime.size())
            Say(jumpTime[static_cast<size_t>(index)]);
        else
            engine::Log::Error("Playtime: no spoken count for " + std::to_string(left) +
                               " jumps left (clip " + std::to_string(index) + " of " +
                               std::to_string(jumpTime.size()) + ")");
    }
    if (left != 0) return;
    // The game is over, however it ended: on to the next node, as at the end of a route.
    skipping.End();
    SetCurrentTargetPos(NilVector);
    NpcPatrol::OnPathReached();
    isAutoMoving = true;
}

void Playtime::CutTheRope() {
    isRopeCutted = true;
    lastPlayTime = engine::Time::time() + GameDesign::Instance().PlaytimeCooldown;
    GameplayCore::SetPlaytimeTimes(0);
    if (engine::AudioSource* voice = audioSource.Get()) voice->Stop();
    Say(sad);
}

void Playtime::OnLocked() {
    if (GameplayCore::PlaytimeTimes() == 0) return;
    // Swept away mid-game: the game ends without a word.
    isRopeCutted = true;
    GameplayCore::SetPlaytimeTimes(0);
}

bool Playtime::Interact(const Item& item) {
    if (NpcPatrol::Interact(item)) return true;
    if (item.Id() != ItemIdentity::Scissors) return false;
    CutTheRope();
    return true;
}

void Playtime::Say(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (engine::AudioSource* voice = audioSource.Get(); voice && clip) voice->PlayOneShot(clip);
}

}  // namespace game
