// The real school, loaded the way the game loads it: the player walks through
// doors along routes of the navigation mesh, driven by the keyboard like a
// desktop player, and the patrol graph and the mesh agree that the school is
// one connected place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/NavSystem.h"
#include "game/ai/PatrolNode.h"
#include "game/player/PlayerController.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameScenes.h"
#include "game/world/Door.h"
#include "tests/support/TestEngine.h"

using namespace game;
using engine::Vector3;

namespace {

constexpr float kDegrees = 180.f / 3.14159265f;

float Flat(Vector3 a, Vector3 b) {
    return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
}

// Owns the route requests of the test.
class RouteAsker : public engine::Component {};

class SchoolWalkTest : public testing_support::EngineTest {
  protected:
    static void SetUpTestSuite() {
        auto loaded = GameContent::Load(GameContent::DefaultFolder());
        ASSERT_TRUE(loaded.ok()) << loaded.error().message;
        content_ = std::make_shared<const GameContent>(std::move(loaded).value());
    }
    static void TearDownTestSuite() { content_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(content_);
        GameScenes::Register(eng(), content_);
        ASSERT_TRUE(eng().LoadScene(GameScenes::kFirstScene));
        for (int frame = 0; frame < 10 && !PlayerController::Player(); ++frame) Step(1.f / 60);
        player = PlayerController::Player();
        ASSERT_NE(player, nullptr) << "the game scene has its player";
        ASSERT_NE(Nav().mesh(), nullptr) << "the game scene has its navigation mesh";
    }
    void TearDown() override { eng().input().ReleaseAll(); }

    engine::NavSystem& Nav() { return engine::NavSystem::Of(eng()); }
    Vector3 Feet() const { return player->transform().position(); }

    // Holds W with the view turned towards each waypoint in turn, as a player
    // at a keyboard would; false when the walk runs out of time.
    bool WalkTo(Vector3 goal, std::string& failure) {
        engine::NavPath route = Nav().mesh()->FindPath(Feet(), goal, 1.f);
        if (!route.ok()) {
            failure = "no route: " + std::string(engine::NavErrorText(route.error));
            return false;
        }
        engine::Transform* pivot = PlayerController::Instance()->cameraController->target();
        const float seconds = 10 + static_cast<float>(route.waypoints.size()) * 0.6f;
        std::size_t next = 0;
        eng().input().SetKey(engine::Key::W, true);
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            while (next < route.waypoints.size() && Flat(Feet(), route.waypoints[next]) < 0.5f) ++next;
            if (next == route.waypoints.size()) {
                eng().input().SetKey(engine::Key::W, false);
                return true;
            }
            const Vector3 to = route.waypoints[next] - Feet();
            pivot->SetLocalEulerAngles({0, std::atan2(to.x, to.z) * kDegrees, 0});
            Step(1.f / 60);
        }
        eng().input().SetKey(engine::Key::W, false);
        failure = "stuck at (" + std::to_string(Feet().x) + ", " + std::to_string(Feet().z) +
                  ") on waypoint " + std::to_string(next) + " of " + std::to_string(route.waypoints.size());
        return false;
    }

    Character* player = nullptr;
    static inline std::shared_ptr<const GameContent> content_;
};

TEST_F(SchoolWalkTest, ThePlayerWalksIntoRoomsOpeningTheirDoorsOnTheWay) {
    std::vector<Door*> doors = eng().FindObjectsOfType<Door>();
    ASSERT_GE(doors.size(), 10u);
    // The classroom doors nearest the start, one after the other.
    std::vector<const LevelDoor*> route;
    for (const LevelDoor& door : content_->level->doors)
        if (door.kind == DoorKind::Normal) route.push_back(&door);
    std::sort(route.begin(), route.end(), [&](const LevelDoor* a, const LevelDoor* b) {
        return Flat(a->position, Feet()) < Flat(b->position, Feet());
    });
    route.resize(3);

    for (const LevelDoor* door : route) {
        SCOPED_TRACE(door->id);
        const Vector3 in(std::sin(door->facing / kDegrees), 0, std::cos(door->facing / kDegrees));
        Door* swinging = nullptr;
        for (Door* d : doors)
            if (d->gameObject().name() == door->id) swinging = d;
        ASSERT_NE(swinging, nullptr);

        std::string failure;
        ASSERT_TRUE(WalkTo(door->position - in * 2.5f, failure)) << "to the door: " << failure;
        ASSERT_TRUE(WalkTo(door->position + in * 2.5f, failure)) << "into the room: " << failure;
        EXPECT_EQ(swinging->lastOpenBy.Get(), &player->gameObject()) << "the player opened it by walking in";
        EXPECT_LT(Flat(Feet(), door->position + in * 2.5f), 0.6f);
        ASSERT_TRUE(WalkTo(door->position - in * 2.5f, failure)) << "back out: " << failure;
    }
}

TEST_F(SchoolWalkTest, EveryPairOfPatrolNodesHasARoute) {
    std::vector<PatrolNode*> nodes = eng().FindObjectsOfType<PatrolNode>();
    ASSERT_GE(nodes.size(), 60u);
    engine::Random::SeedForTests(20261222);
    RouteAsker* asker = Make("route asker")->AddComponent<RouteAsker>();

    constexpr int kPairs = 1000;
    int answered = 0, failed = 0;
    std::string firstFailure;
    for (int asked = 0; asked < kPairs;) {
        // A queue's worth at a time, answered a few per frame.
        for (std::size_t batch = 0; batch < engine::NavSystem::kQueueCapacity && asked < kPairs;
             ++batch, ++asked) {
            const PatrolNode* from = nodes[engine::Random::Range(0, static_cast<int>(nodes.size()))];
            const PatrolNode* to = nodes[engine::Random::Range(0, static_cast<int>(nodes.size()))];
            const std::string pair = from->gameObject().name() + " -> " + to->gameObject().name();
            const Vector3 end = to->Position();
            Nav().Request(*asker, from->Position(), end, 1.f, [&, pair, end](const engine::NavPath& path) {
                ++answered;
                const bool arrives =
                    path.ok() && !path.waypoints.empty() && Flat(path.waypoints.back(), end) < 0.5f;
                if (!arrives && failed++ == 0) firstFailure = pair;
            });
        }
        for (int frame = 0; frame < 20 && Nav().waitingCount() > 0; ++frame) Step(1.f / 60);
    }
    Step(1.f / 60);
    EXPECT_EQ(answered, kPairs);
    EXPECT_EQ(failed, 0) << "first without a route: " << firstFailure;
}

}  // namespace
