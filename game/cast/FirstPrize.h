#pragma once
// FirstPrize is the classmate who loves the player too much. He walks the
// hallway patrol graph; five times a second he looks ahead along the hallway,
// and a player he sees there is chased and greeted (at most every 10 s, and a
// second line follows unless he gets there first). Within reach he pins the
// player against the nearest wall for 5 s: he steps to 4 units off the wall
// with the player held 2 units in front of him, the player's view turns to
// him and any rope game ends. Scissors make him spin on the spot for 30 s and
// free the player. After a push or a spin he leaves the player alone for
// GameDesign::FirstPrizeKabedonCooldown seconds.
//
// Without a wall within reach of the player there is nothing to pin the
// player against, so there is no push at all: nobody moves, nobody is held
// and no cooldown starts.
//
// Scene assembly: a PathFinder and an AudioSource on his object, then this
// component; set the start node (SetStartNode), speed, audioSource, see, cum
// and hug before the first frame; hugging.Attach on his body makes his
// figure hold its arms out while he pins.
#include <array>
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "game/cast/FigureAction.h"
#include "game/cast/NpcPatrol.h"
#include "game/ports/IFirstPrize.h"

namespace game {

class FirstPrize : public NpcPatrol, public IFirstPrize {
  public:
    static constexpr float kCheckInterval = 0.2f;
    static constexpr float kSayEverySeconds = 10;
    static constexpr float kComeAfterSeconds = 1;
    // The wall search: nothing nearer than this counts, nothing beyond it is seen.
    static constexpr float kMinWallDistance = 1;
    static constexpr float kMaxWallDistance = 100;
    static constexpr float kWallSearchHeight = 0.5f;  // above the player's feet
    // Where he stands from the wall point, and the player from him.
    static constexpr float kStandOffWall = 4;
    static constexpr float kHoldInFront = 2;
    static constexpr float kStepSeconds = 0.7f;
    static constexpr float kHoldSeconds = 5;
    static constexpr float kSpinDegrees = 19700;
    static constexpr float kSpinSeconds = 30;
    static constexpr float kHugReachSeconds = 0.8f;  // the arms going out

    // Scene fields.
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const engine::AudioClip> see;  // the greeting on sight
    std::shared_ptr<const engine::AudioClip> cum;  // a second after the greeting
    std::shared_ptr<const engine::AudioClip> hug;  // the push
    FigureAction hugging{"hug"};

    static FirstPrize* Instance() { return instance_.Get(); }

    bool IsKabedon() const { return isKabedon; }
    bool IsSpinning() const { return spinTween && spinTween->IsActive(); }
    float LastKabedonTime() const { return lastKabedonTime; }

    // The seven directions of the wall search around the player's body, in
    // the order that wins ties.
    static std::array<engine::Vector3, 7> WallSearchDirections(const engine::Transform& player);
    // The nearest obstacle at least kMinWallDistance away along the seven
    // directions from `from`: the index of its direction and its distance, or
    // none when no direction meets one within kMaxWallDistance.
    struct WallHit {
        size_t index;
        float distance;
    };
    static std::optional<WallHit> FindWall(engine::Vector3 from,
                                           const std::array<engine::Vector3, 7>& directions);

    bool Interact(const Item& item) override;
    // The scissors: he lets go and spins on the spot.
    void Rotate() override;

    void OnDestroy() override;

  protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnLocked() override;

  private:
    void OnCheckPlayer();
    void Kabedon();
    void CancelKabedon(bool andBackToPatrol = true);
    void KillMoves();
    static float WallDistance(engine::Vector3 position, engine::Vector3 direction);
    void Say(const std::shared_ptr<const engine::AudioClip>& clip);

    float lastKabedonTime = 0;
    float lastSayTime = 0;
    TimerHandle cumTimeout;
    bool isKabedon = false;
    TimerHandle autoBackToPatrolTimer;
    engine::TweenPtr stepTween;
    engine::TweenPtr spinTween;

    static inline engine::Ref<FirstPrize> instance_;
};

}  // namespace game
