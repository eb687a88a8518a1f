// A ceiling lamp's flicker: checked every 1 to 2 s against the player's view,
// it can only flicker the moment it comes into view, one time in two, 0.3 s
// later and only if it is still in clear view on screen then.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderers.h"
#include "game/world/AutoLight.h"
#include "tests/game/support/RunFakes.h"
#include "tests/support/TestEngine.h"

using namespace game;
using engine::Vector3;

namespace {

constexpr int kWallLayer = 8;
constexpr float kFrame = 1.f / 60.f;

// A lamp at the ceiling of a room whose wall at z 5 hides the player at kHidden.
class AutoLightTest : public testing_support::EngineTest {
  protected:
    static constexpr Vector3 kInClearView{6, 0, 0};
    static constexpr Vector3 kHidden{0, 0, 10};

    AutoLightTest() {
        engine::Random::SeedForTests(11);
        testing_support::MakeGlobalData()->blockSightLayer = 1 << kWallLayer;
        engine::GameObject* wall = Make("wall");
        wall->SetLayer(kWallLayer);
        wall->transform().SetPosition({0, 2, 5});
        wall->AddComponent<engine::BoxCollider>(Vector3(30, 10, 0.4f));
        player = Make("player")->AddComponent<testing_support::FakePlayer>();
        player->position = kInClearView;

        engine::GameObject* fixture = Make("lamp");
        fixture->transform().SetPosition({0, 4, 0});
        lamp = fixture->AddComponent<engine::MeshRenderer>();
        lamp->material = "light";
        lamp->isVisible = true;
        glow = fixture->AddComponent<engine::Light>();
        light = fixture->AddComponent<AutoLight>();
        light->meshRenderer = lamp;
        light->player.Set(player);
        light->light = glow;
        light->buzz = fixture->AddComponent<engine::ParticleEmitter>();
        light->audioSource = fixture->AddComponent<engine::AudioSource>();
        light->audioSource->SetClip(engine::AudioClip::Silence("lamp_buzz", 1.4));
        Step(kFrame);
    }

    // Frames until the lamp's check agrees with `seen`; false after 3 s.
    bool UntilChecked(bool seen) {
        for (int i = 0; i < 180; ++i) {
            if (light->isOn() == seen) return true;
            Step(kFrame);
        }
        return light->isOn() == seen;
    }
    // Hides the player until the lamp has noticed, then steps into view and
    // waits for the check that sees it. What happens next is up to the caller.
    void ComeIntoView(Vector3 at = kInClearView) {
        player->position = kHidden;
        ASSERT_TRUE(UntilChecked(false));
        player->position = at;
        ASSERT_TRUE(UntilChecked(true));
    }
    // Seconds from now until the flicker starts; negative if none within `seconds`.
    float SecondsToFlicker(float seconds) {
        for (int i = 1; i <= static_cast<int>(seconds / kFrame); ++i) {
            Step(kFrame);
            if (light->IsFlickering()) return static_cast<float>(i) * kFrame;
        }
        return -1;
    }

    testing_support::FakePlayer* player = nullptr;
    engine::MeshRenderer* lamp = nullptr;
    engine::Light* glow = nullptr;
    AutoLight* light = nullptr;
};

TEST_F(AutoLightTest, EachLampChecksOnItsOwnPeriodOfOneToTwoSeconds) {
    EXPECT_GE(light->delayTime(), AutoLight::kShortestCheck);
    EXPECT_LE(light->delayTime(), AutoLight::kLongestCheck);
    EXPECT_TRUE(light->isOn()) << "seen from the start, so the first view does not count";
    player->position = kHidden;
    Run(light->delayTime() - 0.05f);
    EXPECT_TRUE(light->isOn());
    Run(0.1f);
    EXPECT_FALSE(light->isOn());
}

TEST_F(AutoLightTest, ALampBehindAWallNeverFlickers) {
    // Wandering behind the wall, close by and with the lamp drawn on screen
    // all along: only the wall is in the way.
    player->position = kHidden;
    for (int i = 0; i < 60 * 60; ++i) {
        player->position.x = (i / 90) % 2 ? -4.f : 4.f;
        Step(kFrame);
        ASSERT_FALSE(light->IsFlickering()) << "at " << i * kFrame << " s";
        if (i * kFrame > AutoLight::kLongestCheck) {
            ASSERT_FALSE(light->isOn());
        }
    }
}

TEST_F(AutoLightTest, ALampComingIntoViewFlickersAboutEveryOtherTimeThreeTenthsOfASecondLater) {
    constexpr int kViews = 120;
    int flickers = 0;
    for (int n = 0; n < kViews; ++n) {
        ComeIntoView();
        const float after = SecondsToFlicker(0.6f);
        if (after < 0) continue;
        ++flickers;
        EXPECT_NEAR(after, AutoLight::kFlickerDelay, 1.5f * kFrame);
        EXPECT_TRUE(light->audioSource->isPlaying()) << "it buzzes";
        EXPECT_TRUE(light->buzz->IsAlive()) << "its sparks fly";
        // The lamp and the light it casts go off and on together, and end on.
        for (int i = 0; i < 90 && light->IsFlickering(); ++i) {
            ASSERT_EQ(glow->enabled(), lamp->material == light->lightOn);
            ASSERT_TRUE(lamp->material == light->lightOn || lamp->material == light->lightOff);
            Step(kFrame);
        }
        ASSERT_FALSE(light->IsFlickering()) << "a flicker lasts at most 1.2 s";
        EXPECT_EQ(lamp->material, light->lightOn);
        EXPECT_TRUE(glow->enabled());
    }
    EXPECT_GT(flickers, kViews * 35 / 100);
    EXPECT_LT(flickers, kViews * 65 / 100);
}

TEST_F(AutoLightTest, ALampThatLeavesTheScreenOrIsHiddenWithinThreeTenthsDoesNotFlicker) {
    for (bool offScreen : {true, false}) {
        for (int n = 0; n < 30; ++n) {
            lamp->isVisible = true;
            ComeIntoView();
            if (offScreen)
                lamp->isVisible = false;  // the player turned away
            else
                player->position = kHidden;  // or stepped behind the wall
            ASSERT_LT(SecondsToFlicker(0.6f), 0) << (offScreen ? "off screen" : "hidden");
        }
    }
}

TEST_F(AutoLightTest, OffScreenTheLampCountsAsSeenOnlyCloseBy) {
    lamp->isVisible = false;
    struct Case {
        float distance;
        bool seen;
    };
    for (Case c : {Case{15, true}, Case{20, false}}) {
        SCOPED_TRACE(c.distance);
        player->position = kHidden;
        ASSERT_TRUE(UntilChecked(false));
        player->position = {c.distance, 4, 0};  // level with the lamp, in clear view
        Run(AutoLight::kLongestCheck + 0.1f);
        EXPECT_EQ(light->isOn(), c.seen);
        EXPECT_FALSE(light->IsFlickering()) << "never off screen";
    }
}

}  // namespace
