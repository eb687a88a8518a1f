// The built school in the physics world: the layers and masks do what the
// game's sight, hallway and body tests expect of them.
#include <gtest/gtest.h>

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/content/LevelLoader.h"
#include "game/scenes/SchoolLayers.h"
#include "game/scenes/SchoolSceneBuilder.h"
#include "tests/support/TestEngine.h"

using namespace game;
using engine::Physics;
using engine::Vector3;

namespace {

// Stands in for the Door on a door's root: counts who walked into its trigger.
class TriggerCount : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider*) override { ++entered; }
    int entered = 0;
};

class SchoolPhysicsTest : public testing_support::EngineTest {
  protected:
    static void SetUpTestSuite() {
        auto loaded = LevelLoader::LoadFile(LevelLoader::SchoolPath(), LevelRequirements{});
        ASSERT_TRUE(loaded.ok()) << loaded.error().message;
        level_ = std::move(loaded).value();
    }
    void SetUp() override { scene = SchoolSceneBuilder::Build(eng(), *level_); }

    const LevelData& level() { return *level_; }
    const SchoolDoor& Door(std::string_view id) {
        for (const SchoolDoor& d : scene.doors)
            if (d.data->id == id) return d;
        ADD_FAILURE() << "no door " << id;
        return scene.doors.front();
    }
    static int Mask(uint32_t mask) { return static_cast<int>(mask); }

    SchoolScene scene;
    static inline std::optional<LevelData> level_;
};

}  // namespace

TEST_F(SchoolPhysicsTest, WallsCloseTheHallwaysAndTheBodyFitsAtEveryNode) {
    // Down the south hallway at knee height: nothing in the way until its east end wall.
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({20, 1, 20}, Vector3::right(), hit, 500, Mask(SchoolLayers::kObstacleMask)));
    EXPECT_NEAR(hit.distance, 184 - 0.2f - 20, 0.01f);
    EXPECT_EQ(hit.collider->gameObject().layer(), SchoolLayers::kWall);

    // The player's body is about a unit round; it fits at every patrol node,
    // at the start and on the detention spot.
    auto fits = [](Vector3 at) {
        return Physics::OverlapSphere(at + Vector3(0, 1.1f, 0), 1.0f, Mask(SchoolLayers::kObstacleMask))
            .empty();
    };
    for (const LevelPatrolNode& node : level().nodes) EXPECT_TRUE(fits(node.position)) << node.id;
    EXPECT_TRUE(fits(level().playerStart.position));
    EXPECT_TRUE(fits(level().office.position));
}

TEST_F(SchoolPhysicsTest, ClosedDoorsAndWallsBlockSightAndOpenDoorwaysDoNot) {
    const SchoolDoor& door = Door("door_classroom_1a_s");  // in the south hall's north wall, at x 33
    Vector3 hall(33, 1.5f, 20), room(33, 1.5f, 30), besideRoom(38, 1.5f, 30);
    EXPECT_TRUE(Physics::Linecast(hall, room, Mask(SchoolLayers::kNpcVisionObstacleMask)));
    door.hitbox->SetActive(false);  // what opening the door does
    EXPECT_FALSE(Physics::Linecast(hall, room, Mask(SchoolLayers::kNpcVisionObstacleMask)));
    EXPECT_TRUE(Physics::Linecast(hall, besideRoom, Mask(SchoolLayers::kNpcVisionObstacleMask)));

    // The principal looks from height 7: over desks and under nothing in his
    // own hallway, but never over a wall into the next one.
    Vector3 principal(60, 7, 20);
    EXPECT_FALSE(Physics::Linecast(principal, {140, 0.1f, 20}, Mask(SchoolLayers::kNpcVisionObstacleMask)));
    EXPECT_TRUE(Physics::Linecast(principal, {60, 0.1f, 95}, Mask(SchoolLayers::kNpcVisionObstacleMask)));
}

TEST_F(SchoolPhysicsTest, TheHallwayTestSeesRoomsOnlyAndDoorsHaveTheirTriggers) {
    int notTheHall = Mask(SchoolLayers::kNotTheHallMask);
    EXPECT_FALSE(Physics::Linecast({20, 1, 20}, {180, 1, 20}, notTheHall)) << "down the south hall";
    EXPECT_FALSE(Physics::Linecast({100, 1, 20}, {100, 1, 160}, notTheHall)) << "up the centre hall";
    EXPECT_TRUE(Physics::Linecast({33, 1, 20}, {33, 1, 30}, notTheHall)) << "into classroom 1A";
    EXPECT_TRUE(Physics::Linecast({20, 1, 57.5f}, {100, 1, 57.5f}, notTheHall)) << "across the cafeteria";

    const SchoolDoor& door = Door("door_classroom_1a_s");
    std::vector<engine::Collider*> inTrigger =
        Physics::OverlapSphere({33, 1, 22.8f}, 0.3f, Mask(SchoolLayers::Bit(SchoolLayers::kDoorTrigger)),
                               engine::QueryTriggers::Hit);
    ASSERT_EQ(inTrigger.size(), 1u);
    EXPECT_EQ(&inTrigger[0]->gameObject(), door.root);
    EXPECT_TRUE(inTrigger[0]->isTrigger());

    // The office's bar is only there during detention.
    const SchoolDoor& office = Door("door_office_s");
    ASSERT_NE(office.detentionBar, nullptr);
    EXPECT_FALSE(office.detentionBar->GetComponent<engine::Collider>()->enabled());
}

TEST_F(SchoolPhysicsTest, SomeoneWalkingIntoADoorwayReachesTheComponentsOnTheDoorsRoot) {
    const SchoolDoor& door = Door("door_classroom_1a_s");
    auto* count = door.root->AddComponent<TriggerCount>();
    engine::GameObject* walker = Make("walker");
    walker->transform().SetPosition({33, 1, 19});
    walker->AddComponent<engine::SphereCollider>(0.4f);
    walker->AddComponent<engine::Rigidbody>()->SetVelocity({0, 0, 2});
    Run(1.0f);
    EXPECT_EQ(count->entered, 0) << "still in the hallway";
    Run(1.5f);
    EXPECT_EQ(count->entered, 1);
}
