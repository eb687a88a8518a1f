#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/NavTestLevels.h"

using namespace engine;

namespace {

std::unique_ptr<NavMesh> BakeOrFail(const NavGeometry& geometry) {
    std::string error;
    auto mesh = NavMesh::Bake(geometry, NavSettings{}, error);
    EXPECT_NE(mesh, nullptr) << error;
    return mesh;
}

// Where the route crosses the plane x = 10 (the wall), or NaN if it never does.
float CrossingZ(const std::vector<Vector3>& points) {
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector3 a = points[i - 1], b = points[i];
        if ((a.x - 10) * (b.x - 10) <= 0 && a.x != b.x) return a.z + (b.z - a.z) * (10 - a.x) / (b.x - a.x);
    }
    return std::numeric_limits<float>::quiet_NaN();
}

TEST(NavMesh, RouteGoesThroughTheDoorwayWithSpacedWaypointsOnTheFloor) {
    auto mesh = BakeOrFail(navtest::Corridor());
    ASSERT_TRUE(mesh);
    const NavPath path = mesh->FindPath({5, 1, 1}, {15, 1, 1});
    ASSERT_TRUE(path.ok()) << NavErrorText(path.error);
    ASSERT_GE(path.waypoints.size(), 2u);
    EXPECT_NEAR(path.waypoints.front().x, 5, 1e-3f);
    EXPECT_NEAR(path.waypoints.front().z, 1, 1e-3f);
    EXPECT_NEAR(path.waypoints.back().x, 15, 1e-3f);
    EXPECT_NEAR(path.waypoints.back().z, 1, 1e-3f);
    float length = 0;
    for (size_t i = 0; i < path.waypoints.size(); ++i) {
        EXPECT_NEAR(path.waypoints[i].y, 0, 0.15f) << "waypoint " << i << " is not on the floor";
        if (i == 0) continue;
        const float gap = Vector3::Distance(path.waypoints[i - 1], path.waypoints[i]);
        EXPECT_LE(gap, 1.0f + 1e-4f) << "waypoints " << i - 1 << " and " << i;
        length += gap;
    }
    // The doorway spans z 4.2..5.8; the walker keeps its radius off the jambs.
    const float z = CrossingZ(path.waypoints);
    EXPECT_GE(z, 4.2f + 0.3f);
    EXPECT_LE(z, 5.8f - 0.3f);
    EXPECT_GT(length, 12.0f);  // up to the door and back down: 2 x 6.4 less the corner cutting
    // Whole units of spacing: about one waypoint per unit walked.
    EXPECT_LE(path.waypoints.size(), static_cast<size_t>(std::ceil(length)) + 4);
}

TEST(NavMesh, DoorwayPassesOnlyWhenWideAndHighEnoughForTheWalker) {
    struct Case {
        float width, lintel;
        bool passable;
    } cases[] = {
        {1.6f, 2.3f, true}, {1.5f, 2.0f, true}, {2.0f, 2.3f, true}, {0.7f, 2.3f, false}, {1.6f, 1.6f, false}};
    for (const Case& c : cases) {
        auto mesh = BakeOrFail(navtest::Corridor(c.width, c.lintel));
        ASSERT_TRUE(mesh);
        const NavPath path = mesh->FindPath({5, 0, 5}, {15, 0, 5});
        EXPECT_EQ(path.ok(), c.passable)
            << "door " << c.width << " wide, lintel at " << c.lintel << ": " << NavErrorText(path.error);
        if (!c.passable) {
            EXPECT_EQ(path.error, NavError::Unreachable);
        }
    }
}

