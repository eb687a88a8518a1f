#pragma once
// One of the six copies the crafters let loose in panic: it darts from point
// to point 3 to 7 units in front of the player's eyes, never through a wall,
// always facing the player, now and then whispering, and is gone after 10 s.
//
// Scene assembly: an AudioSource with the whisper on the copy's object, then
// this component (the crafters' `clone` template builds both).
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

class CrafterClone : public engine::Component {
  public:
    static constexpr float kLifeSeconds = 10;
    static constexpr float kNearest = 3, kFarthest = 7;  // ahead of the view
    static constexpr float kSideways = 3;                // to either side
    static constexpr float kShortestDart = 0.2f, kLongestDart = 1.3f;

    void Start() override;

  private:
    void RandomMove();

    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace game
