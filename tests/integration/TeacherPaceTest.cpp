// The head teacher hunts through the real school at the same pace whatever
// the frame rate: the same seed and the same hunt at 20, 30, 60 and 120
// frames a second give the same median ground per beat. (A walk that counted
// frames fell behind below 30 frames a second, cut short by the next beat.)
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "tests/integration/AiSchoolScene.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

constexpr float kBeatSeconds = 2;  // GameDesign's MaxGorvoDelay
constexpr int kBeats = 20;

// His median speed over each beat (metres per second of game time) while he
// hunts at `fps`: sent across the school, then wandering from node to node.
// Nobody is there for him to see, hear or catch, so nothing but the clock
// sets his pace.
double MedianHuntingSpeed(float fps) {
    testing_support::TempFolder data;
    engine::DataFolder::SetOverride(data.path());
    engine::Log::SetQuiet(true);
    std::vector<double> perBeat;
    {
        engine::Engine eng;
        engine::Random::SeedForTests(11);
        ai_school::AiSchoolScene scene;
        EXPECT_TRUE(scene.Build(eng, "n002", 0));
        scene.gorvo->player.Clear();
        const float dt = 1.f / fps;
        eng.Tick(dt);
        GameplayCore::DoWrong();
        scene.gorvo->chasingLocation = scene.Node("n127")->Position();
        engine::Vector3 last = scene.gorvo->Position();
        double walked = 0;
        int beat = 0;
        while (static_cast<int>(perBeat.size()) < kBeats) {
            eng.Tick(dt);
            walked += engine::Vector3::Distance(scene.gorvo->Position(), last);
            last = scene.gorvo->Position();
            const int now = static_cast<int>(engine::Time::time() / kBeatSeconds);
            if (now == beat) continue;
            perBeat.push_back(walked / kBeatSeconds);
            walked = 0;
            beat = now;
        }
    }
    engine::DataFolder::SetOverride({});
    std::nth_element(perBeat.begin(), perBeat.begin() + kBeats / 2, perBeat.end());
    return perBeat[kBeats / 2];
}

}  // namespace

TEST(TeacherPaceTest, TheSameHuntKeepsItsMedianSpeedWithinFivePercentAt20To120FramesASecond) {
    std::map<float, double> speed;
    for (float fps : {20.f, 30.f, 60.f, 120.f}) speed[fps] = MedianHuntingSpeed(fps);
    ASSERT_GT(speed[60], 1.0) << "he walks at 60 frames a second";
    for (auto [fps, metresPerSecond] : speed)
        EXPECT_NEAR(metresPerSecond / speed[60], 1.0, 0.05)
            << fps << " fps: " << metresPerSecond << " m/s against " << speed[60] << " m/s at 60";
}
