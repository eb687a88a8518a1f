#pragma once
// The ears of the game, on the camera. Spatial sounds are placed relative to
// the listener enabled most recently; with none at all nothing is heard
// (play heads still move). The listener's volume is global: it scales every
// sound of the engine, and 0 mutes the whole game.
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioListener : public Component {
  public:
    AudioListener();
    ~AudioListener() override;

    // The current engine's global volume, 0..1 (1 when the engine starts).
    static float volume();
    static void SetVolume(float volume);

    void OnEnable() override;
    void OnDisable() override;

  private:
    AudioSystem* system_;
};

}  // namespace engine
