// The thrown alarm clock as the game builds it: it ticks until its delay is
// up, then rings for the whole school, and only the newest ringing clock is
// left standing.
#include <gtest/gtest.h>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "game/scenes/SchoolMachineBuilder.h"
#include "game/world/AlarmClock.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

class AlarmClockTest : public testing_support::EngineTest {
  protected:
    AlarmClockTest() {
        // The template takes its sounds from this library, so both clips must be in it before
        // Place is called; silence is enough, as only the clip's identity and playing state are
        // checked.
        clips.Add(engine::AudioClip::Silence("alarm_tick", 1));
        clips.Add(engine::AudioClip::Silence("alarm_ring", 1.25));
    }
    // Returned as a Ref because it turns false once the clock is destroyed, which a raw pointer
    // could not show.
    engine::Ref<AlarmClock> Place(engine::Vector3 at) {
        engine::GameObject* clock =
            engine::Instantiate(SchoolMachineBuilder::AlarmClockTemplate(clips), at, engine::Quaternion());
        return clock->GetComponent<AlarmClock>();
    }
    // The same ringing clock seen through the RingingAlarms object, which hands out the game
    // object instead of the AlarmClock.
    static engine::GameObject* HeadTeachersAlarm() { return AlarmClock::RingingAlarms().RingingAlarm(); }

    engine::AudioClipLibrary clips;
};

TEST_F(AlarmClockTest, TicksUntilItsDelayThenRingsForTheWholeSchool) {
    engine::Ref<AlarmClock> clock = Place({3, 0, 4});
    engine::AudioSource* source = clock->audioSource.Get();
    // The two runs end at 29.9 s and 30.1 s, on either side of the moment the ringing starts.
    Run(29.9f);
    EXPECT_EQ(AlarmClock::RingingAlarm(), nullptr);
    EXPECT_EQ(source->clip(), clips.Get("alarm_tick"));
    EXPECT_TRUE(source->isPlaying());

    Run(0.2f);
    EXPECT_EQ(AlarmClock::RingingAlarm(), clock.Get());
    EXPECT_EQ(HeadTeachersAlarm(), &clock->gameObject()) << "the head teacher hears it";
    EXPECT_EQ(source->clip(), clips.Get("alarm_ring"));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->maxDistance(), AlarmClock::kRingHearingDistance);
    EXPECT_TRUE(source->loop());
}

TEST_F(AlarmClockTest, ASecondClockThatStartsRingingBreaksTheFirst) {
    engine::Ref<AlarmClock> first = Place({3, 0, 4});
    Run(10);
    engine::Ref<AlarmClock> second = Place({9, 0, 4});
    // At 30.1 s the first clock rings, while the second, placed 10 s later, has ticked for only
    // 20.1 s.
    Run(20.1f);
    ASSERT_EQ(AlarmClock::RingingAlarm(), first.Get());
    EXPECT_TRUE(second) << "a clock still ticking breaks nothing";

    // Now the second clock reaches 30.1 s of its own and starts to ring, which destroys the first.
    Run(10);
    EXPECT_FALSE(first);
    EXPECT_EQ(AlarmClock::RingingAlarm(), second.Get());

    // The head teacher breaks the last one: nothing rings any more.
    engine::Destroy(&second->gameObject());
    AlarmClock::RingingAlarms().ClearRingingAlarm();
    Step(0.02f);
    EXPECT_EQ(AlarmClock::RingingAlarm(), nullptr);
    EXPECT_EQ(HeadTeachersAlarm(), nullptr);
}

}  // namespace
