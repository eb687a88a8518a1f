#pragma once
// The game scene's shared sound player as the other features reach it: the
// one source and the clips played through it (the quiz's verdict, the jump
// scare, an item's use sound), besides the pick-up clip. It publishes itself
// when it starts.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/foundation/Peer.h"
#include "game/items/IPickUpSound.h"

namespace game {

class IGlobalSound : public IPickUpSound {
  public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // The scene's sound player once it has started; null before and once it is gone.
    static IGlobalSound* Instance() { return instance_.Get(); }

    // The source everything here plays through, or null.
    virtual engine::AudioSource* Source() const = 0;
    // Praise and scolding after a subject, and the jump scare.
    virtual Clip GoodJob() const = 0;
    virtual Clip BadJob() const = 0;
    virtual Clip JumpScare() const = 0;

  protected:
    static inline Peer<IGlobalSound> instance_;
};

}  // namespace game
