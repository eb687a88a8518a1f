// The query rules of the collision world: what a ray, a line, a sphere and a
// closest-point question answer, and what they must never answer.
#include <gtest/gtest.h>

#include <random>

#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

constexpr uint32_t kAll = PhysicsWorld::kAllLayers;

// Takes half sizes: {2, 1, 0.5} is a box 4 wide, 2 high and 1 deep, with its faces 0.5 in front of
// and behind the centre.
ColliderDesc Box(Vector3 centre, Vector3 halfExtents, int layer = 0, Quaternion rotation = {}) {
    ColliderDesc d;
    d.shape = ColliderShape::Box(halfExtents);
    d.position = centre;
    d.rotation = rotation;
    d.layer = layer;
    return d;
}

ColliderDesc Sphere(Vector3 centre, float radius) {
    ColliderDesc d;
    d.shape = ColliderShape::Sphere(radius);
    d.position = centre;
    return d;
}

// The height is the whole length with both caps: radius 0.5 and height 2 leave a straight part of
// 1. Unrotated it stands along y.
ColliderDesc Capsule(Vector3 centre, float radius, float height, Quaternion rotation = {}) {
    ColliderDesc d;
    d.shape = ColliderShape::Capsule(radius, height);
    d.position = centre;
    d.rotation = rotation;
    return d;
}

// Works on a copy, so a description passed in stays solid.
ColliderDesc Trigger(ColliderDesc d) {
    d.isTrigger = true;
    return d;
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(PhysicsWorldQueryTest, RayReportsTheNearestHitWithPointNormalDistanceAndCollider) {
    PhysicsWorld world;
    const ColliderId wall = world.AddCollider(Box({0, 1, 5}, {2, 1, 0.5f}));
    world.AddCollider(Box({0, 1, 9}, {2, 1, 0.5f}));  // behind the first wall

    PhysicsHit hit;
    ASSERT_TRUE(world.Raycast({0.5f, 1, 0}, {0, 0, 2}, 100, kAll, hit))
        << "direction need not be unit length";
    EXPECT_EQ(hit.collider, wall);
    // Measured in world units and not in multiples of the direction: the wall's face is at 5 - 0.5
    // = 4.5, while counting in lengths of {0, 0, 2} would give 2.25.
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    ExpectNear(hit.point, {0.5f, 1, 4.5f});
    ExpectNear(hit.normal, {0, 0, -1});

    EXPECT_FALSE(world.Raycast({0.5f, 1, 0}, {0, 0, 1}, 4.4f, kAll, hit)) << "the wall is beyond reach";
    // The same hit object was filled by the successful cast above, so a miss has to reset it and
    // not just return false.
    EXPECT_FALSE(hit.collider) << "a miss leaves no collider behind";
    // 4.5 is exact in binary floating point, so this checks the limit itself and not a rounding of
    // it.
    EXPECT_TRUE(world.Raycast({0.5f, 1, 0}, {0, 0, 1}, 4.5f, kAll, hit)) << "reach is inclusive";
    // An endless reach is legal input; the arithmetic inside must not turn it into a miss.
    EXPECT_TRUE(world.Raycast({0.5f, 1, 0}, {0, 0, 1}, std::numeric_limits<float>::infinity(), kAll, hit));
    // There is no way to normalise a zero direction, so the query has to turn it down before it
    // tries.
    EXPECT_FALSE(world.Raycast({0.5f, 1, 0}, {0, 0, 0}, 100, kAll, hit)) << "a zero direction hits nothing";
    EXPECT_FALSE(world.Raycast({0.5f, 1, 0}, {0, 0, 1}, -1, kAll, hit));
    EXPECT_FALSE(world.Raycast({0.5f, 1, 0}, {0, 0, -1}, 100, kAll, hit)) << "nothing behind the origin";
}

TEST(PhysicsWorldQueryTest, EveryQueryHonoursTheLayerBitOfTheCollider) {
    PhysicsWorld world;
    struct Case {
        int layer;
        uint32_t mask;
        bool answers;
    };
    // Covers both ends of the range, layers 0 and 31, each with its own bit set. The masks without
    // the collider's bit, and the empty mask, must find nothing.
    const Case cases[] = {{0, 1u, true},        {3, 1u << 3, true},       {3, ~(1u << 3), false},
                          {31, 1u << 31, true}, {31, 0x7FFFFFFFu, false}, {5, 0u, false}};
    for (const Case& c : cases) {
        // A fresh world for each case, so no collider of an earlier layer can answer.
        PhysicsWorld w;
        const ColliderId id = w.AddCollider(Box({0, 0, 5}, {1, 1, 1}, c.layer));
        PhysicsHit hit;
        std::vector<ColliderId> found;
        // The sphere reaches to z = 4.5 and the box begins at 4, so the mask alone decides whether
        // it is found.
        w.OverlapSphere({0, 0, 3.5f}, 1, c.mask, found);
        EXPECT_EQ(w.Raycast({0, 0, 0}, {0, 0, 1}, 10, c.mask, hit), c.answers) << "layer " << c.layer;
        EXPECT_EQ(w.Linecast({0, 0, 0}, {0, 0, 10}, c.mask, hit), c.answers) << "layer " << c.layer;
        EXPECT_EQ(found.size(), c.answers ? 1u : 0u) << "layer " << c.layer;
        EXPECT_EQ(w.Layer(id), c.layer);
    }
}

TEST(PhysicsWorldQueryTest, ChangingTheLayerMovesTheColliderToTheNewBit) {
    PhysicsWorld world;
    const ColliderId id = world.AddCollider(Box({0, 0, 5}, {1, 1, 1}, 2));
    // The old bit has to be cleared as well as the new one set, which is why both masks are tried.
    world.SetLayer(id, 7);
    PhysicsHit hit;
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 10, 1u << 2, hit));
    EXPECT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 10, 1u << 7, hit));
}

