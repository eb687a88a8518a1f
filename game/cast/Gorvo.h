#pragma once
// The head teacher. He stands and watches the player until the first wrong
// answer; from then on he beats every MaxGorvoDelay seconds: slaps his ruler,
// picks where to go (the player in sight, the ringing phone, the ringing alarm
// clock, or where he last heard the player) and walks part of a route there,
// a little further with every wrong answer. Within 2 units of the player he
// ends the run. A soda halves his walk for 5 s.
//
// Scene assembly: add a PathFinder, an Animator (states "move" and
// "standing") and an AudioSource to his object, then this component; set
// startNode, the ruler object, greetingClip and slapClip (and the animator
// and audio source fields, and a flat source for the greeting), and hand him the player and the alarm clocks,
// before the first frame.
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/nav/PathFinder.h"
#include "game/foundation/MovingObject.h"
#include "game/foundation/Peer.h"
#include "game/foundation/PeerCheck.h"
#include "game/foundation/TimerHandle.h"
#include "game/items/IItemInteractor.h"
#include "game/items/Item.h"
#include "game/ports/IGorvo.h"
#include "game/ports/IPlayer.h"
#include "game/ports/IRingingAlarm.h"
#include "game/run/PatrolNode.h"

namespace game {

class Gorvo : public MovingObject, public IGorvo, public IItemInteractor, public INeedsPeers {
  public:
    static constexpr int kSodaStepEachMove = 5;
    static constexpr float kSodaSeconds = 5;

    // Scene fields.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> audioSource;
    // His greeting at the start is for the whole school: this source is heard
    // the same everywhere (placed in the world, a new pupil at the far end
    // of the school would never hear what the run asks). Unset, his own voice says it.
    engine::Ref<engine::AudioSource> greetingSource;
    std::shared_ptr<const engine::AudioClip> greetingClip;
    std::shared_ptr<const engine::AudioClip> slapClip;
    engine::Ref<engine::GameObject> ruler;
    // Where he lives: the phone lures him there and a revive puts him back.
    engine::Ref<PatrolNode> startNode;
    // Route points walked per beat before wrong answers lengthen it.
    int stepEachMove = 10;
    // Steps spent on each route point; he takes 60 steps a second of game time.
    int devidedStep = 10;
    // Whom he hunts, and the clock that lures him away while it rings.
    Peer<IPlayer> player;
    Peer<IRingingAlarm> alarms;

    // Looked up on his object at start.
    engine::Ref<engine::PathFinder> pathFinder;
    // Where he is going; the zero vector until something tells him.
    engine::Vector3 chasingLocation;

    // Only the head teacher publishes himself, so this is one.
    static Gorvo* Instance() { return static_cast<Gorvo*>(IGorvo::Instance()); }

    engine::Vector3 Position() const override;
    ItemIdentity AcceptType() const override { return ItemIdentity::Soda; }
    // The soda: always taken.
    bool Interact(const Item& item) override;
    // The principal has just taken the player to his office.
    void OnPlayerCatched();
    // Whether nothing on the vision layers stands between him and the player,
    // from where he stands and from two units in front of him.
    bool SeesPlayer() const;
    bool IsWalking() const { return walkRoutine != 0; }
    void CheckPeers(PeerCheck& check) const override;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

  protected:
    void OnLocked() override {}
    void OnUnlocked() override {}

  private:
    std::optional<engine::Vector3> PlayerPosition() const;
    engine::GameObject* RingingAlarm() const;
    void Beat();
    void Step();
    void UpdatePath();
    void OnReach();
    void StartWalk(std::vector<engine::Vector3> route);
    void StopWalk();
    void ChaseAfter(float seconds);

    void OnHavePlayerLocation();
    void OnPhoneRing();
    void OnPlayerRevive();

    engine::ScheduleId walkRoutine = 0;
    TimerHandle sodaReset;
    int stepBeforeSoda = 10;
};

}  // namespace game
