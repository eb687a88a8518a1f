#include "game/world/Cassette.h"

#include "game/foundation/Commons.h"

namespace game {

void Cassette::Start() {
    instance_ = this;
    // A scene left while a tape played must not leave the next one thinking it plays.
    isCassettePlaying_ = false;
    autoOffTimer_ = {};
}

void Cassette::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
    isCassettePlaying_ = false;
}

bool Cassette::Interact(const Item&) {
    Commons::SetTimeout(
        this,
        [this] {
            if (engine::AudioSource* source = audioSource.Get()) source->Play();
        },
        kStartDelay);
    isCassettePlaying_ = true;
    autoOffTimer_.Cancel();
    autoOffTimer_ = Commons::SetTimeout(
        this, [this] { StopTape(); }, kPlaySeconds);
    return true;
}

void Cassette::StopTape() {
    isCassettePlaying_ = false;
    autoOffTimer_ = {};
    if (engine::AudioSource* source = audioSource.Get()) source->Stop();
}

}  // namespace game