TEST(PhysicsWorldQueryTest, ARayThatStartsInsideAColliderPassesItAndHitsWhatIsBeyond) {
    const Quaternion tilted = Quaternion::Euler(30, 40, 10);
    // Each shell encloses the start point {0, 1, 0}. Two of them are tilted, so being inside has
    // to be judged in the shape's own frame and not by world axes.
    const ColliderDesc shells[] = {Box({0, 1, 0}, {1, 1, 1}, 0, tilted), Sphere({0, 1, 0}, 1.2f),
                                   Capsule({0, 1, 0}, 0.5f, 2.5f, tilted)};
    for (const ColliderDesc& shell : shells) {
        PhysicsWorld world;
        const ColliderId inside = world.AddCollider(shell);
        const ColliderId beyond = world.AddCollider(Box({0, 1, 6}, {1, 1, 0.5f}));
        PhysicsHit hit;
        // The slanted ray is at about x = 0.55, y = 1.28 when it reaches z = 5.5, still on the
        // face of the box beyond.
        for (Vector3 dir : {Vector3{0, 0, 1}, Vector3{0.1f, 0.05f, 1}}) {
            ASSERT_TRUE(world.Raycast({0, 1, 0}, dir, 20, kAll, hit));
            EXPECT_EQ(hit.collider, beyond) << "shape " << static_cast<int>(shell.shape.kind);
        }
        std::vector<PhysicsHit> all;
        world.RaycastAll({0, 1, 0}, {0, 0, 1}, 20, kAll, all);
        // The full list follows the same rule as the nearest hit: the shell around the start is
        // left out, not reported at distance 0.
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].collider, beyond);
        EXPECT_TRUE(world.Raycast({0, 1, -5}, {0, 0, 1}, 20, kAll, hit));
        EXPECT_EQ(hit.collider, inside) << "from outside the same shell is hit";
    }
}

