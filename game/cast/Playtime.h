#pragma once
// Playtime is the classmate with the jump rope. She walks the hallway patrol
// graph; a player who comes close in front of her, with nothing in between,
// is caught: she stops, turns to the player, turns the player's view to
// herself and starts a game of GameDesign::PlaytimeTimes jumps. While jumps
// are owed the player cannot walk and the HUD shows the jump button; she
// counts every jump aloud and walks on when the count reaches 0. Scissors cut
// the rope and end the game at once. A cooldown from the catch (or the cut)
// keeps her from starting another game; it is kept for the whole process, so
// a retried run does not get round it.
//
// Scene assembly: a PathFinder and an AudioSource on her object, then this
// component; set the start node (SetStartNode), speed, audioSource, play,
// sad and the spoken counts jumpTime (at least PlaytimeTimes of them) before
// the first frame; skipping.Attach on her body makes her figure skip on the
// spot while the game runs.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/cast/FigureAction.h"
#include "game/cast/NpcPatrol.h"
#include "game/ports/IPlaytime.h"

namespace game {

class Playtime : public NpcPatrol, public IPlaytime {
  public:
    static constexpr float kCheckInterval = 0.05f;
    // Straight ahead means within this of her forward direction (a cosine);
    // she reaches only SqrPlaytimeFrontCollisionDistance there, further to the side.
    static constexpr float kFrontCosine = 0.4f;
    // The counts are spoken from this many jumps left down to 0, whatever the
    // length of a game.
    static constexpr int kSpokenFrom = 4;
    static constexpr float kSkipSeconds = 0.6f;  // one hop

    // Scene fields.
    engine::Ref<engine::AudioSource> audioSource;
    // Entry k is spoken when PlaytimeTimes - k - 1 jumps are left.
    std::vector<std::shared_ptr<const engine::AudioClip>> jumpTime;
    std::shared_ptr<const engine::AudioClip> play;  // the catch
    std::shared_ptr<const engine::AudioClip> sad;   // the cut rope
    FigureAction skipping{"skip"};

    static Playtime* Instance() { return instance_.Get(); }
    // Game time before which no new game starts.
    static float LastPlayTime() { return lastPlayTime; }
    // The cooldown outlives runs, but not the engine a test made and dropped.
    static void ForgetCooldownForTests() { lastPlayTime = 0; }

    bool IsRopeCutted() const { return isRopeCutted; }

    bool Interact(const Item& item) override;
    // Ends the running game: the rope was cut.
    void CutTheRope() override;

    void OnDestroy() override;

  protected:
    void OnStart() override;
    void OnLocked() override;

  private:
    void OnCheckPlayer();
    void CacthPlayer(engine::Transform& player);
    void OnPlaytimeTimesChange();
    void Say(const std::shared_ptr<const engine::AudioClip>& clip);

    bool isRopeCutted = false;

    static inline float lastPlayTime = 0;
    static inline engine::Ref<Playtime> instance_;
};

}  // namespace game
