#pragma once
// The principal patrols the hallways and keeps three rules: no running, no
// entering restricted rooms, no eating. Five times a second he looks for the
// player; caught breaking a rule, the player hears the rule and is chased.
// Out of sight, he walks to where he last saw the player and gives up 2 s
// after getting there. Seeing the player within 4 units during a chase, he
// catches: the game freezes, he steps up, the view turns to him, the screen
// fades, and the player sits in his office in detention while the head
// teacher is told.
//
// Scene assembly: a PathFinder and an AudioSource on his object, then this
// component; set the start node (SetStartNode), speed, audioSource, the four
// lines and restrictDoor before the first frame. The office spot is the run
// core's Room::PrincipalOffice.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/cast/NpcPatrol.h"
#include "game/foundation/Peer.h"
#include "game/foundation/PeerCheck.h"
#include "game/ports/IDoor.h"
#include "game/ports/IScreenFade.h"

namespace game {

class Principal : public NpcPatrol {
  public:
    static constexpr float kCheckInterval = 0.2f;
    // He looks from this world height, over furniture, whatever his own height.
    static constexpr float kSightHeight = 7;
    static constexpr float kSqrCatchDistance = 16;
    // Eating counts for this long after the player's stamina cost changed.
    static constexpr float kEatingSeconds = 1;
    static constexpr float kGiveUpSeconds = 2;
    // Real seconds between the catch and the fade.
    static constexpr float kCatchSeconds = 2;
    static constexpr float kStepUpDistance = 4.5f;
    static constexpr float kStepUpClearance = 5;

    // Scene fields.
    std::shared_ptr<const engine::AudioClip> noRunning;
    std::shared_ptr<const engine::AudioClip> noEnter;
    std::shared_ptr<const engine::AudioClip> noEat;
    std::shared_ptr<const engine::AudioClip> catched;  // when the player arrives in the office
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<Peer<IDoor>> restrictDoor;
    // Hides the teleport to his office.
    Peer<IScreenFade> fade;

    // The rules in the order he checks them: one broken rule at a time.
    enum class Rule { None, NoRunning, NoEnter, NoEat };

    // The line of the last rule he saw broken, or none.
    const std::shared_ptr<const engine::AudioClip>& Clip() const { return clip; }
    bool IsChasing() const;
    bool SeesPlayer() const;

    void CheckPeers(PeerCheck& check) const override;

  protected:
    void OnStart() override;
    void OnPathReached() override;
    void OnLocked() override {}

  private:
    void OnCheckPlayer();
    Rule BrokenRule() const;
    const std::shared_ptr<const engine::AudioClip>& LineOf(Rule rule) const;
    void CatchPlayer();
    void ArriveInOffice(engine::Vector3 office);
    void UpdatePosition(engine::Vector3 player);
    void Say(const std::shared_ptr<const engine::AudioClip>& line);

    std::shared_ptr<const engine::AudioClip> clip;
    bool officeMissingLogged = false;
};

}  // namespace game