TEST(PhysicsWorldQueryTest, RotatedBoxesAreHitOnTheirTurnedFaces) {
    PhysicsWorld world;
    // A 2 x 2 x 2 box turned 45 degrees about Y: its nearest edge faces the ray.
    world.AddCollider(Box({0, 0, 5}, {1, 1, 1}, 0, Quaternion::Euler(0, 45, 0)));
    PhysicsHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 10, kAll, hit));
    // The edge stands half a diagonal in front of the centre, so the distance is 5 - 1.414 =
    // 3.586.
    EXPECT_NEAR(hit.distance, 5 - std::sqrt(2.f), 1e-4f);
    // Right of the edge the ray meets the face turned towards the back right.
    ASSERT_TRUE(world.Raycast({0.3f, 0, 0}, {0, 0, 1}, 10, kAll, hit));
    // Both parts of a unit vector at 45 degrees.
    const float s = std::sqrt(0.5f);
    ExpectNear(hit.normal, {s, 0, -s});
    // The face falls back at 45 degrees, so going 0.3 to the side costs 0.3 more in depth.
    EXPECT_NEAR(hit.distance, 5 - std::sqrt(2.f) + 0.3f, 1e-4f);
}

TEST(PhysicsWorldQueryTest, CapsulesAreHitOnTheirSidesAndCaps) {
    PhysicsWorld world;
    world.AddCollider(Capsule({0, 1, 5}, 0.5f, 2));  // straight part from y 0.5 to 1.5
    PhysicsHit hit;
    ASSERT_TRUE(world.Raycast({0, 1, 0}, {0, 0, 1}, 10, kAll, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    ExpectNear(hit.normal, {0, 0, -1});
    ASSERT_TRUE(world.Raycast({0, 5, 5}, {0, -1, 0}, 10, kAll, hit)) << "from above onto the top cap";
    // The top of the capsule is at y = 1 + 2 / 2 = 2, and the ray starts at 5.
    EXPECT_NEAR(hit.distance, 3, 1e-4f);
    ExpectNear(hit.normal, {0, 1, 0});
    ASSERT_TRUE(world.Raycast({0, 1.5f + 0.3f, 0}, {0, 0, 1}, 10, kAll, hit)) << "onto the rounded cap side";
    // The ray passes 0.3 above the cap's centre at y = 1.5, where the sphere's half width is
    // sqrt(0.25 - 0.09) = 0.4, so it hits at 4.6.
    EXPECT_NEAR(hit.distance, 5 - std::sqrt(0.25f - 0.09f), 1e-4f);
    // The top is at y = 2, so 0.05 above it is a miss, although a box drawn a little wider around
    // the capsule would be hit.
    EXPECT_FALSE(world.Raycast({0, 2.05f, 0}, {0, 0, 1}, 10, kAll, hit)) << "over the top";
}

TEST(PhysicsWorldQueryTest, TriggersAreIgnoredByDefaultAndSeenWhenTheWorldOrTheQueryAsks) {
    PhysicsWorld world;
    EXPECT_FALSE(world.queriesHitTriggers());
    const ColliderId volume = world.AddCollider(Trigger(Box({0, 0, 3}, {1, 1, 1})));
    const ColliderId wall = world.AddCollider(Box({0, 0, 8}, {1, 1, 1}));

    // Returns the id whatever the cast says; on a miss it is the empty id, which equals neither
    // collider.
    auto rayHits = [&](QueryTriggers t) {
        PhysicsHit hit;
        world.Raycast({0, 0, 0}, {0, 0, 1}, 20, kAll, hit, t);
        return hit.collider;
    };
    auto overlapFinds = [&](QueryTriggers t) {
        std::vector<ColliderId> found;
        // Sits wholly inside the volume and far from the wall, so the count is 1 or 0 by the
        // trigger rule alone.
        world.OverlapSphere({0, 0, 3}, 0.5f, kAll, found, t);
        return found.size();
    };
    EXPECT_EQ(rayHits(QueryTriggers::UseWorldSetting), wall);
    EXPECT_EQ(overlapFinds(QueryTriggers::UseWorldSetting), 0u);
    EXPECT_EQ(rayHits(QueryTriggers::Hit), volume);
    EXPECT_EQ(overlapFinds(QueryTriggers::Hit), 1u);

    // Moves just the queries that leave the choice to the world. The next Ignore checks show that
    // a query's own wish outranks it.
    world.SetQueriesHitTriggers(true);
    EXPECT_EQ(rayHits(QueryTriggers::UseWorldSetting), volume);
    EXPECT_EQ(overlapFinds(QueryTriggers::UseWorldSetting), 1u);
    EXPECT_EQ(rayHits(QueryTriggers::Ignore), wall);
    EXPECT_EQ(overlapFinds(QueryTriggers::Ignore), 0u);

    // Once it is solid the trigger rule no longer applies, so even a query that ignores triggers
    // stops at it.
    world.SetTrigger(volume, false);
    EXPECT_EQ(rayHits(QueryTriggers::Ignore), volume) << "no longer a trigger";
}

TEST(PhysicsWorldQueryTest, RaycastAllListsEveryHitNearestFirstAndLinecastStopsAtTheEnd) {
    PhysicsWorld world;
    // Added first although it is hit last, so the order of the hits can't come from the order of
    // insertion.
    const ColliderId far = world.AddCollider(Box({0, 0, 9}, {1, 1, 0.5f}));
    const ColliderId near = world.AddCollider(Sphere({0, 0, 3}, 1));
    const ColliderId middle = world.AddCollider(Capsule({0, 0, 6}, 0.5f, 3));
    world.AddCollider(Box({5, 0, 6}, {1, 1, 1}));  // off the line
    std::vector<PhysicsHit> hits;
    world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100, kAll, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, middle);
    EXPECT_EQ(hits[2].collider, far);
    // The capsule's centre is at z = 6 and its radius is 0.5.
    EXPECT_NEAR(hits[1].distance, 5.5f, 1e-4f);

    // All the colliders are on layer 0, which this mask leaves out. The list still holds three
    // hits and has to be emptied by the query.
    world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100, kAll & ~1u, hits);
    EXPECT_TRUE(hits.empty());

    PhysicsHit hit;
    // The line starts behind the ball, which ends at z = 4, and the capsule's side is at 5.5: an
    // end at 5.4 misses it and one at 5.6 reaches it.
    EXPECT_FALSE(world.Linecast({0, 0, 4.5f}, {0, 0, 5.4f}, kAll, hit)) << "ends short of the capsule";
    ASSERT_TRUE(world.Linecast({0, 0, 4.5f}, {0, 0, 5.6f}, kAll, hit));
    EXPECT_EQ(hit.collider, middle);
    ASSERT_TRUE(world.Linecast({0, 0, 20}, {0, 0, 0}, kAll, hit)) << "lines run either way";
    // Coming from z = 20, the back face at 9.5 is met first.
    EXPECT_EQ(hit.collider, far);
    EXPECT_FALSE(world.Linecast({0, 0, 4.5f}, {0, 0, 4.5f}, kAll, hit)) << "a line of no length";
}

