#pragma once
// The school's cassette player. A tape starts its music a second later and
// plays it for 30 s; another tape while it plays starts the music over and
// gives it 30 s from then.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/foundation/TimerHandle.h"
#include "game/items/IItemInteractor.h"

namespace game {

class Cassette final : public engine::Component, public IItemInteractor {
  public:
    // Scene field: the player's source, with the tape's music as its clip.
    engine::Ref<engine::AudioSource> audioSource;

    static constexpr float kStartDelay = 1;
    static constexpr float kPlaySeconds = 30;

    static Cassette* Instance() { return instance_.Get(); }
    static bool IsCassettePlaying() { return isCassettePlaying_; }

    ItemIdentity AcceptType() const override { return ItemIdentity::CassetteTape; }
    bool Interact(const Item& item) override;

    void Start() override;
    void OnDestroy() override;

  private:
    void StopTape();

    static inline engine::Ref<Cassette> instance_;
    static inline bool isCassettePlaying_ = false;
    // The pending stop of the tape that plays; it runs on the player's object.
    static inline TimerHandle autoOffTimer_;
};

}  // namespace game
