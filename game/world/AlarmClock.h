#pragma once
// The alarm clock the player throws. It rings `delay` seconds after it was
// placed, loud enough to be heard across the school, and the head teacher
// walks to it and smashes it. Only one clock rings at a time: a clock that
// starts ringing breaks the one ringing before it.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/ports/IRingingAlarm.h"

namespace game {

class AlarmClock final : public engine::Component {
  public:
    static constexpr float kDefaultDelay = 30;
    float delay = kDefaultDelay;
    // Template fields.
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const engine::AudioClip> ringClip;

    static constexpr float kRingHearingDistance = 180;

    // The clock that rings now, or null.
    static AlarmClock* RingingAlarm() { return ringingAlarm_.Get(); }
    // The same clock as the head teacher is handed it: he reads it and, on
    // arrival, clears it.
    static IRingingAlarm& RingingAlarms();

    void Start() override;
    void OnDestroy() override;

  private:
    friend class RingingAlarmView;
    void Ring();

    static inline engine::Ref<AlarmClock> ringingAlarm_;
};

}  // namespace game
