#include "game/cast/Gorvo.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/cast/SightLine.h"
#include "game/cast/SodaThrow.h"
#include "game/foundation/CarriedBy.h"
#include "game/foundation/CommonMath.h"
#include "game/foundation/Commons.h"
#include "game/foundation/SignalHub.h"
#include "game/run/GameDesign.h"
#include "game/run/GameplayCore.h"

namespace game {

using engine::Vector3;

namespace {

constexpr float kGreetingDelay = 0.5f;
// Closer than this (squared) to where he is going, he has arrived.
constexpr float kSqrArrivalDistance = 2;
// Before the first wrong answer he turns to a player farther than this (squared) ...
constexpr float kSqrLookDistance = 2;
// ... and after it he catches one nearer than this (squared): 2 units.
constexpr float kSqrCatchDistance = 4;
constexpr float kSightAhead = 2;
constexpr float kHeardDelay = 1;
constexpr float kWanderDelay = 2;
constexpr float kAfterPrincipalDelay = 4;
// Each wrong answer lengthens a beat's walk by this share of its base.
constexpr float kStepsPerWrong = 0.1f;
// His walk takes this many steps a second of game time: one a frame at 60
// frames a second.
constexpr double kWalkStepsPerSecond = 60;
// A frame of 1/60 s, rounded as a float, still grants exactly one step.
constexpr double kOwedSlack = 1e-3;

}  // namespace

std::optional<Vector3> Gorvo::PlayerPosition() const {
    const IPlayer* hunted = player.Get();
    if (!hunted) return std::nullopt;
    return hunted->Position();
}

engine::GameObject* Gorvo::RingingAlarm() const {
    const IRingingAlarm* clocks = alarms.Get();
    return clocks ? clocks->RingingAlarm() : nullptr;
}

void Gorvo::CheckPeers(PeerCheck& check) const {
    check.Require(player, "player");
    check.Require(alarms, "alarm clocks");
}

Vector3 Gorvo::Position() const {
    return transform().position();
}

void Gorvo::Start() {
    if (engine::GameObject* r = ruler.Get()) r->SetActive(false);
    Commons::SetTimeoutScaledTime(
        this,
        [this] {
            if (engine::Animator* a = animator.Get()) a->Play("standing");
            engine::AudioSource* voice = greetingSource ? greetingSource.Get() : audioSource.Get();
            if (voice && greetingClip) voice->PlayOneShot(greetingClip);
        },
        kGreetingDelay);
    instance_.Set(this);
    pathFinder = gameObject().GetComponent<engine::PathFinder>();
    if (!pathFinder)
        engine::Log::Error("Gorvo: no PathFinder on " + gameObject().name() + "; he cannot walk");
    if (!startNode)
        engine::Log::Error("Gorvo: no start node; the phone and a revive have nowhere to send him");

    Beat();
    Commons::SetInterval(
        this, [this] { Beat(); }, GameDesign::Instance().MaxGorvoDelay);

    SignalHub::OnPhoneRing.AddListener(this, &Gorvo::OnPhoneRing);
    SignalHub::OnDoorOpenByPlayer.AddListener(this, &Gorvo::OnHavePlayerLocation);
    SignalHub::OnWrong.AddListener(this, &Gorvo::OnHavePlayerLocation);
    SignalHub::OnPlayerRevive.AddListener(this, &Gorvo::OnPlayerRevive);
}

void Gorvo::OnDestroy() {
    if (instance_.Get() == this) instance_.Clear();
    SignalHub::OnPhoneRing.RemoveListener(this, &Gorvo::OnPhoneRing);
    SignalHub::OnDoorOpenByPlayer.RemoveListener(this, &Gorvo::OnHavePlayerLocation);
    SignalHub::OnWrong.RemoveListener(this, &Gorvo::OnHavePlayerLocation);
    SignalHub::OnPlayerRevive.RemoveListener(this, &Gorvo::OnPlayerRevive);
    MovingObject::OnDestroy();
}

void Gorvo::Beat() {
    if (GameplayCore::WrongCount() <= 0) return;
    if (engine::GameObject* r = ruler.Get()) r->SetActive(true);
    Step();
}

void Gorvo::Step() {
    if (IsLocked()) return;
    if (engine::AudioSource* voice = audioSource.Get(); voice && slapClip) voice->PlayOneShot(slapClip);
    if (engine::Animator* a = animator.Get()) a->Play("move");
    UpdatePath();
    if (CommonMath::SquareDistance(Position(), chasingLocation) < kSqrArrivalDistance) {
        OnReach();
        return;
    }
    engine::PathFinder* finder = pathFinder.Get();
    if (!finder || finder->IsRequestInFlight()) return;
    // The answer may come after this component alone was removed.
    engine::Ref<Gorvo> self(this);
    finder->StartPath(Position(), chasingLocation, [self](const engine::NavPath& path) {
        // No route: he stands until a later beat asks again.
        if (Gorvo* teacher = self.Get(); teacher && path.ok()) teacher->StartWalk(path.waypoints);
    });
}

void Gorvo::UpdatePath() {
    if (std::optional<Vector3> player = PlayerPosition(); player && SeesPlayer()) {
        chasingLocation = *player;
    } else if (GameplayCore::IsPhoneRinging()) {
        if (const PatrolNode* home = startNode.Get()) chasingLocation = home->Position();
    } else if (const engine::GameObject* alarm = RingingAlarm()) {
        chasingLocation = alarm->transform().position();
    }
}

void Gorvo::OnReach() {
    if (GameplayCore::IsPhoneRinging()) {
        // Only the phone itself stops it; arriving at the player while it
        // rings does nothing.
        const PatrolNode* home = startNode.Get();
        if (home && chasingLocation == home->Position()) GameplayCore::SetIsPhoneRinging(false);
        return;
    }
    if (engine::GameObject* alarm = RingingAlarm();
        alarm && chasingLocation == alarm->transform().position()) {
        engine::Destroy(alarm);
        alarms->ClearRingingAlarm();
        return;
    }
    Commons::SetTimeout(
        this,
        [this] {
            const GameplayCore* core = GameplayCore::Instance();
            if (const PatrolNode* node = core ? core->GetRandomNode() : nullptr)
                chasingLocation = node->Position();
        },
        kWanderDelay);
}

void Gorvo::StartWalk(std::vector<Vector3> route) {
    StopWalk();
    struct Walk {
        std::vector<Vector3> points;
        size_t point = 0;
        int step = 0;     // steps already taken towards `point`
        double owed = 0;  // steps the game clock has granted and he has not taken
    };
    auto walk = std::make_shared<Walk>(Walk{std::move(route)});
    // One step of the walk. False when the beat's walk is over.
    auto stepOnce = [this, walk] {
        // Fewer than one step per point would never end a point.
        const int steps = std::max(1, devidedStep);
        if (walk->step == 0) {
            // Read afresh before every point: a soda or a wrong answer during
            // the walk changes how far it goes.
            const float limit = std::min(stepEachMove * (1 + kStepsPerWrong * GameplayCore::WrongCount()),
                                         static_cast<float>(walk->points.size()));
            if (static_cast<float>(walk->point) >= limit) return false;
            const Vector3 towards = walk->points[walk->point] - Position();
            if (walk->point >= 1 && towards.SqrMagnitude() > 1e-12f) transform().SetForward(towards);
        }
        // Each step closes the same share of what is left, so he never quite
        // reaches a point before he turns to the next but one.
        const Vector3 p = Position();
        transform().SetPosition(p + (walk->points[walk->point] - p) * (1.f / static_cast<float>(steps)));
        if (++walk->step >= steps) {
            walk->step = 0;
            walk->point += 2;
        }
        return true;
    };
    walkRoutine = engine::Engine::Instance().scheduler().Routine(*this, [this, walk, stepOnce] {
        // The walk runs on the game clock, so a slow phone meets the same
        // teacher as a fast one and a frozen world holds him where he is.
        walk->owed += static_cast<double>(engine::Time::deltaTime()) * kWalkStepsPerSecond;
        while (walk->owed >= 1 - kOwedSlack) {
            walk->owed -= 1;
            if (!stepOnce()) {
                walkRoutine = 0;
                return false;
            }
        }
        return true;
    });
}

void Gorvo::StopWalk() {
    if (walkRoutine == 0) return;
    engine::Engine::Instance().scheduler().Cancel(walkRoutine);
    walkRoutine = 0;
}

bool Gorvo::SeesPlayer() const {
    std::optional<Vector3> player = PlayerPosition();
    if (!player) return false;
    return SightLine::IsClear(Position(), *player) &&
           SightLine::IsClear(Position() + transform().forward() * kSightAhead, *player);
}

void Gorvo::ChaseAfter(float seconds) {
    Commons::SetTimeout(
        this,
        [this] {
            if (std::optional<Vector3> player = PlayerPosition()) chasingLocation = *player;
        },
        seconds);
}

void Gorvo::OnHavePlayerLocation() {
    if (GameplayCore::LeftDetentionTime() > 0 || GameplayCore::IsPhoneRinging()) return;
    ChaseAfter(kHeardDelay);
}

void Gorvo::OnPhoneRing() {
    if (!GameplayCore::IsPhoneRinging()) return;
    if (const PatrolNode* home = startNode.Get()) chasingLocation = home->Position();
}

void Gorvo::OnPlayerCatched() {
    if (SeesPlayer()) ChaseAfter(kAfterPrincipalDelay);
}

void Gorvo::OnPlayerRevive() {
    if (const PatrolNode* home = startNode.Get()) transform().SetPosition(home->Position());
}

void Gorvo::FixedUpdate() {
    std::optional<Vector3> player = PlayerPosition();
    if (!player) return;
    const float sqrDistance = CommonMath::SquareDistance(Position(), *player);
    if (GameplayCore::WrongCount() <= 0) {
        if (sqrDistance > kSqrLookDistance) transform().LookAt(*player);
        return;
    }
    // The hold does not matter here: carried next to the player, he still catches.
    if (sqrDistance < kSqrCatchDistance) GameplayCore::Lose();
}

void Gorvo::Update() {
    if (const engine::Transform* holder = LockToTarget()) CarriedBy::Follow(*this, *holder);
}

bool Gorvo::Interact(const Item& item) {
    SodaThrow::Throw(item, player.Get(), transform());
    // A second soda restarts the five seconds; the walk comes back to what
    // it was before the first.
    if (!sodaReset.IsRunning()) stepBeforeSoda = stepEachMove;
    stepEachMove = kSodaStepEachMove;
    sodaReset.Cancel();
    sodaReset = Commons::SetTimeout(
        this, [this] { stepEachMove = stepBeforeSoda; }, kSodaSeconds);
    return true;
}

}  // namespace game
