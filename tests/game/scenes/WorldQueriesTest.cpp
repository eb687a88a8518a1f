/*
 * Casts rays through the IWorldQueries interface at one wall in a small physics scene, to check
 * the hit point, the layer mask and the reach.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/scenes/WorldQueries.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {
class WorldQueriesTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(WorldQueriesTest, AnswersTheRunsRaysWithTheScenesPhysicsAndMasks) {
    engine::GameObject* wall = Make("wall");
    wall->SetLayer(8);
    wall->transform().SetPosition({0, 1, 5});
    wall->AddComponent<engine::BoxCollider>(engine::Vector3(4, 2, 0.2f));
    IWorldQueries* world = Make("world")->AddComponent<WorldQueries>();
    Step(0.02f);
    ASSERT_NE(world, nullptr);
    auto hit = world->RaycastPoint({0, 1, 0}, {0, 0, 1}, 20, 1 << 8);
    ASSERT_TRUE(hit.has_value());
    // The wall's middle is at z 5 and it is 0.2 thick, so its near face is at 4.9. That is also
    // why a reach of 3 misses below.
    EXPECT_NEAR(hit->z, 4.9f, 1e-4f);
    EXPECT_FALSE(world->RaycastPoint({0, 1, 0}, {0, 0, 1}, 20, 1 << 9).has_value()) << "another layer";
    EXPECT_FALSE(world->RaycastPoint({0, 1, 0}, {0, 0, 1}, 3, 1 << 8).has_value()) << "out of reach";
}
