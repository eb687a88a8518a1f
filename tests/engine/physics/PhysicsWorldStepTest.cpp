// The fixed step of the collision world: bodies move their colliders by their
// velocity, and trigger contacts come out as Enter, Stay and Exit.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

constexpr uint32_t kAll = PhysicsWorld::kAllLayers;

// The box reaches halfExtents to each side of centre, so a half extent of 0.5 around z 5 covers z
// 4.5 to 5.5. By default it is solid and on layer 0.
ColliderDesc Box(Vector3 centre, Vector3 halfExtents, bool trigger = false, int layer = 0) {
    ColliderDesc d;
    d.shape = ColliderShape::Box(halfExtents);
    d.position = centre;
    d.isTrigger = trigger;
    d.layer = layer;
    return d;
}

ColliderDesc Capsule(Vector3 centre) {
    ColliderDesc d;
    d.shape = ColliderShape::Capsule(0.4f, 1.8f);
    d.position = centre;
    return d;
}

std::vector<TriggerPhase> Phases(const PhysicsWorld& world) {
    std::vector<TriggerPhase> out;
    for (const TriggerContact& c : world.triggerContacts()) out.push_back(c.phase);
    return out;
}

using P = TriggerPhase;

}  // namespace

TEST(PhysicsWorldStepTest, ABodyMovesItselfAndItsCollidersByVelocityTimesStep) {
    PhysicsWorld world;
    const BodyId body = world.AddBody({0, 1, 0});
    const ColliderId capsule = world.AddCollider(Capsule({0, 1, 0}));
    const ColliderId head = world.AddCollider(Box({0, 1.8f, 0.2f}, {0.1f, 0.1f, 0.1f}));
    world.AttachCollider(capsule, body);
    world.AttachCollider(head, body);
    EXPECT_EQ(world.AttachedBody(head), body);

    world.SetBodyVelocity(body, {0, 0, 5});
    // Ten steps of 0.02 s at 5 units per second carry the body 1 unit along z; the head, which
    // began at 0.2, ends at 1.2.
    for (int i = 0; i < 10; ++i) world.Step(0.02f);
    EXPECT_NEAR(world.BodyPosition(body).z, 1.0f, 1e-5f);
    EXPECT_NEAR(world.Placement(head).position().z, 1.2f, 1e-5f) << "the offset from the body is kept";
    PhysicsHit hit;
    ASSERT_TRUE(world.Raycast({0, 1, -5}, {0, 0, 1}, 20, kAll, hit)) << "queries see the moved capsule";
    EXPECT_EQ(hit.collider, capsule);
    // The ray starts at z -5 and meets the capsule at 1 - 0.4 = 0.6, hence 5.6. It runs at y 1,
    // below the head box, whose lower face is at y 1.7.
    EXPECT_NEAR(hit.distance, 5.6f, 1e-4f);

    world.SetBodyPosition(body, {3, 1, 0});  // a teleport carries the colliders too
    EXPECT_NEAR(world.Placement(capsule).position().x, 3, 1e-5f);
    world.SetBodyVelocity(body, {});
    world.Step(0.02f);
    EXPECT_NEAR(world.BodyPosition(body).x, 3, 1e-6f) << "no velocity, no drift: there is no gravity";

    // An empty id detaches. The teleport has brought the head to x 3 by now, and that is where it
    // must remain.
    world.AttachCollider(head, {});
    world.SetBodyVelocity(body, {1, 0, 0});
    world.Step(1);
    EXPECT_NEAR(world.Placement(head).position().x, 3, 1e-5f) << "a detached collider stays";
    // The velocity is still 1 here, so a capsule that was still tied to the body would reach x 5
    // in the next step instead of staying at 4.
    world.RemoveBody(body);
    EXPECT_FALSE(world.AttachedBody(capsule));
    world.Step(1);
    EXPECT_NEAR(world.Placement(capsule).position().x, 4, 1e-5f) << "nothing moves it once its body is gone";
}

TEST(PhysicsWorldStepTest, ABodyWalkingThroughATriggerEntersStaysAndExitsOncePerStep) {
    PhysicsWorld world;
    const ColliderId doorway = world.AddCollider(Box({0, 1, 5}, {1, 1, 0.5f}, true, 9));
    const BodyId player = world.AddBody({0, 1, 0});
    const ColliderId capsule = world.AddCollider(Capsule({0, 1, 0}));
    world.AttachCollider(capsule, player);
    world.SetBodyVelocity(player, {0, 0, 10});  // 0.2 units per step

    std::vector<TriggerPhase> seen;
    int stepsInside = 0;
    for (int i = 0; i < 60; ++i) {
        world.Step(0.02f);
        ASSERT_LE(world.triggerContacts().size(), 1u) << "one contact per pair per step";
        for (const TriggerContact& c : world.triggerContacts()) {
            // The trigger is first in the pair and the solid collider second. The doorway is on
            // layer 9 and the capsule on layer 0, and they still touch.
            EXPECT_EQ(c.first, doorway);
            EXPECT_EQ(c.second, capsule);
            // Runs of the same phase collapse into one entry: the many Stay steps leave a single
            // Stay, while a second visit would append further entries.
            if (seen.empty() || seen.back() != c.phase) seen.push_back(c.phase);
            if (c.phase != P::Exit) ++stepsInside;
        }
    }
    EXPECT_EQ(seen, (std::vector<TriggerPhase>{P::Enter, P::Stay, P::Exit}));
    // Touching from z 4.1 to 5.9 (capsule radius 0.4 on a trigger 4.5..5.5): 1.8 units, 9 steps.
    EXPECT_NEAR(stepsInside, 9, 1);
}