TEST(NavMesh, ErrorsForUnreachableOffMeshAndInvalidRequests) {
    auto mesh = BakeOrFail(navtest::CorridorAndIsland());
    ASSERT_TRUE(mesh);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vector3 start, end;
        float spacing;
        NavError error;
    } cases[] = {
        {{5, 0, 5}, {27, 0, 5}, 1, NavError::Unreachable},  // the island is mesh, but cut off
        {{27, 0, 5}, {5, 0, 5}, 1, NavError::Unreachable},
        {{5, 0, 5}, {60, 0, 5}, 1, NavError::EndOffMesh},  // beyond the search extents
        {{5, 0, 5}, {5, 9, 5}, 1, NavError::EndOffMesh},   // far above the floor
        {{-8, 0, 5}, {5, 0, 5}, 1, NavError::StartOffMesh},
        {{nan, 0, 5}, {5, 0, 5}, 1, NavError::InvalidRequest},
        {{5, 0, 5}, {15, 0, 5}, 0, NavError::InvalidRequest},
        {{5, 0, 5}, {15, 0, 5}, -1, NavError::InvalidRequest},
        {{5, 0, 5}, {15, 0, 5}, nan, NavError::InvalidRequest},
    };
    for (const Case& c : cases) {
        const NavPath path = mesh->FindPath(c.start, c.end, c.spacing);
        EXPECT_EQ(path.error, c.error) << NavErrorText(path.error);
        EXPECT_TRUE(path.waypoints.empty());
    }
    EXPECT_TRUE(mesh->NearestPoint({27, 0, 5}))
        << "the island must be on the mesh for the test to mean anything";
}

TEST(NavMesh, PointsInsideObstaclesSnapToTheFloorBesideThem) {
    NavGeometry g = navtest::Corridor();
    g.AddObstacle({4, 0.4f, 5}, {1.2f, 0.8f, 0.7f});  // a desk
    auto mesh = BakeOrFail(g);
    ASSERT_TRUE(mesh);
    // Standing on the desk top is not an option: the nearest point is floor.
    const auto onDesk = mesh->NearestPoint({4, 0.8f, 5});
    ASSERT_TRUE(onDesk);
    EXPECT_NEAR(onDesk->y, 0, 0.15f);
    EXPECT_FALSE(std::abs(onDesk->x - 4) < 0.6f && std::abs(onDesk->z - 5) < 0.35f) << "inside the desk";
    // A target inside the wall gets a route to the floor next to it.
    const NavPath path = mesh->FindPath({2, 0, 2}, {10, 1, 2});
    ASSERT_TRUE(path.ok()) << NavErrorText(path.error);
    EXPECT_NEAR(path.waypoints.back().x, 10 - 0.125f - 0.4f, 0.25f);
}

TEST(NavMesh, ThresholdWithinClimbIsWalkableAndTallerStepIsNot) {
    for (const auto& [height, passable] : {std::pair{0.15f, true}, std::pair{0.9f, false}}) {
        NavGeometry g;
        g.AddFloor({10, -0.1f, 5}, {20, 0.2f, 10});
        g.AddObstacle({10, height / 2, 5}, {0.3f, height, 10});  // across the whole floor
        auto mesh = BakeOrFail(g);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->FindPath({5, 0, 5}, {15, 0, 5}).ok(), passable) << "step " << height << " high";
    }
}

TEST(NavMesh, BakeRefusesUnusableInput) {
    NavGeometry onlyWalls;
    onlyWalls.AddObstacle({0, 1, 0}, {10, 2, 1});
    NavGeometry farVertex = navtest::Corridor();
    farVertex.AddObstacle({1e7f, 0, 0}, {1, 1, 1});
    NavGeometry sliver;  // a wall with no thickness and no length: nothing across the ground
    const Vector3 post[] = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}};
    const int tri[] = {0, 1, 2};
    sliver.AddTriangles(post, tri, NavSurface::Walkable);
    NavSettings badCell;
    badCell.cellSize = 0;
    struct Case {
        NavGeometry geometry;
        NavSettings settings;
    } cases[] = {
        {NavGeometry{}, {}}, {onlyWalls, {}}, {farVertex, {}}, {sliver, {}}, {navtest::Corridor(), badCell}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(NavMesh::Bake(c.geometry, c.settings, error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

TEST(NavMesh, RotatedBoxesBlockAlongTheirTurnedSides) {
    // A wall turned 90 degrees about Y runs along x instead of z and splits
    // the floor into a near and a far half.
    NavGeometry g;
    g.AddFloor({0, -0.1f, 0}, {10, 0.2f, 10});
    g.AddObstacle({0, 1.5f, 0}, {0.25f, 3, 10}, Quaternion::Euler(0, 90, 0));
    auto mesh = BakeOrFail(g);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->FindPath({0, 0, -3}, {0, 0, 3}).error, NavError::Unreachable);
    EXPECT_TRUE(mesh->FindPath({-3, 0, -3}, {3, 0, -3}).ok());
}

}  // namespace
