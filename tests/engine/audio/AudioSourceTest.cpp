/*
 * Plays silent clips on AudioSource components and checks play heads, voices and gains as frames
 * are stepped by hand. A test sets up a source, and a listener where it needs to see voices, then
 * steps time and reads the source or the AudioSystem's voice list. Steps are mostly multiples of
 * 0.25 s, which floating point holds exactly, so times can be compared without a tolerance. The
 * last test checks the distance formula on its own, without an engine.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSpatial.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class AudioSourceTest : public testing_support::EngineTest {
  protected:
    // A source with a silent clip of `seconds`, on its own object at `at`.
    AudioSource* MakeSource(const std::string& name, double seconds, Vector3 at = {}) {
        GameObject* go = Make(name);
        go->transform().SetPosition(at);
        auto* source = go->AddComponent<AudioSource>();
        source->SetClip(AudioClip::Silence(name, seconds));
        return source;
    }
    AudioListener* MakeListener(Vector3 at = {}) {
        GameObject* go = Make("camera");
        go->transform().SetPosition(at);
        return go->AddComponent<AudioListener>();
    }
    // A span only views the system's list and does not own it, so the tests ask for it again after
    // each step instead of keeping it.
    std::span<const AudioVoice> Voices() { return AudioSystem::Current().voices(); }
};

// Plays its source from inside a frame's Update, once.
class PlayInUpdate : public Component {
  public:
    explicit PlayInUpdate(AudioSource* source) : source_(source) {}
    void Update() override {
        // Without the flag, Play would run in each frame and restart the clip, and the play head
        // would never leave 0.
        if (!played_) source_->Play();
        played_ = true;
    }

  private:
    // Not owned; the source must outlive this component's updates.
    AudioSource* source_;
    bool played_ = false;
};

}  // namespace

TEST_F(AudioSourceTest, TheClipEndsAfterItsLengthOfRealTimeEvenWhileTheGameIsPaused) {
    AudioSource* source = MakeSource("bell", 1.0);
    // A time scale of 0 pauses the game, so the play head below can only be moving in real time.
    Time::SetTimeScale(0);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Three frames of 0.25 s leave the head at 0.75. The fourth reaches the length of 1.0 exactly,
    // which already counts as the end and sets the time back to 0.
    Step(0.25f, 3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_DOUBLE_EQ(source->time(), 0.75);
    Step(0.25f);
    EXPECT_FALSE(source->isPlaying()) << "ends on the frame that reaches its length";
    EXPECT_EQ(source->time(), 0);

    source->Play();
    Step(0.25f, 2);
    source->Play();
    EXPECT_EQ(source->time(), 0) << "Play restarts from the beginning";
}

TEST_F(AudioSourceTest, ASoundStartedDuringAFrameStartsMovingOnTheNextFrame) {
    AudioSource* source = MakeSource("bell", 1.0);
    source->gameObject().AddComponent<PlayInUpdate>(source);
    // Play is called within this frame's Update, and the frame's 0.25 s is not added to the new
    // sound. A Play made between steps, as in the test above, does move on with the next step.
    Step(0.25f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    Step(0.25f);
    EXPECT_DOUBLE_EQ(source->time(), 0.25);
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAroundAndNeverEnds) {
    AudioSource* source = MakeSource("ring", 1.0);
    source->SetLoop(true);
    source->Play();
    // 1.5 s into a clip of 1 s leaves the head at 0.5. The 400 frames after that are 100 whole
    // turns, so it stands at 0.5 again.
    Step(0.25f, 6);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_DOUBLE_EQ(source->time(), 0.5);
    Step(0.25f, 400);
    EXPECT_TRUE(source->isPlaying());

    source->SetLoop(false);  // the loop ends at the clip's next end
    // The head needs only two of these four frames to get from 0.5 to the end.
    Step(0.25f, 4);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClipAndEndOnTheirOwn) {
    MakeListener();
    AudioSource* source = MakeSource("voice", 2.0);
    auto slap = AudioClip::Silence("slap", 1.0);
    source->PlayOneShot(slap);
    EXPECT_TRUE(source->isPlaying()) << "a one-shot alone counts as playing";
    Step(0.5f);
    // The second slap starts 0.5 s after the first and together with the clip. One frame later the
    // heads stand at 0.75 for the first slap and 0.25 for the other two.
    source->PlayOneShot(slap, 0.5f);
    source->Play();
    Step(0.25f);
    ASSERT_EQ(Voices().size(), 3u);
    // The clip's own voice comes first, then the one-shots in the order they were started.
    EXPECT_EQ(Voices()[0].clip->name(), "voice");
    EXPECT_DOUBLE_EQ(Voices()[0].position, 0.25);
    EXPECT_DOUBLE_EQ(Voices()[1].position, 0.75);
    EXPECT_DOUBLE_EQ(Voices()[2].position, 0.25);
    EXPECT_FLOAT_EQ(Voices()[2].gain, 0.5f);
    EXPECT_EQ(source->time(), 0.25) << "one-shots leave the clip's play head alone";

    Step(0.25f);
    EXPECT_EQ(Voices().size(), 2u) << "the first slap ended";
    // The second slap reaches its length of 1.0 here, while the clip is only halfway through its 2
    // s.
    Step(0.5f);
    ASSERT_EQ(Voices().size(), 1u);
    EXPECT_EQ(Voices()[0].clip->name(), "voice");
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
    MakeListener();
    AudioSource* source = MakeSource("voice", 2.0);
    source->Play();
    source->PlayOneShot(AudioClip::Silence("a", 1.0));
    source->PlayOneShot(AudioClip::Silence("b", 1.0));
    Step(0.25f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    // None of the three sounds would have run out by now, so the empty list is the work of Stop.
    Step(0.25f);
    EXPECT_TRUE(Voices().empty());
}

TEST_F(AudioSourceTest, AnotherClipStopsTheOneThatPlays) {
    AudioSource* source = MakeSource("ring", 2.0);
    source->Play();
    // Setting the clip that is already there must not interrupt it. A different clip stops
    // playback and does not start by itself.
    source->SetClip(source->clip());
    EXPECT_TRUE(source->isPlaying()) << "the same clip again changes nothing";
    source->SetClip(AudioClip::Silence("alarm", 1.0));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ASwitchedOffSourceIsSilentAndCannotBeStarted) {
    AudioSource* source = MakeSource("voice", 2.0);
    source->Play();
    source->PlayOneShot(AudioClip::Silence("a", 1.0));
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying()) << "disabling stops everything";
    // Calls made while the source is off are dropped and not kept for later, which the check after
    // switching it back on shows.
    source->Play();
    source->PlayOneShot(AudioClip::Silence("a", 1.0));
    EXPECT_FALSE(source->isPlaying()) << "a disabled source cannot be started";

    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying()) << "without playOnAwake it stays quiet";
    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying()) << "deactivating the object stops it too";
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsAtStartAndAgainWhenSwitchedBackOn) {
    AudioSource* music = MakeSource("music", 4.0);
    music->SetLoop(true);
    music->SetPlayOnAwake(true);
    // Setting the flag plays nothing by itself; the sound begins when the component starts, in the
    // first frame.
    EXPECT_FALSE(music->isPlaying());
    Step(0.25f);
    EXPECT_TRUE(music->isPlaying()) << "plays when it starts";
    Step(0.25f, 4);
    music->SetEnabled(false);
    EXPECT_FALSE(music->isPlaying());
    // Switching the source on again starts the music within this call, without waiting for a
    // frame.
    music->SetEnabled(true);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->time(), 0) << "switched back on, it plays from the start";
}

TEST_F(AudioSourceTest, VolumeGlobalVolumeAndDistanceMakeEachVoicesGain) {
    MakeListener();
    AudioSource* flat = MakeSource("flat", 4.0, {100, 0, 0});
    flat->SetVolume(0.5f);
    AudioSource* placed = MakeSource("placed", 4.0, {6, 0, 0});
    placed->SetSpatialBlend(1);
    // The fade runs from 1 to 11, so at 6 the gain is (11 - 6) / (11 - 1) = 0.5.
    placed->SetMaxDistance(11);  // min 1: 6 units away is halfway
    flat->Play();
    placed->Play();
    Step(0.25f);
    ASSERT_EQ(Voices().size(), 2u);
    EXPECT_FLOAT_EQ(Voices()[0].gain, 0.5f) << "a flat sound does not fade with distance";
    EXPECT_FLOAT_EQ(Voices()[0].pan, 0);
    EXPECT_FLOAT_EQ(Voices()[1].gain, 0.5f);
    EXPECT_FLOAT_EQ(Voices()[1].pan, 1) << "straight to the listener's right";

    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    Step(0.25f);
    // The listener's volume multiplies each gain: 0.5 * 0.5 = 0.25 for both voices.
    EXPECT_FLOAT_EQ(Voices()[0].gain, 0.25f);
    EXPECT_FLOAT_EQ(Voices()[1].gain, 0.25f);

    AudioListener::SetVolume(0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(Voices()[0].gain, 0);
    EXPECT_DOUBLE_EQ(flat->time(), 0.75) << "muted sounds still move on";
}

TEST_F(AudioSourceTest, WithoutAListenerNothingIsHeardButPlayHeadsMove) {
    AudioSource* source = MakeSource("voice", 2.0);
    source->Play();
    Step(0.25f);
    EXPECT_TRUE(Voices().empty());
    EXPECT_DOUBLE_EQ(source->time(), 0.25);

    AudioListener* ears = MakeListener();
    Step(0.25f);
    EXPECT_EQ(Voices().size(), 1u);
    // A listener that is switched off counts as no listener.
    ears->SetEnabled(false);
    Step(0.25f);
    EXPECT_TRUE(Voices().empty());
}

TEST_F(AudioSourceTest, EverySourceIsListedActiveOrNotUntilItIsDestroyed) {
    AudioSource* a = MakeSource("a", 1.0);
    AudioSource* b = MakeSource("b", 1.0);
    AudioSource* c = MakeSource("c", 1.0);
    b->gameObject().SetActive(false);
    c->SetEnabled(false);
    // The list keeps the order of creation and includes sources that are disabled or on an
    // inactive object.
    EXPECT_EQ(AudioSource::All(), (std::vector<AudioSource*>{a, b, c}));
    Destroy(&a->gameObject());
    EXPECT_EQ(AudioSource::All(), (std::vector<AudioSource*>{b, c})) << "gone as soon as it is asked to go";
    Step(0.25f);
    EXPECT_EQ(AudioSystem::Current().sources(), (std::vector<AudioSource*>{b, c}));
}

TEST(AudioSpatialTest, LinearRollOffFromMinimumToMaximumDistance) {
    struct Case {
        float distance, min, max, attenuation;
    };
    // Between the two distances the gain falls in a straight line: (500 - 250.5) / 499 = 0.5.
    // Equal distances leave a span of 0, which must not end in a division by zero.
    const Case cases[] = {
        {0, 1, 500, 1},   {1, 1, 500, 1},   {250.5f, 1, 500, 0.5f},
        {500, 1, 500, 0}, {900, 1, 500, 0}, {3, 2, 2, 0},  // no room to fade: full up to min, then nothing
        {2, 2, 2, 1},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AudioSpatial::DistanceAttenuation(c.distance, c.min, c.max), c.attenuation)
            << c.distance << " in " << c.min << ".." << c.max;
    // The placed half contributes 0.5 * 0.5 and the flat half 0.5 * 1, which makes 0.75.
    EXPECT_FLOAT_EQ(AudioSpatial::Gain({0, 0, 250.5f}, {}, 1, 500, 0.5f), 0.75f) << "half placed, half flat";
}
