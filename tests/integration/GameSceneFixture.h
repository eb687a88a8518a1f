#pragma once
// The real game scene, loaded the way the game loads it (content/, the first
// scene handing over to the school), with a player that walks like a desktop
// player: W held, the view turned towards each waypoint of a route on the
// navigation mesh in turn.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/nav/NavSystem.h"
#include "game/content/GameContent.h"
#include "game/player/PlayerController.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/TestEngine.h"

namespace testing_support {

inline float Flat(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
}

class GameSceneTest : public EngineTest {
  protected:
    static constexpr float kDegrees = 180.f / 3.14159265f;

    static void SetUpTestSuite() {
        auto loaded = game::GameContent::Load(game::GameContent::DefaultFolder());
        ASSERT_TRUE(loaded.ok()) << loaded.error().message;
        content_ = std::make_shared<const game::GameContent>(std::move(loaded).value());
    }
    static void TearDownTestSuite() { content_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(content_);
        game::GameScenes::Register(eng(), content_);
        // The menu holds the configuration that survives into the game.
        ASSERT_TRUE(eng().LoadScene(game::GameScenes::kMenuScene));
        ASSERT_TRUE(eng().LoadScene(game::GameScenes::kGameScene));
        for (int frame = 0; frame < 10 && !game::PlayerController::Player(); ++frame) Step(1.f / 60);
        player = game::PlayerController::Player();
        ASSERT_NE(player, nullptr) << "the game scene has its player";
        ASSERT_NE(Nav().mesh(), nullptr) << "the game scene has its navigation mesh";
    }
    void TearDown() override { eng().input().ReleaseAll(); }

    engine::NavSystem& Nav() { return engine::NavSystem::Of(eng()); }
    engine::Vector3 Feet() const { return player->transform().position(); }
    void Face(engine::Vector3 point) {
        const engine::Vector3 to = point - Feet();
        game::PlayerController::Instance()->cameraController->target()->SetLocalEulerAngles(
            {0, std::atan2(to.x, to.z) * kDegrees, 0});
    }

    // Holds W with the view turned towards each waypoint in turn, as a player
    // at a keyboard would; false when the walk runs out of time.
    bool WalkTo(engine::Vector3 goal, std::string& failure) {
        engine::NavPath route = Nav().mesh()->FindPath(Feet(), goal, 1.f);
        if (!route.ok()) {
            failure = "no route: " + std::string(engine::NavErrorText(route.error));
            return false;
        }
        const float seconds = 10 + static_cast<float>(route.waypoints.size()) * 0.6f;
        std::size_t next = 0;
        eng().input().SetKey(engine::Key::W, true);
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            while (next < route.waypoints.size() && Flat(Feet(), route.waypoints[next]) < 0.5f) ++next;
            if (next == route.waypoints.size()) {
                eng().input().SetKey(engine::Key::W, false);
                return true;
            }
            Face(route.waypoints[next]);
            Step(1.f / 60);
        }
        eng().input().SetKey(engine::Key::W, false);
        failure = "stuck at (" + std::to_string(Feet().x) + ", " + std::to_string(Feet().z) +
                  ") on waypoint " + std::to_string(next) + " of " + std::to_string(route.waypoints.size());
        return false;
    }

    game::Character* player = nullptr;
    static inline std::shared_ptr<const game::GameContent> content_;
};

}  // namespace testing_support
