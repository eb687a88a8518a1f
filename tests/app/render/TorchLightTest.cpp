#include <gtest/gtest.h>

#include <vector>

#include "app/render/TorchLight.h"

namespace {
// A lit room beside a dark one, a wall between them.
app::LightScene LitRoomBesideADarkOne() {
    app::LightScene scene;
    scene.blockers.push_back({{10, 2, 5}, {0.2f, 2, 5}});
    scene.blockers.push_back({{10, -0.1f, 5}, {10, 0.1f, 5}});
    scene.lamps.push_back({{5, 4.3f, 5}, {0.7f, 0.7f, 0.7f}, 10});
    return scene;
}
}  // namespace

TEST(TorchLight, TheTorchGivesWayWhereTheLampsLightThePlayerAndShinesFullInTheDark) {
    const app::LightScene scene = LitRoomBesideADarkOne();
    const app::LightRays rays(scene);
    app::LightRays::Scratch scratch = rays.NewScratch();
    const std::vector<float> none, mainLampOff{0};
    struct Case {
        const char* where;
        glm::vec3 camera;
        const std::vector<float>& off;
        float lo, hi;
    };
    const Case cases[] = {
        {"under the lamp", {5, 1.6f, 5}, none, app::TorchLight::kInLight, app::TorchLight::kInLight + 0.01f},
        {"behind the wall", {12, 1.6f, 5}, none, 1, 1},
        {"out of the lamp's reach", {5, 1.6f, 30}, none, 1, 1},
        {"under the lamp while it flickers off", {5, 1.6f, 5}, mainLampOff, 0.99f, 1},
        {"at the room's edge", {1, 1.6f, 1}, none, app::TorchLight::kInLight + 0.01f, 0.99f},
    };
    for (const Case& c : cases) {
        const float strength = app::TorchLight::Target(rays, c.camera, c.off, scratch);
        EXPECT_GE(strength, c.lo) << c.where;
        EXPECT_LE(strength, c.hi) << c.where;
    }
}

TEST(TorchLight, TheTorchFollowsAChangeOverAFractionOfASecondNeverOvershooting) {
    app::TorchLight torch;
    torch.Follow(0.3f, 1.f / 60);
    EXPECT_GT(torch.strength(), 0.9f);  // one frame moves it a little
    for (int frame = 1; frame < 60; ++frame) torch.Follow(0.3f, 1.f / 60);
    EXPECT_NEAR(torch.strength(), 0.3f, 0.7f * 0.05f);  // a second later, all but a twentieth of the way
    torch.Follow(1, 10);                                // a long stall lands on the target, not past it
    EXPECT_FLOAT_EQ(torch.strength(), 1);
}
