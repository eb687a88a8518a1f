#pragma once
// Bean patrols the hallways and spits gum at whatever walks near him: the
// player, the head teacher and the other walkers alike. Every 0.7 s he takes
// the first walker of the registry within spitting range along a clear line,
// turns to it and throws a blob of gum; half a second later it walks at its
// speed / 1.25 for 3 s. He never spits at a walker his gum still slows. Gum
// on the player also lands on the player's screen (OnPlayerGotGumed).
//
// Scene assembly: a PathFinder and an AudioSource on his object, then this
// component; set the start node (SetStartNode), speed, audioSource, `spit`
// and `gumTemplate` before the first frame.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/cast/NpcPatrol.h"
#include "game/foundation/TimerHandle.h"

namespace game {

class Bean : public NpcPatrol {
  public:
    static constexpr float kSearchInterval = 0.7f;
    static constexpr float kFaceInterval = 0.1f;
    static constexpr float kGumLift = 0.5f;     // the gum leaves his mouth this far up
    static constexpr float kGumTargetLift = 1;  // and flies at this height above the target's feet
    static constexpr float kGumFlightSeconds = 0.2f;
    static constexpr float kStickDelay = 0.5f;  // from the spit to the slow-down
    static constexpr float kSlowDivide = 1.25f;
    static constexpr float kSlowSeconds = 3;
    static constexpr float kMeetLogDelay = 0.1f;

    // Scene fields.
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const engine::AudioClip> spit;  // heard when the player is his target
    engine::Prefab gumTemplate;

    // A spit is under way (from the throw to the slow-down).
    bool IsSpitting() const { return !focus.IsEmpty(); }

  protected:
    void OnStart() override;
    void OnLocked() override {}

  private:
    void FindTarget();
    void Spit(MovingObject& target);
    void ThrowGum(engine::Vector3 at);

    TimerHandle focus;
};

}  // namespace game
