/*
 * Checks three listeners that turn game events into sound: a spoken line when the player opens a
 * door, background music that obeys a setting and a wrong answer, and a ringing phone. Tests raise
 * a signal or change GameplayCore's static state, then read the audio source, often without a step
 * between, since the reaction is due at once. Silent clips of known length let playback run and
 * end on simulated time.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/SignalHub.h"
#include "game/run/GameplayCore.h"
#include "game/world/BGMControl.h"
#include "game/world/GlobalSound.h"
#include "game/world/PhoneListener.h"
#include "tests/support/TestEngine.h"

using namespace game;
using engine::AudioClip;
using engine::AudioSource;

namespace {

// Wrong answers and ringing are static state, so they are cleared on both sides of a test.
class SoundControlTest : public testing_support::EngineTest {
  protected:
    SoundControlTest() { GameplayCore::Clear(); }
    ~SoundControlTest() override { GameplayCore::Clear(); }

    AudioSource* Source(const std::string& name, double seconds, bool loop = false) {
        auto* source = Make(name)->AddComponent<AudioSource>();
        source->SetClip(AudioClip::Silence(name, seconds));
        source->SetLoop(loop);
        return source;
    }
    // Music plays when its source is switched on, as the scene sets it up.
    BGMControl* Music(bool fadeOnWrong) {
        AudioSource* source = Source("music", 30, true);
        source->SetPlayOnAwake(true);
        auto* control = source->gameObject().AddComponent<BGMControl>();
        control->bgm = source;
        control->fadeOnWrong = fadeOnWrong;
        return control;
    }
    // The setting is written before the signal, because the signal carries no value and listeners
    // have to read the setting when it arrives.
    static void SetMusicOff(bool off) {
        engine::Prefs::Current().SetInt(GameplayCore::MuteBGMKey, off ? 1 : 0);
        SignalHub::OnBGMSwitch.Invoke();
    }
};

}  // namespace

// The line is spoken at 0 s; 3 s and 356 s of running make 359 s, too early, and 1.25 s more make
// 360.25 s. The 400 s at time scale 0 add nothing. The refused try at 359 s does not restart the
// wait, or the last one would fail too.
TEST_F(SoundControlTest, TheDoorLineNeedsAWrongAnswerAndWaits360SecondsOfGameTime) {
    AudioSource* source = Source("global", 1);
    auto* sound = source->gameObject().AddComponent<GlobalSound>();
    sound->audioSource = source;
    sound->openDoor = AudioClip::Silence("door line", 2);
    Step(0.016f);
    EXPECT_EQ(GlobalSound::Instance(), sound);

    SignalHub::OnDoorOpenByPlayer.Invoke();
    Step(0.016f);
    EXPECT_FALSE(source->isPlaying()) << "no wrong answer yet";

    GameplayCore::DoWrong();
    SignalHub::OnDoorOpenByPlayer.Invoke();
    EXPECT_TRUE(source->isPlaying());
    Run(3.f, 0.25f);  // the line is over
    ASSERT_FALSE(source->isPlaying());

    engine::Time::SetTimeScale(0);
    Run(400.f, 0.25f);  // real time does not count
    engine::Time::SetTimeScale(1);
    Run(356.f, 0.25f);  // 359 s of game time since the line
    SignalHub::OnDoorOpenByPlayer.Invoke();
    EXPECT_FALSE(source->isPlaying());
    Run(1.25f, 0.25f);
    SignalHub::OnDoorOpenByPlayer.Invoke();
    EXPECT_TRUE(source->isPlaying()) << "360 s later it is spoken again";
}

TEST_F(SoundControlTest, TheMusicSettingSwitchesTheSourceOffAndOnAtOnce) {
    // Stored before the music exists, so the control has to read the setting when it starts and
    // not wait for a signal.
    engine::Prefs::Current().SetInt(GameplayCore::MuteBGMKey, 1);
    BGMControl* control = Music(false);
    AudioSource* music = control->bgm.Get();
    Step(0.016f);
    EXPECT_FALSE(music->enabled()) << "off from the start when the setting says so";
    EXPECT_FALSE(music->isPlaying());

    SetMusicOff(false);
    EXPECT_TRUE(music->enabled());
    EXPECT_TRUE(music->isPlaying());
    SetMusicOff(true);
    EXPECT_FALSE(music->isPlaying()) << "stops at once";

    SetMusicOff(false);
    GameplayCore::DoWrong();
    Run(2.f);
    EXPECT_TRUE(music->isPlaying()) << "music without fadeOnWrong ignores wrong answers";
    EXPECT_FLOAT_EQ(music->volume(), 1);
}

// The fade is read at 0.5 s and again at 1.05 s, just past its end.
TEST_F(SoundControlTest, TheFirstWrongAnswerFadesTheMusicOverOneSecondThenStopsIt) {
    BGMControl* control = Music(true);
    AudioSource* music = control->bgm.Get();
    Step(0.016f);
    ASSERT_TRUE(music->isPlaying());

    GameplayCore::DoWrong();
    Run(0.5f);
    EXPECT_GT(music->volume(), 0.1f) << "halfway through the fade";
    EXPECT_LT(music->volume(), 0.9f);
    EXPECT_TRUE(music->isPlaying());
    Run(0.55f);
    EXPECT_FLOAT_EQ(music->volume(), 0);
    EXPECT_FALSE(music->isPlaying());

    // The fade leaves the volume at 0, so it is raised by hand before playing again; the second
    // wrong answer must then leave it at 1.
    music->SetVolume(1);
    music->Play();
    GameplayCore::DoWrong();
    Run(1.5f);
    EXPECT_FLOAT_EQ(music->volume(), 1) << "only the first wrong answer fades";
    EXPECT_TRUE(music->isPlaying());
}

// The ring loops a 2 s clip. After 1 s of ringing the flag is set to true a second time, and a
// position below 0.1 shows that this restarts the sound although the value did not change.
TEST_F(SoundControlTest, ThePhoneRingsWhileTheRunSaysItRings) {
    AudioSource* ring = Source("ring", 2, true);
    ring->gameObject().AddComponent<PhoneListener>()->audioSource = ring;
    Step(0.016f);

    GameplayCore::SetIsPhoneRinging(true);
    EXPECT_TRUE(ring->isPlaying());
    Run(1.f);
    GameplayCore::SetIsPhoneRinging(true);  // raised again: starts over
    Step(0.016f);
    EXPECT_LT(ring->time(), 0.1);
    GameplayCore::SetIsPhoneRinging(false);
    EXPECT_FALSE(ring->isPlaying());
}
