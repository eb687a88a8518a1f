#pragma once
// A ceiling lamp that may flicker as the player comes to see it. Every 1 to
// 2 s it checks whether the player could see it: nothing that blocks sight in
// between, and the lamp on screen (or, off screen, the player close by). Only
// the moment it comes into view counts: then, one time in two, 0.3 s later and
// only if it is still in clear view on screen, the lamp and the light it
// casts stutter on and off for a moment and the lamp buzzes.
//
// What the renderer sees of a flicker: the lamp's MeshRenderer switches its
// material between `lightOn` and `lightOff`, the Light component is enabled
// and disabled with it, and the lamp's sparks (`buzz`) fly.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderers.h"
#include "game/foundation/Peer.h"
#include "game/foundation/PeerCheck.h"
#include "game/foundation/TimerHandle.h"
#include "game/ports/IPlayer.h"

namespace game {

class AutoLight final : public engine::Component, public INeedsPeers {
  public:
    // Scene fields; any may be unset.
    engine::Ref<engine::MeshRenderer> meshRenderer;  // the lamp; without it the lamp never flickers
    engine::Ref<engine::Light> light;                // the light it casts
    std::string lightOn = "light";
    std::string lightOff = "light_off";
    engine::Ref<engine::ParticleEmitter> buzz;     // the sparks; without them the lamp flickers silently
    engine::Ref<engine::AudioSource> audioSource;  // the buzzing sound
    // Whose view the lamp comes into.
    Peer<IPlayer> player;

    // Off screen, a lamp still counts as seen this close to the player (squared).
    static constexpr float squareDistance = 350;
    static constexpr float kShortestCheck = 1;
    static constexpr float kLongestCheck = 2;
    static constexpr float kFlickerDelay = 0.3f;
    static constexpr int kFlickerChance = 50;  // in 100
    static constexpr int kFlickerSteps = 12;

    float delayTime() const { return delayTime_; }
    // Whether the player could see the lamp at the last check.
    bool isOn() const { return isOn_; }
    bool IsFlickering() const { return flicker_.IsRunning(); }

    void Start() override;
    void CheckPeers(PeerCheck& check) const override { check.Require(player, "player"); }

  private:
    void Check();
    bool SightBlocked() const;
    bool OnScreen() const;
    void Flicker();
    void FlickerStep(int step);
    void SetLit(bool lit);

    float delayTime_ = 1;
    // Seen at construction, so the first view after the start does not count.
    bool isOn_ = true;
    TimerHandle flicker_;
};

}  // namespace game
