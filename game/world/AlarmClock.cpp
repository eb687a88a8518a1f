#include "game/world/AlarmClock.h"

#include "engine/core/GameObject.h"
#include "game/foundation/Commons.h"

namespace game {

// What the head teacher sees of the clocks: whichever rings now.
class RingingAlarmView final : public IRingingAlarm {
  public:
    engine::GameObject* RingingAlarm() const override {
        AlarmClock* clock = AlarmClock::RingingAlarm();
        return clock ? &clock->gameObject() : nullptr;
    }
    void ClearRingingAlarm() override { AlarmClock::ringingAlarm_ = nullptr; }
};

namespace {
// Holds no state of its own; the ringing clock is AlarmClock's.
RingingAlarmView ringingAlarmView;
}  // namespace

IRingingAlarm& AlarmClock::RingingAlarms() {
    return ringingAlarmView;
}

void AlarmClock::Start() {
    Commons::SetTimeout(
        this, [this] { Ring(); }, delay);
}

void AlarmClock::OnDestroy() {
    if (ringingAlarm_.Get() == this) ringingAlarm_ = nullptr;
}

void AlarmClock::Ring() {
    if (engine::AudioSource* source = audioSource.Get()) {
        source->Stop();
        source->SetMaxDistance(kRingHearingDistance);
        source->SetClip(ringClip);
        source->Play();
    }
    if (AlarmClock* older = ringingAlarm_.Get(); older && older != this)
        engine::Destroy(&older->gameObject());
    ringingAlarm_ = this;
}

}  // namespace game
