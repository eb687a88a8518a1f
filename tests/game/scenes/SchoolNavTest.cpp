// The real school's navigation mesh, baked from LevelNavGeometry: everything
// a walker or the player must get to is reachable, doorways are the way into
// rooms, and walls and furniture are in the way.
#include <gtest/gtest.h>

#include <memory>

#include "engine/nav/NavMesh.h"
#include "game/content/LevelLoader.h"
#include "game/scenes/LevelNavGeometry.h"

using namespace game;
using engine::Vector3;

namespace {

class SchoolNav : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        auto loaded = LevelLoader::LoadFile(LevelLoader::SchoolPath(), LevelRequirements{});
        ASSERT_TRUE(loaded.ok()) << loaded.error().message;
        school_ = std::make_unique<LevelData>(std::move(loaded).value());
        std::string error;
        mesh_ = engine::NavMesh::Bake(LevelNavGeometry::From(*school_), engine::NavSettings{}, error);
        ASSERT_TRUE(mesh_) << error;
    }
    static void TearDownTestSuite() {
        mesh_.reset();
        school_.reset();
    }

    static float Flat(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }
    static float Length(const engine::NavPath& path) {
        float length = 0;
        for (std::size_t i = 1; i < path.waypoints.size(); ++i)
            length += Vector3::Distance(path.waypoints[i - 1], path.waypoints[i]);
        return length;
    }
    // A route from the player's start that ends within `reach` of `target`.
    static void ExpectReachable(Vector3 target, float reach, const std::string& what) {
        engine::NavPath path = mesh_->FindPath(school_->playerStart.position, target, 1.f);
        ASSERT_TRUE(path.ok()) << what << ": " << engine::NavErrorText(path.error);
        EXPECT_LT(Flat(path.waypoints.back(), target), reach) << what;
    }

    static inline std::unique_ptr<LevelData> school_;
    static inline std::unique_ptr<engine::NavMesh> mesh_;
};

}  // namespace

TEST_F(SchoolNav, EverythingAWalkerOrThePlayerNeedsIsReachable) {
    for (const LevelPatrolNode& node : school_->nodes) ExpectReachable(node.position, 0.5f, node.id);
    for (const LevelSpot& s : school_->itemPlaceholders) ExpectReachable(s.position, 1.0f, s.id);
    for (const LevelSpot& s : school_->coins) ExpectReachable(s.position, 1.0f, s.id);
    for (const LevelSpot& s : school_->exits) ExpectReachable(s.position, 0.5f, s.id);
    // Notebooks lie on desks: the route ends beside the desk, within reach of a hand.
    for (const LevelSpot& s : school_->notebooks) ExpectReachable(s.position, 2.0f, s.id);
    for (const LevelVendingMachine& m : school_->machines.vendingMachines)
        ExpectReachable(m.spot.position, 1.5f, m.spot.id);
    ExpectReachable(school_->machines.payPhone.position, 1.5f, "pay phone");
    ExpectReachable(school_->machines.cassettePlayer.position, 2.0f, "cassette player");
    ExpectReachable(school_->office.position, 0.5f, "detention spot");
}

TEST_F(SchoolNav, RoomsAreEnteredThroughTheirDoorsAndWallsAndDesksAreInTheWay) {
    for (const LevelDoor& door : school_->doors) {
        // From a step outside the door to a step inside, the route goes through
        // the doorway and is hardly longer than the step.
        Vector3 in(std::sin(door.facing * 3.14159265f / 180), 0, std::cos(door.facing * 3.14159265f / 180));
        engine::NavPath through =
            mesh_->FindPath(door.position - in * 2.5f, door.position + in * 2.5f, 0.25f);
        ASSERT_TRUE(through.ok()) << door.id << ": " << engine::NavErrorText(through.error);
        EXPECT_LT(Length(through), 6.5f) << door.id;
        bool passesDoorway = false;
        for (Vector3 p : through.waypoints)
            passesDoorway = passesDoorway || Flat(p, door.position) < door.width / 2;
        EXPECT_TRUE(passesDoorway) << door.id;
    }

    // Beside a door but through its wall: the route has to go round by the door.
    const LevelDoor& door = school_->doors.front();
    Vector3 in(std::sin(door.facing * 3.14159265f / 180), 0, std::cos(door.facing * 3.14159265f / 180));
    Vector3 along(in.z, 0, -in.x);
    Vector3 outside = door.position - in * 2.5f + along * 5.f,
            inside = door.position + in * 2.5f + along * 5.f;
    engine::NavPath around = mesh_->FindPath(outside, inside, 1.f);
    ASSERT_TRUE(around.ok());
    EXPECT_GT(Length(around), 9.f);  // straight through the wall would be 5

    // Low furniture is what a walker might step onto. (Inside anything taller
    // than a walker the baker can leave a closed pocket of floor nobody can
    // reach, so the nearest point there says nothing about blocking.)
    for (const LevelFurniture& f : school_->furniture) {
        if (f.box.size.y > engine::NavSettings{}.agentHeight) continue;
        std::optional<Vector3> onMesh = mesh_->NearestPoint(f.box.center);
        if (!onMesh) continue;  // boxed in by other furniture: nobody stands there either
        EXPECT_LT(onMesh->y, 0.3f) << "a walker could stand on furniture at " << f.box.center.x << ", "
                                   << f.box.center.z;
        EXPECT_GT(Flat(*onMesh, f.box.center), 0.3f)
            << "furniture does not block at " << f.box.center.x << ", " << f.box.center.z;
    }
}