TEST(PhysicsWorldQueryTest, OverlapSphereFindsWhatTouchesItAndNotWhatIsJustOutOfReach) {
    PhysicsWorld world;
    // The turn decides this one: unrotated, the box's face would be at x = 1.1 and out of reach,
    // but turned by 30 degrees its nearest edge is about 0.94 from the origin.
    const ColliderId box =
        world.AddCollider(Box({1.6f, 0, 0}, {0.5f, 0.5f, 0.5f}, 0, Quaternion::Euler(0, 30, 0)));
    // The gap between the centre and the ball's surface is 1.9 - 1 = 0.9.
    const ColliderId ball = world.AddCollider(Sphere({0, 0, 1.9f}, 1));
    // Turned to lie along x, it runs from -3.7 to 0.3. Upright, its side would be at x = -1.2, out
    // of reach.
    const ColliderId capsule =
        world.AddCollider(Capsule({-1.7f, 0, 0}, 0.5f, 4, Quaternion::Euler(0, 0, 90)));
    world.AddCollider(Box({0, 0, -1.015f}, {1, 1, 0.005f}));  // 0.01 beyond the sphere's surface
    const ColliderId around = world.AddCollider(Box({0, 0, 0}, {5, 5, 5}, 4));  // the sphere sits inside

    std::vector<ColliderId> found;
    world.OverlapSphere({0, 0, 0}, 1, kAll & ~(1u << 4), found);
    // The list is compared in order, so results must come in a fixed one, here that in which the
    // colliders were added.
    EXPECT_EQ(found, (std::vector<ColliderId>{box, ball, capsule})) << "the near miss is not an overlap";
    world.OverlapSphere({0, 0, 0}, 1, 1u << 4, found);
    // Its surface is 5 units from the centre and the sphere has radius 1, so a test against the
    // surface alone would miss it.
    EXPECT_EQ(found, (std::vector<ColliderId>{around})) << "a collider around the sphere overlaps it";
    world.SetEnabled(ball, false);
    world.OverlapSphere({0, 0, 0}, 1, 1u, found);
    EXPECT_EQ(found, (std::vector<ColliderId>{box, capsule})) << "disabled colliders answer nothing";
    // A negative radius finds nothing, and the ids left from the query before must go.
    world.OverlapSphere({0, 0, 0}, -1, kAll, found);
    EXPECT_TRUE(found.empty());
}

