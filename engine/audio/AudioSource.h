#pragma once
// A component that plays sound from its object's place in the world: one clip
// at a time with Play and Stop, and any number of overlapping one-shots. Play
// heads run on real time, so sound goes on while the game is paused (the jump
// scare plays at time scale 0); pausing a sound is the game's decision.
//
// A disabled source, or one on an inactive object, is silent: switching it off
// stops everything it plays, and Play and PlayOneShot do nothing until it is
// on again. With playOnAwake it plays its clip when it starts and every time it
// is switched back on (the music switch works that way).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
  public:
    AudioSource();
    ~AudioSource() override;

    // Every source of the current engine, active or not, in creation order
    // (sources already asked to be destroyed are left out).
    static std::vector<AudioSource*> All();

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Changing to another clip stops the one playing; one-shots go on.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // Heard at full volume up to minDistance, fading linearly to nothing at
    // maxDistance (the maximum hearing distance), as far as spatialBlend places
    // the sound in the world (0 = heard the same everywhere, the default).
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float distance);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance);
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);  // clamped to 0..1

    // Plays the clip from its start, restarting it if it was playing.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays `clip` once on top of whatever plays, at volume x volumeScale (0..1).
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    // The clip or any one-shot is playing.
    bool isPlaying() const { return main_.has_value() || !oneShots_.empty(); }
    // The clip's play head in seconds; 0 when it is not playing.
    double time() const { return main_ ? main_->position : 0; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioSystem;
    struct Playing {
        uint64_t id;
        std::shared_ptr<const AudioClip> clip;
        double position;
        float volumeScale;
        int64_t startFrame;  // a voice starts moving on the frame after it was started
    };
    bool CanPlay() const;
    Playing Begin(std::shared_ptr<const AudioClip> clip, float volumeScale);
    // Moves the play heads by `seconds`; drops what ended.
    void Advance(double seconds, int64_t frame);
    // Appends what plays, at `gain` (the listener's volume and the distance) and `pan`.
    void AppendVoices(std::vector<AudioVoice>& out, float gain, float pan) const;

    AudioSystem* system_;
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool hasStarted_ = false;
    float minDistance_ = 1;
    float maxDistance_ = 500;
    float spatialBlend_ = 0;
    std::optional<Playing> main_;
    std::vector<Playing> oneShots_;
};

}  // namespace engine
