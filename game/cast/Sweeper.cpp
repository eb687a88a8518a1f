#include "game/cast/Sweeper.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/Commons.h"
#include "game/foundation/MovingObject.h"
#include "game/run/GameDesign.h"
#include "game/run/GlobalData.h"

namespace game {

using engine::Vector3;

namespace {
// A route never holds more steps than this, whatever the tuning asks of its length.
constexpr int kMaxRouteSteps = 1000;

float Distance(const PatrolNode& a, const PatrolNode& b) {
    return Vector3::Distance(a.Position(), b.Position());
}
}  // namespace

void Sweeper::Start() {
    PatrolNode* start = currentNode.Get();
    if (!start) {
        engine::Log::Error("Sweeper: " + gameObject().name() + " has no start node and stands where it is");
        return;
    }
    transform().SetPosition(start->Position());
    if (GameDesign::Instance().SweeperBaseMoveSpeed <= 0) {
        engine::Log::Warning("Sweeper: the tuning gives it no speed; it stands on its start node");
        return;
    }
    GottaSweepSweepSweeeeepppp();
}

void Sweeper::GottaSweepSweepSweeeeepppp() {
    if (currentPath.empty()) {
        GeneratePath();
        return;
    }
    PatrolNode* next = currentPath.front().Get();
    currentPath.erase(currentPath.begin());
    if (!next) {
        GottaSweepSweepSweeeeepppp();
        return;
    }
    Sweep(next->Position(), [this] { GottaSweepSweepSweeeeepppp(); });
}

void Sweeper::GeneratePath() {
    currentPath.clear();
    PatrolNode* from = lastNode.Get();
    PatrolNode* node = currentNode.Get();
    if (!node) return;

    PatrolNode* any = nullptr;
    PatrolNode* first = node->GetTurningNode(from, any);
    if (!first) first = any;
    if (!first) first = from;  // every way on is the one it came by
    if (!first) {
        engine::Log::Error("Sweeper: patrol node " + node->gameObject().name() +
                           " has no way on; it stops there");
        return;
    }
    currentPath.emplace_back(first);
    float travelled = Distance(*node, *first);
    from = node;
    node = first;

    // After a dead end the machine turns round at the node before it, which
    // the next straight step must then keep as a corner of the route.
    bool turnsHere = false;
    const float minLength = GameDesign::Instance().MinSweeperTravelLength;
    for (int step = 0; travelled < minLength && step < kMaxRouteSteps; ++step) {
        PatrolNode* straight = node->GetStraightNode(from, any);
        PatrolNode* next = straight ? straight : any;
        // Every way on bends back sharply: it goes back the way it came
        // rather than stop.
        if (!next) next = from;
        if (next == straight && !turnsHere) currentPath.pop_back();  // driven through without stopping
        turnsHere = next == straight && next == from;
        currentPath.emplace_back(next);
        travelled += Distance(*node, *next);
        from = node;
        node = next;
    }
    lastNode = from;
    currentNode = node;
    GottaSweepSweepSweeeeepppp();
}

void Sweeper::Sweep(Vector3 nextNode, std::function<void()> onSweepDone) {
    const GameDesign& design = GameDesign::Instance();
    segmentEnd = nextNode;
    sweepTimer = Commons::SetTimeout(
        this, [this] { isSweeping = true; }, design.SweeperDelay);

    engine::TweenManager& tweens = engine::Engine::Instance().tweens();
    engine::Transform* t = &transform();
    const Vector3 from = t->position();
    const Vector3 facing = nextNode - from;
    if (facing.Magnitude() > 1e-5f)
        tweens.To<engine::Quaternion>(
            &gameObject(), [t] { return t->rotation(); }, [t](engine::Quaternion r) { t->SetRotation(r); },
            engine::Quaternion::LookRotation(facing), kTurnSeconds);

    const float d = facing.Magnitude();
    const float v = design.SweeperBaseMoveSpeed;
    const bool shortSegment = d < kShortSegment;
    auto move = tweens.To<Vector3>(
        &gameObject(), [t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, nextNode,
        shortSegment ? d / v * kShortSegmentSlowdown : d / v);
    move->SetEase(shortSegment ? engine::Ease::Linear : ease);
    move->OnComplete([this, done = std::move(onSweepDone)] {
        sweepTimer.Cancel();
        isSweeping = false;
        done();
        // The next segment is under way; whoever it still holds was carried
        // by this one and is let go here, at its end.
        DropAll();
    });
}

void Sweeper::Update() {
    if (isSweeping) PickUpWhatIsInFront();
}

void Sweeper::PickUpWhatIsInFront() {
    const GlobalData* config = GlobalData::Instance();
    const int notTheHall = config ? config->notTheHallLayer : 0;
    const Vector3 at = transform().position();
    const std::vector<MovingObject*>& actors = MovingObject::signedEntities();
    for (std::size_t i = 0; i < actors.size(); ++i) {
        MovingObject* actor = actors[i];
        if (actor->IsLocked() || !actor->isActiveAndEnabled()) continue;
        const Vector3 position = actor->Position();
        if (!InReach(position)) continue;
        // Someone in a room off the hallway is out of its way.
        if (engine::Physics::Linecast(at, position, notTheHall)) continue;
        actor->Lock(&transform());
    }
}

bool Sweeper::InReach(Vector3 actor) const {
    const Vector3 offset = actor - transform().position();
    const float facing = Vector3::Dot(transform().forward(), offset.Normalized());
    if (facing < 0) return false;  // behind it
    return offset.SqrMagnitude() < (facing < kSideFacing ? kSqrReachSide : kSqrReachAhead);
}

void Sweeper::DropAll() {
    const std::vector<MovingObject*>& actors = MovingObject::signedEntities();
    for (std::size_t i = 0; i < actors.size(); ++i) actors[i]->TryUnLock(&transform());
}

void Sweeper::OnDestroy() {
    Commons::CancelAllTimers(this);
    engine::Tweens::Kill(&gameObject());
}

}  // namespace game
