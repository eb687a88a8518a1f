/*
 * isAutoMoving is the state here: false while it waits, true while it flees. CheckSight starts a
 * flight, CheckFlight extends it node by node, and OnPathReached ends it through HideAway once the
 * player has no clear line to it. The last notebook cancels both checks, and after a delay Panic
 * steers by the player's view instead of the patrol graph.
 */
#include "game/cast/Crafters.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/cast/SightLine.h"
#include "game/foundation/CommonMath.h"
#include "game/foundation/Commons.h"
#include "game/foundation/SignalHub.h"
#include "game/ports/ICameraController.h"
#include "game/ports/IPlayerController.h"
#include "game/run/GameplayCore.h"
#include "game/run/GlobalData.h"

namespace game {

using engine::Vector3;

namespace {

// Where the player stands, or nothing while there is no player.
const engine::Transform* PlayerBody() {
    return IPlayerController::Transform();
}

// The way the player looks: the view's own forward direction.
Vector3 ViewDirection() {
    const ICameraController* camera = ICameraController::Instance();
    return camera ? camera->Forward() : Vector3::zero();
}

}  // namespace

void Crafters::OnStart() {
    isAutoMoving = false;  // it waits to be seen
    // Both handles are kept so that OnNotebookCollected can stop the checks before the panic.
    a = Commons::SetInterval(
        this, [this] { CheckSight(); }, kSightCheckInterval);
    b = Commons::SetInterval(
        this, [this] { CheckFlight(); }, kFlightCheckInterval);
    SignalHub::OnNotebookCollected.AddListener(this, &Crafters::OnNotebookCollected);
}

void Crafters::OnDestroy() {
    SignalHub::OnNotebookCollected.RemoveListener(this, &Crafters::OnNotebookCollected);
    NpcPatrol::OnDestroy();
}

void Crafters::CheckSight() {
    if (isAutoMoving) return;
    const engine::Transform* player = PlayerBody();
    if (!player || !SightLine::IsClear(player->position(), Position())) return;
    const Vector3 toMe = (Position() - player->position()).Normalized();
    // Both vectors have unit length, so the dot is a cosine: 60 degrees off the view gives 0.5 and
    // counts as seen, 90 degrees gives 0 and does not. Without a camera the view is zero and
    // nothing is seen.
    if (Vector3::Dot(toMe, ViewDirection()) <= kInViewDot) return;
    isAutoMoving = true;
    RunOnFrom(player->position());
    Rustle();
}

void Crafters::CheckFlight() {
    if (!isAutoMoving) return;
    const engine::Transform* player = PlayerBody();
    const PatrolNode* node = currentNode.Get();
    if (!player || !node) return;
    // The limit is squared: 0.2 means within about 0.45 units of the node.
    if (CommonMath::SquareDistance(Position(), node->Position()) < kSqrAtNode) RunOnFrom(player->position());
}

void Crafters::RunOnFrom(Vector3 player) {
    PatrolNode* node = currentNode.Get();
    // With no node to run to, the present target stays.
    if (PatrolNode* away = node ? node->GetRunnawayNode(player) : nullptr) SetTargetNode(away);
}

void Crafters::OnPathReached() {
    const engine::Transform* player = PlayerBody();
    // Still in sight, it stays in flight and CheckFlight picks the next node. The null test also
    // covers HideAway, which uses the player's transform unchecked.
    if (!player || SightLine::IsClear(player->position(), Position())) return;
    HideAway();
}

void Crafters::HideAway() {
    PatrolNode* n = currentNode.Get();
    if (!n) return;
    const Vector3 player = PlayerBody()->position();
    isAutoMoving = false;
    // Each step starts from the node the last one gave, measured against the same player position;
    // a null ends the walk early.
    for (int step = 0; step < kHideSteps && n; ++step) n = n->GetRunnawayNode(player);
    // The level refuses a node without neighbours, so this only guards.
    if (!n || n->nearbyNode.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(n->nearbyNode.size()));
    n = n->nearbyNode[static_cast<size_t>(pick)].Get();
    if (!n) return;
    // Target and position move to the same node, so the next flight sets out from the hiding
    // place.
    SetTargetNode(n);
    transform().SetPosition(n->Position());
}

void Crafters::OnNotebookCollected() {
    const GlobalData* config = GlobalData::Instance();
    if (!config || !config->gameDesign) return;
    // An exact match, so the panic is set off by the notebook that brings the count to the total.
    if (GameplayCore::CollectedNotebookCount() != config->gameDesign->TotalNotebookCount()) return;
    a.Cancel();
    b.Cancel();
    Commons::SetTimeout(
        this, [this] { Panic(); }, kPanicDelay);
}

void Crafters::Panic() {
    panicking = true;
    isAutoMoving = true;
    Commons::SetInterval(
        this, [this] { PanicMove(); }, kPanicMoveInterval);
    SetSpeed(kPanicSpeed);
    Rustle();
    if (clone.build)
        for (int i = 0; i < kCloneCount; ++i) engine::Instantiate(clone, Position(), transform().rotation());
    // The object is switched off, not destroyed.
    Commons::SetTimeout(
        this, [this] { gameObject().SetActive(false); }, kPanicSeconds);
}

void Crafters::PanicMove() {
    const engine::Transform* player = PlayerBody();
    const GlobalData* config = GlobalData::Instance();
    if (!player) return;
    const Vector3 from = player->position();
    const Vector3 view = ViewDirection();
    engine::RaycastHit hit;
    const bool blocked =
        engine::Physics::Raycast(from, view, hit, kPanicAimDistance, config ? config->obstacleLayer : 0);
    // With an obstacle 5 units along the view it runs to that point; with none within 8, to the
    // point 8 units out.
    const Vector3 aim = blocked ? hit.point : from + view * kPanicAimDistance;
    // Set again on each move, since reaching a target out of the player's sight clears it through
    // HideAway even in panic.
    isAutoMoving = true;
    SetCurrentTargetPos(aim);
}

void Crafters::Rustle() {
    if (engine::AudioSource* voice = audioSource.Get(); voice && rustle) voice->PlayOneShot(rustle);
}

}  // namespace game