TEST(PhysicsWorldQueryTest, ClosestPointIsOnTheSurfaceOrThePointItselfWhenInside) {
    PhysicsWorld world;
    const float s = std::sqrt(0.5f);
    struct Case {
        ColliderDesc desc;
        Vector3 point, expected;
    };
    // Outside points go to the nearest face, edge, corner or cap, inside points come back
    // unchanged. The box turned by 45 degrees points an edge at z = 2 * s = 1.414; the capsule on
    // its side answers with its radius, 0.5.
    const Case cases[] = {
        {Box({0, 0, 0}, {1, 2, 3}), {5, 1, 1}, {1, 1, 1}},
        {Box({0, 0, 0}, {1, 2, 3}), {5, 5, 5}, {1, 2, 3}},
        {Box({0, 0, 0}, {1, 1, 1}, 0, Quaternion::Euler(0, 45, 0)), {0, 0, 5}, {0, 0, 2 * s}},
        {Box({0, 0, 0}, {1, 2, 3}), {0.5f, -1, 2}, {0.5f, -1, 2}},
        {Sphere({1, 0, 0}, 2), {1, 0, 10}, {1, 0, 2}},
        {Sphere({1, 0, 0}, 2), {1.5f, 0.5f, 0}, {1.5f, 0.5f, 0}},
        {Capsule({0, 1, 0}, 0.5f, 2), {3, 1.2f, 0}, {0.5f, 1.2f, 0}},
        {Capsule({0, 1, 0}, 0.5f, 2), {0, 5, 0}, {0, 2, 0}},
        {Capsule({0, 1, 0}, 0.5f, 2, Quaternion::Euler(0, 0, 90)), {0, 1, 3}, {0, 1, 0.5f}},
        {Capsule({0, 1, 0}, 0.5f, 2), {0.1f, 0.2f, 0}, {0.1f, 0.2f, 0}},
    };
    for (const Case& c : cases) {
        const ColliderId id = world.AddCollider(c.desc);
        ExpectNear(world.ClosestPoint(id, c.point), c.expected);
        world.SetEnabled(id, false);
        ExpectNear(world.ClosestPoint(id, c.point), c.expected);  // disabled colliders answer too
        // Removed at the end of each round, which also leaves a stale id to ask with.
        world.RemoveCollider(id);
        ExpectNear(world.ClosestPoint(id, c.point), c.point);  // a stale id answers the point
    }
}

