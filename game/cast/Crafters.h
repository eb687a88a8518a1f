#pragma once
// The crafters: a shy paper figure that stands still until the player looks
// at it, then runs off along the patrol graph, always to the neighbouring
// node farthest from the player. Once out of sight at the end of a run it
// slips away to a spot a few nodes on and waits to be seen again. When the
// last notebook of the run comes in it panics: 3 s later it turns very fast,
// lets loose six copies that dart about in front of the player's eyes, keeps
// running to the point the player looks at, and 10 s on it is gone for good.
//
// Scene assembly: a PathFinder and an AudioSource on its object, then this
// component; set the start node (SetStartNode), speed, the copy template
// (`clone`, whose object carries a CrafterClone), audioSource and `rustle`
// before the first frame.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/cast/NpcPatrol.h"
#include "game/foundation/TimerHandle.h"

namespace game {

class Crafters : public NpcPatrol {
  public:
    static constexpr float kSightCheckInterval = 0.3f;
    static constexpr float kFlightCheckInterval = 0.5f;
    // Ahead of the view: the cosine of about 78 degrees off it.
    static constexpr float kInViewDot = 0.2f;
    // Squared; this close to its node a fleeing crafters runs on.
    static constexpr float kSqrAtNode = 0.2f;
    // Hiding: this many steps away from the player, then one random step.
    static constexpr int kHideSteps = 3;
    static constexpr float kPanicDelay = 3;
    static constexpr float kPanicSpeed = 19;
    static constexpr int kCloneCount = 6;
    static constexpr float kPanicSeconds = 10;
    static constexpr float kPanicMoveInterval = 0.6f;
    static constexpr float kPanicAimDistance = 8;

    // Scene fields.
    engine::Prefab clone;  // copied kCloneCount times when it panics
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const engine::AudioClip> rustle;  // heard as it bolts, and as it panics

    bool IsFleeing() const { return isAutoMoving; }
    bool IsPanicking() const { return panicking; }

    void OnDestroy() override;

  protected:
    void OnStart() override;
    void OnPathReached() override;
    void OnLocked() override {}

  private:
    void CheckSight();
    void CheckFlight();
    void RunOnFrom(engine::Vector3 player);
    void HideAway();
    void OnNotebookCollected();
    void Panic();
    void PanicMove();
    void Rustle();

    TimerHandle a;  // the sight check
    TimerHandle b;  // the flight check
    bool panicking = false;
};

}  // namespace game
