/*
 * Checks at intervals whether the player can see the lamp, and on the change from unseen to seen
 * may start a flicker after a delay. The flicker is a chain of short timers that switch the lamp
 * at random and finish with it lit.
 */
#include "game/world/AutoLight.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/foundation/CommonMath.h"
#include "game/foundation/Commons.h"
#include "game/run/GlobalData.h"

namespace game {

void AutoLight::Start() {
    // Each lamp draws its own interval, which spreads the line-of-sight casts of many lamps over
    // different frames.
    delayTime_ = engine::Random::Range(kShortestCheck, kLongestCheck);
    Commons::SetInterval(
        this, [this] { Check(); }, delayTime_);
}

bool AutoLight::SightBlocked() const {
    const IPlayer* viewer = player.Get();
    const GlobalData* config = GlobalData::Instance();
    if (!viewer || !config) return true;  // nobody to see it
    return engine::Physics::Linecast(transform().position(), viewer->Position(), config->blockSightLayer);
}

bool AutoLight::OnScreen() const {
    const engine::MeshRenderer* lamp = meshRenderer.Get();
    return lamp && lamp->isVisible;
}

// A clear line is enough for a lamp on screen or without a renderer; one off screen must also be
// near. squareDistance is a squared limit, so 100 would mean 10 units. player can be read here
// because SightBlocked returns true without one.
void AutoLight::Check() {
    bool seen = false;
    if (!SightBlocked()) {
        seen = true;
        if (meshRenderer.Get() && !OnScreen())
            seen = CommonMath::SquareDistance(transform().position(), player->Position()) < squareDistance;
    }
    // isOn_ remembers whether the lamp was seen, not whether it is lit. Stopping on no change
    // means the chance is drawn once per sighting, not on every check.
    if (seen == isOn_) return;
    isOn_ = seen;
    if (!seen || engine::Random::Range(0, 100) >= kFlickerChance) return;
    Commons::SetTimeout(
        this,
        [this] {
            // Tested again because the player may have turned away during the delay. Being near is
            // not enough here; the lamp must be on screen.
            if (!SightBlocked() && OnScreen()) Flicker();
        },
        kFlickerDelay);
}

void AutoLight::Flicker() {
    // Ends a flicker still under way, so two chains never switch the lamp against each other.
    flicker_.Cancel();
    if (engine::ParticleEmitter* sparks = buzz.Get()) {
        sparks->Play();
        if (engine::AudioSource* sound = audioSource.Get()) sound->Play();
    }
    FlickerStep(0);
}

// Steps 0 to kFlickerSteps - 1 each pick a state, 0.3 giving dark and 0.7 lit, and hold it for
// 0.01 to 0.1 s. The last call always leaves the lamp lit, whatever was drawn before.
void AutoLight::FlickerStep(int step) {
    if (step == kFlickerSteps) {
        SetLit(true);
        flicker_ = {};
        return;
    }
    SetLit(engine::Random::Range(0.1f, 1.f) > 0.5f);
    flicker_ = Commons::SetTimeout(
        this, [this, step] { FlickerStep(step + 1); }, engine::Random::Range(0.01f, 0.1f));
}

// Material and light source change together so the lamp's look matches the light it casts; either
// may be absent.
void AutoLight::SetLit(bool lit) {
    if (engine::MeshRenderer* lamp = meshRenderer.Get()) lamp->material = lit ? lightOn : lightOff;
    if (engine::Light* cast = light.Get()) cast->SetEnabled(lit);
}

}  // namespace game