TEST(PhysicsWorldQueryTest, MovedAndTurnedCollidersAreFoundWhereTheyAreNow) {
    PhysicsWorld world;
    // A door leaf hinged at x = -1, closed across the corridor.
    const ColliderId leaf = world.AddCollider(Box({0, 1, 5}, {1, 1, 0.05f}));
    PhysicsHit hit;
    ASSERT_TRUE(world.Raycast({0, 1, 0}, {0, 0, 1}, 10, kAll, hit));
    for (float angle = 0; angle <= 90; angle += 10) {  // the swing, a step at a time
        const Quaternion turn = Quaternion::Euler(0, -angle, 0);
        // The centre is placed one unit from the hinge in the turned direction: {0, 1, 5} when
        // closed, {-1, 1, 6} at 90 degrees. The many small moves test that the search structure
        // keeps up with each of them.
        world.SetPose(leaf, Vector3{-1, 1, 5} + turn * Vector3{1, 0, 0}, turn);
    }
    EXPECT_FALSE(world.Raycast({0, 1, 0}, {0, 0, 1}, 10, kAll, hit)) << "open: the corridor is free";
    ASSERT_TRUE(world.Raycast({-1, 1, 0}, {0, 0, 1}, 10, kAll, hit)) << "the open leaf stands along the wall";
    // The open leaf runs from z = 5 to 7, and the ray meets its narrow end.
    EXPECT_NEAR(hit.distance, 5, 1e-4f);

    world.SetPose(leaf, {50, 1, 50}, {});  // far beyond its padded tree box
    std::vector<ColliderId> found;
    world.OverlapSphere({50, 1, 50}, 0.5f, kAll, found);
    EXPECT_EQ(found.size(), 1u);
    // Nothing of the leaf may be left behind in its old place.
    EXPECT_FALSE(world.Raycast({-1, 1, 0}, {0, 0, 1}, 10, kAll, hit));

    world.SetShape(leaf, ColliderShape::Sphere(3));
    // The sphere's front is at z = 50 - 3 = 47, 2 units away and within the reach of 2.1. The old
    // thin box would begin at 49.95 and be missed.
    EXPECT_TRUE(world.Raycast({50, 1, 45}, {0, 0, 1}, 2.1f, kAll, hit)) << "a new shape answers at once";
}

TEST(PhysicsWorldQueryTest, RemovedCollidersAreGoneAndTheirIdsNeverComeBack) {
    PhysicsWorld world;
    const ColliderId first = world.AddCollider(Box({0, 0, 5}, {1, 1, 1}));
    // Only its address matters: it shows which collider the user data belongs to.
    int marker = 0;
    world.RemoveCollider(first);
    EXPECT_FALSE(world.IsValid(first));
    EXPECT_EQ(world.colliderCount(), 0u);
    ColliderDesc d = Box({0, 0, 8}, {1, 1, 1});
    d.userData = &marker;
    const ColliderId second = world.AddCollider(d);
    EXPECT_NE(first, second) << "a reused slot gets a new id";
    EXPECT_EQ(world.UserData(second), &marker);
    // The old id must not lead to the new collider, even if both use the same slot.
    EXPECT_EQ(world.UserData(first), nullptr);
    // If the stale id reached the slot's new owner, this call would move the second box.
    world.SetPose(first, {0, 0, 5}, {});  // stale: ignored
    world.SetEnabled(first, true);
    PhysicsHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 20, kAll, hit));
    EXPECT_EQ(hit.collider, second);
    world.RemoveCollider(first);  // twice: nothing
    // A second removal with the old id must not take out the collider that came after it.
    EXPECT_TRUE(world.IsValid(second));
}

