// Captions: a captioned sound that is heard shows its caption while the
// preference "Captions" is on and the game's view is up, and never while it
// is off.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/hud/CaptionBar.h"
#include "game/run/UserConfig.h"
#include "tests/game/hud/HudFixture.h"

using game::CaptionBar;
using game::UserConfig;
using testing_support::HudTest;

namespace {

// Adds a listener and a one-second captioned clip to the HUD scene, since a caption depends on the
// sound being heard as well as on the preference.
class CaptionBarTest : public HudTest {
  protected:
    CaptionBarTest() {
        Make("Ears")->AddComponent<engine::AudioListener>();
        // 22050 samples on one channel at 22050 Hz last exactly one second.
        auto clip =
            std::make_shared<engine::AudioClip>("gorvo_praise", 22050, 1, std::vector<int16_t>(22050));
        clip->SetCaption("Head teacher: Correct. Every single one. Good.");
        line = clip;
        bar = hud->gameObject().GetComponent<CaptionBar>();
    }
    // Two frames are stepped after the sound starts, so the bar has had its chance to react before
    // a test reads it.
    void Say() {
        sound->audioSource->PlayOneShot(line);
        Step(0.016f, 2);
    }
    std::shared_ptr<const engine::AudioClip> line;
    CaptionBar* bar = nullptr;
};

}  // namespace

TEST_F(CaptionBarTest, ASpokenLineIsCaptionedOnlyWhileCaptionsAreOn) {
    ASSERT_NE(bar, nullptr);
    Say();
    EXPECT_EQ(bar->Shown(), "") << "off by default";

    engine::Prefs::Current().SetInt(UserConfig::CaptionsKey, 1);
    Say();
    EXPECT_EQ(bar->Shown(), "Head teacher: Correct. Every single one. Good.");
    // Outlasts the one-second clip by a tenth and then the reading time that the bar adds after
    // it.
    Run(1.1f + CaptionBar::kReadingSeconds);
    EXPECT_EQ(bar->Shown(), "") << "gone once the line ended and was read";

    Say();
    engine::Prefs::Current().SetInt(UserConfig::CaptionsKey, 0);
    // A single frame is enough: turning the preference off removes a caption at once, without
    // waiting for its time to run out.
    Step(0.016f);
    EXPECT_EQ(bar->Shown(), "") << "switched off while showing";
}

TEST_F(CaptionBarTest, ASoundWithoutACaptionOrTooFarToHearShowsNone) {
    engine::Prefs::Current().SetInt(UserConfig::CaptionsKey, 1);
    // Loud enough but without a caption. The second half of the test turns this round, with a
    // captioned line at a hundredth of the volume.
    sound->audioSource->PlayOneShot(engine::AudioClip::Silence("lamp_buzz", 1));
    Step(0.016f, 2);
    EXPECT_EQ(bar->Shown(), "");
    sound->audioSource->SetVolume(0.01f);
    Say();
    EXPECT_EQ(bar->Shown(), "") << "a whisper below hearing";
}

TEST_F(CaptionBarTest, AFullScreenPanelOverTheViewHidesTheBar) {
    engine::Prefs::Current().SetInt(UserConfig::CaptionsKey, 1);
    Say();
    // Makes sure a caption is up before pausing; otherwise the empty bar below would prove
    // nothing.
    ASSERT_NE(bar->Shown(), "");
    hud->PauseGame();
    Step(0.016f);
    EXPECT_EQ(bar->Shown(), "") << "not between the pause menu's buttons";
    Say();
    EXPECT_EQ(bar->Shown(), "") << "nor for a sound that starts under it";
    hud->ResumeGame();
    Run(1.f);  // the interstitial on leaving the pause menu
    Say();
    EXPECT_EQ(bar->Shown(), "Head teacher: Correct. Every single one. Good.") << "back over the view";
}
