#include "game/cast/NpcPatrol.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/cast/SodaThrow.h"
#include "game/foundation/CarriedBy.h"
#include "game/foundation/CommonMath.h"
#include "game/foundation/Commons.h"
#include "game/run/GameplayCore.h"

namespace game {

using engine::Vector3;

namespace {
// Within this of its target the NPC counts as there.
constexpr float kSqrReachDistance = 1;
// Within this of a waypoint it goes on to the next one.
constexpr float kWaypointReach = 0.1f;
}  // namespace

void NpcPatrol::SetStartNode(PatrolNode* start, PatrolNode* cameFrom) {
    currentNode = start;
    lastNode = cameFrom;
}

Vector3 NpcPatrol::Position() const {
    return transform().position();
}

Vector3 NpcPatrol::CurrentTargetPos() const {
    if (!IsTrackingDirectly()) return _currentTargetPos;
    const engine::Transform* target = CurrentTarget();
    return target ? target->position() : NilVector;
}

engine::Transform* NpcPatrol::CurrentTarget() const {
    engine::GameObject* target = currentTarget.Get();
    return target ? &target->transform() : nullptr;
}

void NpcPatrol::SetCurrentTarget(engine::Transform* target) {
    currentTarget = target ? engine::Ref<engine::GameObject>(&target->gameObject()) : nullptr;
}

void NpcPatrol::Start() {
    if (PatrolNode* start = currentNode.Get()) {
        transform().SetPosition(start->Position());
    } else {
        engine::Log::Error("NpcPatrol: " + gameObject().name() + " has no start node and stands where it is");
    }
    pathFinder = gameObject().GetComponent<engine::PathFinder>();
    if (!pathFinder)
        engine::Log::Error("NpcPatrol: " + gameObject().name() + " has no PathFinder and cannot walk");
    Commons::SetInterval(
        this, [this] { UpdatePath(); }, updatePathInterval);
    if (currentNode) AdvanceToNextNode();
    OnStart();
}

void NpcPatrol::Update() {
    if (const engine::Transform* holder = LockToTarget()) {
        // A route asked for before the hold starts where the NPC was taken
        // from; walking it after the release would go through walls.
        movingPath.reset();
        currentWaypointIndex = 0;
        CarriedBy::Follow(*this, *holder);
        return;
    }
    if (isAutoMoving) WalkStep();
    OnUpdate();
}

void NpcPatrol::WalkStep() {
    if (!movingPath) return;
    if (currentWaypointIndex >= movingPath->size()) {
        movingPath.reset();
        currentWaypointIndex = 0;
        OnPathReached();
        return;
    }
    const Vector3 w = (*movingPath)[currentWaypointIndex];
    transform().SetPosition(
        Vector3::MoveTowards(transform().position(), w, speed * engine::Time::deltaTime()));
    if (isAutoLookat) transform().LookAt(w);
    if (Vector3::Distance(transform().position(), w) < kWaypointReach) ++currentWaypointIndex;
}

void NpcPatrol::UpdatePath() {
    // Nor while held: the holder decides where it is until it lets go.
    if (!isAutoMoving || IsLocked()) return;
    const Vector3 target = CurrentTargetPos();
    if (target == NilVector) return;  // the transform it followed is gone
    if (CommonMath::SquareDistance(Position(), target) < kSqrReachDistance) {
        if (!movingPath) OnPathReached();
        return;
    }
    engine::PathFinder* finder = pathFinder.Get();
    if (!finder || finder->IsRequestInFlight()) return;
    // The answer may come after this component alone was removed.
    engine::Ref<NpcPatrol> self(this);
    finder->StartPath(Position(), target, [self](const engine::NavPath& path) {
        NpcPatrol* npc = self.Get();
        // A failed route is dropped; the next update asks again.
        if (!npc || !path.ok()) return;
        npc->movingPath = path.waypoints;
        npc->currentWaypointIndex = 0;
    });
}

void NpcPatrol::AdvanceToNextNode() {
    PatrolNode* from = currentNode.Get();
    if (!from) return;
    PatrolNode* next = from->GetNextNode(lastNode.Get());
    lastNode = from;
    SetTargetNode(next);
}

void NpcPatrol::OnPathReached() {
    AdvanceToNextNode();
}

void NpcPatrol::OnUnlocked() {
    HeadToNearestNode();
}

void NpcPatrol::CheckPeers(PeerCheck& check) const {
    check.Require(player, "player");
}

bool NpcPatrol::Interact(const Item& item) {
    // Whatever the accept mask says, only a soda does anything here.
    if (item.Id() != ItemIdentity::Soda) return false;
    SodaThrow::Throw(item, player.Get(), transform());
    return DebuffSpeed(kSodaDivide, kSodaSeconds, item.Id());
}

void NpcPatrol::UpdateNode() {
    PatrolNode* from = currentNode.Get();
    if (!from) return;
    currentNode = from->GetNextNode(lastNode.Get());
    lastNode = from;
}

void NpcPatrol::SetTargetNode(PatrolNode* node) {
    currentNode = node;
    SetCurrentTarget(node ? &node->transform() : nullptr);
}

void NpcPatrol::HeadToNearestNode() {
    const GameplayCore* core = GameplayCore::Instance();
    PatrolNode* nearest = core ? core->GetNearestNode(Position()) : nullptr;
    if (!nearest) {
        engine::Log::Warning("NpcPatrol: no patrol node to head back to for " + gameObject().name());
        return;
    }
    SetTargetNode(nearest);
}

void NpcPatrol::BackToPatrol() {
    SetCurrentTargetPos(NilVector);
    HeadToNearestNode();
    backToPatrol = TimerHandle();
    isAutoMoving = true;
}

void NpcPatrol::StopBackToPatrol() {
    if (backToPatrol.IsEmpty()) return;
    backToPatrol.Cancel();
    backToPatrol = TimerHandle();
}

}  // namespace game