// The tree walk must never lose a collider: a crowded world, rebuilt after the
// bulk insert and stirred by moves, answers every query as a brute-force scan
// over the exact shapes would.
TEST(PhysicsWorldQueryTest, QueriesAgreeWithABruteForceScanOfACrowdedWorld) {
    PhysicsWorld world;
    // A fixed seed, so a failure comes back with the same world and the same query number.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-30, 30), size(0.1f, 3), angle(0, 360);
    std::vector<ColliderId> ids;
    for (int i = 0; i < 600; ++i) {
        ColliderDesc d;
        const int kind = i % 3;
        d.shape = kind == 0   ? ColliderShape::Box({size(rng), size(rng), size(rng)})
                  : kind == 1 ? ColliderShape::Sphere(size(rng))
                              : ColliderShape::Capsule(size(rng) / 2, size(rng) * 2);
        // Heights are squeezed to a quarter, -7.5 to 7.5, so that the shapes crowd together and
        // overlap.
        d.position = {pos(rng), pos(rng) / 4, pos(rng)};
        d.rotation = Quaternion::Euler(angle(rng), angle(rng), angle(rng));
        d.layer = i % 4;
        ids.push_back(world.AddCollider(d));
    }
    world.Step(0);  // rebuilds the tree after the bulk insert
    // Moves every fifth collider, 120 of the 600, by up to 5 units along x and z. This comes after
    // the rebuild, so the tree has to absorb the changes by itself.
    for (int i = 0; i < 600; i += 5) {
        const PlacedShape p = world.Placement(ids[i]);
        world.SetPose(ids[i], p.position() + Vector3{pos(rng), 0, pos(rng)} / 6,
                      Quaternion::Euler(0, angle(rng), 0));
    }
    // Layers 0, 1 and 3; the colliders on layer 2 must be passed over by both sides.
    const uint32_t mask = 0b1011;
    for (int q = 0; q < 300; ++q) {
        const Vector3 origin{pos(rng), pos(rng) / 4, pos(rng)};
        const Vector3 dir = Vector3{pos(rng), pos(rng) / 8, pos(rng)}.Normalized();
        if (dir == Vector3::zero()) continue;
        // Starts at the reach given to the world's Raycast below and shrinks with each nearer hit,
        // so both sides answer the same question.
        float best = 40;
        ColliderId expected;
        std::vector<ColliderId> overlapping;
        for (size_t i = 0; i < ids.size(); ++i) {
            if (((1u << world.Layer(ids[i])) & mask) == 0) continue;
            const PlacedShape p = world.Placement(ids[i]);
            ShapeRayHit h;
            // The second half lets a first hit at exactly 40 count, because the reach is
            // inclusive; after that only a nearer one replaces it.
            if (p.Raycast(origin, dir, best, h) && (h.distance < best || !expected)) {
                best = h.distance;
                expected = ids[i];
            }
            // Distance from the shape to the surface of a query sphere of radius 2. Inside a shape
            // the closest point is the origin itself, so the gap is -2 and counts as an overlap.
            const float gap = Vector3::Distance(p.ClosestPoint(origin), origin) - 2;
            // Drops the whole query, ray included: within 0.001 of touching, rounding could make
            // the two ways of reckoning differ.
            if (std::abs(gap) < 1e-3f) goto borderline;  // too close to call either way
            if (gap < 0) overlapping.push_back(ids[i]);
        }
        {
            // These variables sit in a block of their own because a goto may not jump forward into
            // the scope of initialised variables.
            PhysicsHit hit;
            world.Raycast(origin, dir, 40, mask, hit);
            EXPECT_EQ(hit.collider, expected) << "ray " << q;
            std::vector<ColliderId> found;
            world.OverlapSphere(origin, 2, mask, found);
            // OverlapSphere gives its ids in ascending order, so the brute-force list is sorted
            // the same way before they are compared.
            std::sort(overlapping.begin(), overlapping.end());
            EXPECT_EQ(found, overlapping) << "sphere " << q;
        }
    borderline:;
    }
}