TEST(PhysicsWorldStepTest, OnlyPairsWithABodyTouchAndABodyNeverTouchesItself) {
    PhysicsWorld world;
    // A door's trigger overlapping its own hitbox and the wall beside it: static, so silent.
    world.AddCollider(Box({0, 1, 5}, {1.5f, 1, 1}, true));
    world.AddCollider(Box({0, 1, 5}, {1, 1, 0.1f}));
    // The wall covers x 1 to 3 and the trigger ends at 1.5, so they do overlap; the silence comes
    // from neither having a body.
    world.AddCollider(Box({2, 1, 5}, {1, 1, 0.2f}));
    // A player with its own pickup trigger around it.
    const BodyId player = world.AddBody({0, 1, 0});
    const ColliderId capsule = world.AddCollider(Capsule({0, 1, 0}));
    const ColliderId reach = world.AddCollider(Box({0, 1, 0}, {1, 1, 1}, true));
    world.AttachCollider(capsule, player);
    world.AttachCollider(reach, player);
    world.Step(0.02f);
    EXPECT_TRUE(world.triggerContacts().empty());

    // A crate inside the player's trigger: a body's trigger against a static collider counts.
    const ColliderId crate = world.AddCollider(Box({0.5f, 1, 0}, {0.2f, 0.2f, 0.2f}, false, 17));
    world.Step(0.02f);
    // The crate begins at x 0.3 and so also cuts into the capsule of radius 0.4, yet that pair has
    // no trigger in it and the count stays at one.
    ASSERT_EQ(world.triggerContacts().size(), 1u);
    EXPECT_EQ(world.triggerContacts()[0], (TriggerContact{P::Enter, reach, crate}));
}

TEST(PhysicsWorldStepTest, TwoTouchingTriggersMakeOnePair) {
    PhysicsWorld world;
    const ColliderId zone = world.AddCollider(Box({0, 0, 0}, {2, 2, 2}, true));
    const BodyId body = world.AddBody({0, 0, 0});
    const ColliderId sensor = world.AddCollider(Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, true));
    world.AttachCollider(sensor, body);
    world.Step(0.02f);
    ASSERT_EQ(world.triggerContacts().size(), 1u) << "found from both triggers, reported once";
    // With triggers on both sides, the collider added earlier, zone, comes first.
    EXPECT_EQ(world.triggerContacts()[0], (TriggerContact{P::Enter, zone, sensor}));
}

TEST(PhysicsWorldStepTest, DisablingOrRemovingEndsAContactWithoutAnExit) {
    PhysicsWorld world;
    world.AddCollider(Box({0, 0, 0}, {2, 2, 2}, true));
    const BodyId body = world.AddBody({0, 0, 0});
    const ColliderId box = world.AddCollider(Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}));
    world.AttachCollider(box, body);
    world.Step(0.02f);
    // The first step gives Enter and the second Stay; the list holds the latest step only, so the
    // Enter is gone.
    world.Step(0.02f);
    EXPECT_EQ(Phases(world), (std::vector<TriggerPhase>{P::Stay}));

    world.SetEnabled(box, false);
    world.Step(0.02f);
    EXPECT_TRUE(world.triggerContacts().empty());
    world.SetEnabled(box, true);
    world.Step(0.02f);
    EXPECT_EQ(Phases(world), (std::vector<TriggerPhase>{P::Enter})) << "back in: a fresh contact";

    // The contact is one step old and still touching, so the world has to forget the pair along
    // with the collider and not report an Exit for it.
    world.RemoveCollider(box);
    world.Step(0.02f);
    EXPECT_TRUE(world.triggerContacts().empty());
}

TEST(PhysicsWorldStepTest, ContactsOfAStepComeEnterThenStayThenExitInPairOrder) {
    PhysicsWorld world;
    const ColliderId a = world.AddCollider(Box({0, 0, 0}, {1, 1, 1}, true));
    const ColliderId b = world.AddCollider(Box({10, 0, 0}, {1, 1, 1}, true));
    const ColliderId c = world.AddCollider(Box({20, 0, 0}, {1, 1, 1}, true));
    const BodyId body = world.AddBody({});
    const ColliderId probeA = world.AddCollider(Box({0, 0, 0}, {0.2f, 0.2f, 0.2f}));
    const ColliderId probeC = world.AddCollider(Box({20, 0, 0}, {0.2f, 0.2f, 0.2f}));
    world.AttachCollider(probeA, body);
    world.AttachCollider(probeC, body);
    // Starts the pairs a with probeA and c with probeC; without this step the move below would
    // have nothing to exit from.
    world.Step(0.02f);
    world.SetBodyPosition(body, {10, 0, 0});  // probeA moves into b, probeC out of c
    world.Step(0.02f);
    // Phase sorts before pair: b's Enter leads although a was added before b, and the two Exits
    // then follow in the order of their triggers.
    const std::vector<TriggerContact> expected = {
        {P::Enter, b, probeA},
        {P::Exit, a, probeA},
        {P::Exit, c, probeC},
    };
    EXPECT_EQ(world.triggerContacts(), expected);
}
