// Collider and Rigidbody components in a running engine: they follow their
// objects, take their layers, leave the world with them, move by velocity in
// the fixed step and hand trigger contacts to the components of both objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Shared by the log components, the after-physics callback and the fixture, so the order of its
// lines is the order of the calls across objects.
std::vector<std::string> gLog;

// Writes every trigger hook (and the fixed step around it) to gLog.
class TriggerLog : public Component {
  public:
    // Written without brackets, which is how Contacts() tells this line from a trigger hook.
    void FixedUpdate() override { gLog.push_back(gameObject().name() + ".FixedUpdate"); }
    void OnTriggerEnter(Collider* other) override { Note("Enter", other); }
    void OnTriggerStay(Collider* other) override { Note("Stay", other); }
    void OnTriggerExit(Collider* other) override { Note("Exit", other); }

  private:
    void Note(const char* what, Collider* other) {
        gLog.push_back(gameObject().name() + "." + what + "(" + other->gameObject().name() + ")");
    }
};

// Switches another object off the moment a trigger contact reaches it.
class SwitchOffOnEnter : public Component {
  public:
    // Keeps a plain pointer, so the target has to exist for as long as contacts can arrive.
    explicit SwitchOffOnEnter(GameObject* target) : target_(target) {}
    void OnTriggerEnter(Collider*) override { target_->SetActive(false); }

  private:
    GameObject* target_;
};

class PhysicsComponentTest : public testing_support::EngineTest {
  protected:
    // The log is a global and outlives each test, so lines left by the one before are thrown away
    // here.
    PhysicsComponentTest() { gLog.clear(); }

    GameObject* Wall(const std::string& name, Vector3 position, Vector3 size, int layer = 0) {
        GameObject* go = Make(name);
        go->SetLayer(layer);
        go->transform().SetPosition(position);
        // Added last, so the collider comes into being with its layer and position already set.
        go->AddComponent<BoxCollider>(size);
        return go;
    }

    static Collider* HitBy(Vector3 origin, Vector3 direction, float reach = 100,
                           int mask = Physics::kAllLayers) {
        RaycastHit hit;
        // A miss becomes nullptr, which lets one comparison check both whether something was hit
        // and what.
        return Physics::Raycast(origin, direction, hit, reach, mask) ? hit.collider : nullptr;
    }

    // Takes the lines and leaves the log empty, so each call returns just what was written since
    // the last one.
    static std::vector<std::string> Log() { return std::exchange(gLog, {}); }
    // Only the trigger hooks of the log (the lines naming another object).
    static std::vector<std::string> Contacts() {
        std::vector<std::string> lines = Log();
        // "zone.Enter(visitor)" stays; "zone.FixedUpdate" and "after-physics" go.
        std::erase_if(lines, [](const std::string& l) { return l.find('(') == std::string::npos; });
        return lines;
    }
};

}  // namespace

TEST_F(PhysicsComponentTest, QueriesAnswerNothingBeforeThereIsAnyPhysics) {
    // Nothing in this test makes a collider or a body, so there is no system yet. The static
    // queries must cope with that and answer as an empty world would.
    EXPECT_EQ(PhysicsSystem::Current(), nullptr);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 5).empty());
    EXPECT_FALSE(Physics::queriesHitTriggers());
}

TEST_F(PhysicsComponentTest, CollidersStandWhereTheirTransformsPutThemAtEveryQuery) {
    GameObject* room = Make("room");
    GameObject* wall = Make("wall", &room->transform());
    auto* box = wall->AddComponent<BoxCollider>(Vector3{2, 2, 1});
    box->SetCenter({0, 0, 1});
    wall->transform().SetLocalPosition({0, 1, 4});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(&hit.collider->gameObject(), wall);
    EXPECT_EQ(hit.transform(), &wall->transform());
    // The object stands at z = 4, the centre offset adds 1 and half the depth takes off 0.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f) << "the centre is an offset in the object's frame";

    room->transform().SetPosition({0, 0, 10});  // moving a parent moves the collider, with no frame between
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 14.5f, 1e-4f);

    wall->transform().SetLocalScale({1, 1, 4});  // scale stretches the box and its centre offset
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
    // The object is now at z = 10 + 4. The scale of 4 turns the centre offset of 1 into 4 and the
    // half depth of 0.5 into 2.
    EXPECT_NEAR(hit.distance, 14 + 4 - 2, 1e-4f);

    // The box's centre lies 4 + 4 = 8 units from the room's origin, and the quarter turn swings
    // those 8 units from z to x, well off the ray at x = 0.
    room->transform().SetRotation(Quaternion::Euler(0, 90, 0));  // turned out of the ray's way
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));

    box->SetSize({2, 2, 100});  // a new size counts at once too: now long enough to cross the ray
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
    // Scaled, the box is 400 long and lies across the ray. Its width of 2 now faces the ray, so
    // the near face is at z = 10 - 1.
    EXPECT_NEAR(hit.distance, 9, 1e-3f);
}

TEST_F(PhysicsComponentTest, TheObjectsLayerIsTheCollidersFilterBit) {
    GameObject* wall = Wall("wall", {0, 0, 5}, {2, 2, 1}, 8);
    EXPECT_NE(HitBy({}, {0, 0, 1}, 100, 1 << 8), nullptr);
    // All bits but the wall's own: the mask must be tested by bit, not merely for being non-zero.
    EXPECT_EQ(HitBy({}, {0, 0, 1}, 100, ~(1 << 8)), nullptr);
    wall->SetLayer(31);
    EXPECT_EQ(HitBy({}, {0, 0, 1}, 100, 1 << 8), nullptr);
    // Bit 31 is the sign bit of the int mask, so this mask is negative and still has to match.
    EXPECT_NE(HitBy({}, {0, 0, 1}, 100, 1 << 31), nullptr);
}

TEST_F(PhysicsComponentTest, DisabledInactiveAndDestroyedCollidersLeaveTheWorld) {
    GameObject* door = Make("door");
    GameObject* hitbox = Wall("hitbox", {0, 0, 5}, {2, 2, 0.2f});
    hitbox->transform().SetParent(&door->transform());
    auto* box = hitbox->GetComponent<BoxCollider>();

    hitbox->SetActive(false);
    EXPECT_EQ(HitBy({}, {0, 0, 1}), nullptr) << "deactivation takes effect at once";
    // Out of the world the component holds no id, so nothing can go on using the old one.
    EXPECT_FALSE(box->id());
    hitbox->SetActive(true);
    // The same component answers again after its object is switched back on; it registers anew
    // without being rebuilt.
    EXPECT_EQ(HitBy({}, {0, 0, 1}), box);
    door->SetActive(false);
    EXPECT_EQ(HitBy({}, {0, 0, 1}), nullptr) << "so does a parent's";
    door->SetActive(true);
    box->SetEnabled(false);
    EXPECT_EQ(HitBy({}, {0, 0, 1}), nullptr);
    box->SetEnabled(true);
    EXPECT_EQ(HitBy({}, {0, 0, 1}), box);

    Destroy(door);
    // Destroy is carried out as the frame runs, so the check needs a Step. Destroying the door
    // takes its child, the hitbox, along.
    Step(0.01f);
    EXPECT_EQ(HitBy({}, {0, 0, 1}), nullptr);
    // A raycast would also miss a collider that was merely disabled; the count shows it has really
    // been removed.
    EXPECT_EQ(PhysicsSystem::Current()->world().colliderCount(), 0u);
}

TEST_F(PhysicsComponentTest, SceneQueriesReturnTheCollidersTheGameReachesItsObjectsThrough) {
    GameObject* wall = Wall("wall", {0, 1, 5}, {4, 2, 1});
    GameObject* pillar = Make("pillar");
    pillar->transform().SetPosition({0, 1, 8});
    auto* capsule = pillar->AddComponent<CapsuleCollider>(0.5f, 2.f);
    GameObject* ball = Make("ball");
    ball->transform().SetPosition({3, 1, 0});
    auto* sphere = ball->AddComponent<SphereCollider>(0.5f);

    const std::vector<RaycastHit> hits = Physics::RaycastAll({0, 1, 0}, {0, 0, 1});
    // The ray meets the wall at z = 4.5 and the pillar at 7.5. The ball stands 3 units to the side
    // and is not in the list.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(&hits[0].collider->gameObject(), wall);
    EXPECT_EQ(hits[1].collider, capsule);

    RaycastHit hit;
    // The line ends at z = 4, half a unit short of the wall's face.
    EXPECT_FALSE(Physics::Linecast({0, 1, 0}, {0, 1, 4}));
    // Run backwards, the line meets the pillar first and on its far side: 8 + 0.5.
    ASSERT_TRUE(Physics::Linecast({0, 1, 10}, {0, 1, 0}, hit));
    EXPECT_EQ(hit.collider, capsule);
    EXPECT_NEAR(hit.point.z, 8.5f, 1e-4f);

    // The ball's centre is 1 unit away, and the two radii reach 0.5 + 0.6 = 1.1.
    EXPECT_EQ(Physics::OverlapSphere({2, 1, 0}, 0.6f), (std::vector<Collider*>{sphere}));
    std::vector<Collider*> found;
    // The wall is 1.5 away and the ball about 4.24 - 0.5 = 3.74, both within 4. The pillar at 5 -
    // 0.5 = 4.5 is not.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 1, 3}, 4.f, found), 2);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 1, 3}, 4.f, found, 0), 0) << "an empty mask finds nothing";

    // x = 1 lies within the wall's width and stays; z is brought to the near face at 5 - 0.5.
    const Vector3 onWall = Physics::ClosestPoint({1, 1, 0}, *wall->GetComponent<Collider>());
    EXPECT_NEAR(onWall.z, 4.5f, 1e-4f);
    EXPECT_NEAR(onWall.x, 1, 1e-4f);
    wall->transform().SetPosition({0, 1, 7});  // closest point follows the transform as well
    EXPECT_NEAR(wall->GetComponent<Collider>()->ClosestPoint({1, 1, 0}).z, 6.5f, 1e-4f);
}

TEST_F(PhysicsComponentTest, TriggersArePassedByDefaultAndSeenWhenAsked) {
    GameObject* zone = Wall("zone", {0, 0, 3}, {2, 2, 2});
    zone->GetComponent<Collider>()->SetTrigger(true);
    GameObject* wall = Wall("wall", {0, 0, 8}, {2, 2, 1});
    // The ray goes straight through the zone, which spans z 2 to 4, and reports the wall behind
    // it.
    EXPECT_EQ(&HitBy({}, {0, 0, 1})->gameObject(), wall);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({}, {0, 0, 1}, hit, 100, Physics::kAllLayers, QueryTriggers::Hit));
    EXPECT_EQ(&hit.collider->gameObject(), zone);
    // Changes the answer for queries that don't say what they want, such as the one inside HitBy.
    Physics::SetQueriesHitTriggers(true);
    EXPECT_EQ(&HitBy({}, {0, 0, 1})->gameObject(), zone);
}

TEST_F(PhysicsComponentTest, ARigidbodyMovesItsObjectAndItsCollidersEachFixedStep) {
    GameObject* player = Make("player");
    auto* body = player->AddComponent<Rigidbody>();
    GameObject* head = Make("head", &player->transform());
    head->transform().SetLocalPosition({0, 1.5f, 0});
    auto* headBox = head->AddComponent<BoxCollider>(Vector3{0.3f, 0.3f, 0.3f});
    // The collider sits on a child and belongs to the body found further up the hierarchy.
    EXPECT_EQ(headBox->attachedRigidbody(), body);

    body->SetVelocity({0, 0, 5});
    Step(0.1f);  // five fixed steps
    // 5 units a second over five steps of 0.02 seconds.
    EXPECT_NEAR(player->transform().position().z, 0.5f, 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1.5f, 5}, {0, 0, -1}, hit));
    // The body is at z = 0.5 and the head box adds half its depth, 0.15. The ray comes from the
    // front, so it meets that face.
    EXPECT_NEAR(hit.point.z, 0.65f, 1e-4f) << "the child collider came along";

    player->transform().SetPosition({10, 0, 0});  // the game moves it directly between steps
    Step(0.02f);
    EXPECT_NEAR(player->transform().position().x, 10, 1e-4f);
    // The step has to start from the position the game just set: z goes from 0 to 5 x 0.02 = 0.1.
    // A body working from its own remembered position would carry on from 0.5 instead.
    EXPECT_NEAR(player->transform().position().z, 0.1f, 1e-4f);

    Time::SetTimeScale(0);
    Step(0.1f);
    EXPECT_NEAR(player->transform().position().z, 0.1f, 1e-4f) << "no fixed steps, no movement";
    // Set back to 1, or the checks below would pass simply because no fixed step runs.
    Time::SetTimeScale(1);

    body->SetEnabled(false);
    EXPECT_EQ(headBox->attachedRigidbody(), nullptr) << "without its body the collider is static";
    Step(0.1f);
    // The velocity is still set; a disabled body just doesn't apply it.
    EXPECT_NEAR(player->transform().position().z, 0.1f, 1e-4f);
    body->SetEnabled(true);
    EXPECT_EQ(headBox->attachedRigidbody(), body);

    // With no child in between, this collider hangs on the same object as the body, so both go in
    // the same frame.
    auto* feet = player->AddComponent<SphereCollider>(0.3f);
    Destroy(feet);  // on its way out when the body goes: still let go of the body
    Destroy(body);
    Step(0.01f);
    // The head was not destroyed. Its link has to be cleared by the body's removal, or it would
    // point at a component that is gone.
    EXPECT_EQ(headBox->attachedRigidbody(), nullptr);
    EXPECT_FALSE(headBox->gameObject().GetComponentInParent<Rigidbody>());
    Step(0.1f);  // nothing left to move, nothing dangling
}

TEST_F(PhysicsComponentTest, TriggerContactsReachBothObjectsInTheFixedStepBeforeAfterPhysicsCallbacks) {
    GameObject* doorway = Wall("doorway", {0, 1, 1}, {2, 2, 1});
    doorway->GetComponent<Collider>()->SetTrigger(true);
    doorway->AddComponent<TriggerLog>();
    GameObject* player = Make("player");
    player->transform().SetPosition({0, 1, -1});
    player->AddComponent<CapsuleCollider>(0.4f, 1.8f);
    player->AddComponent<Rigidbody>()->SetVelocity({0, 0, 25});  // 0.5 units per step
    auto* log = player->AddComponent<TriggerLog>();
    eng().scheduler().AfterPhysics(*log, [] { gLog.push_back("after-physics"); });

    Step(0.02f);  // Start runs; the first step only readies the hooks
    // Throws away the lines of the first step, so the comparisons below start clean.
    Log();
    Step(0.02f);  // player at z -0.5, top of capsule reach -0.1: not yet
    // The whole log is compared, not just the contacts, because the order is the point: all
    // FixedUpdate calls, then the contacts of both objects, then the after-physics callback.
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"doorway.FixedUpdate", "player.FixedUpdate", "after-physics"}));
    Step(0.02f);  // z 0: touching (the trigger starts at 0.5 minus the radius 0.4)
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"doorway.FixedUpdate", "player.FixedUpdate", "doorway.Enter(player)",
                                        "player.Enter(doorway)", "after-physics"}));
    // The player is at z = 0.5 and the overlap goes on, so Enter gives way to Stay.
    Step(0.02f);
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"doorway.FixedUpdate", "player.FixedUpdate", "doorway.Stay(player)",
                                        "player.Stay(doorway)", "after-physics"}));
    // Five steps take z from 0.5 to 3. The capsule is clear once z passes 1.9, which happens on
    // the third step, at 2.0.
    Step(0.1f);  // z 3: out beyond 1.5 + 0.4
    const std::vector<std::string> tail = Log();
    // Searched for and not compared as a whole, since the log also holds the Stay and FixedUpdate
    // lines of the other steps.
    EXPECT_NE(std::find(tail.begin(), tail.end(), "doorway.Exit(player)"), tail.end());
    EXPECT_NE(std::find(tail.begin(), tail.end(), "player.Exit(doorway)"), tail.end());
    // Exit comes once; later steps outside say nothing more.
    Step(0.1f);
    EXPECT_TRUE(Contacts().empty());
}

TEST_F(PhysicsComponentTest, StaticCollidersNeverTouchTriggersAndDisabledReceiversHearNothing) {
    GameObject* trigger = Wall("trigger", {0, 0, 0}, {3, 3, 3});
    trigger->GetComponent<Collider>()->SetTrigger(true);
    // Only the log component is disabled. The trigger's collider stays in the world and can still
    // make contacts.
    trigger->AddComponent<TriggerLog>()->SetEnabled(false);
    GameObject* leaf = Wall("leaf", {0, 0, 0}, {2, 2, 0.1f});  // static, inside the trigger
    leaf->AddComponent<TriggerLog>();
    Step(0.1f);
    EXPECT_TRUE(Contacts().empty()) << "two static colliders: no contact";

    // Nothing moves. Having a body is enough to make the leaf a collider that triggers take notice
    // of.
    leaf->AddComponent<Rigidbody>();
    Step(0.02f);
    // The contact goes to both objects, but the trigger's own log is off, so just the leaf's line
    // appears.
    EXPECT_EQ(Contacts(), (std::vector<std::string>{"leaf.Enter(trigger)"}))
        << "a disabled component is not called";
}

TEST_F(PhysicsComponentTest, AContactWhoseColliderLeavesDuringTheHandOutIsNotDeliveredFurther) {
    GameObject* zone = Wall("zone", {0, 0, 0}, {3, 3, 3});
    zone->GetComponent<Collider>()->SetTrigger(true);
    GameObject* visitor = Make("visitor");
    visitor->AddComponent<SphereCollider>(0.5f);
    visitor->AddComponent<Rigidbody>();
    visitor->AddComponent<TriggerLog>();
    zone->AddComponent<SwitchOffOnEnter>(visitor);  // the zone is first in the pair: it hears first
    zone->AddComponent<TriggerLog>();
    Step(0.02f);
    // The zone's log still gets its Enter although the visitor is already switched off. The
    // visitor's own log gets nothing, because its turn comes after the switch.
    EXPECT_EQ(Contacts(), (std::vector<std::string>{"zone.Enter(visitor)"}));
    EXPECT_FALSE(visitor->activeSelf());
    Step(0.1f);
    EXPECT_TRUE(Contacts().empty()) << "switched off: its contact ends without an Exit";
}

TEST_F(PhysicsComponentTest, StaticCollidersAreCheckedAtTheFixedStepAndAMovedOneIsReported) {
    GameObject* wall = Wall("wall", {0, 0, 5}, {2, 2, 1});
    auto* box = wall->GetComponent<Collider>();
    // A promise that the object will stay put, so queries may use the registered pose without
    // looking at the transform.
    box->SetStatic(true);
    EXPECT_EQ(HitBy({}, {0, 0, 1}), box) << "registered where it stood";

    // A name in front of :: is looked up only among types and namespaces, so this is the Log type
    // and not the fixture's Log() function.
    Log::Capture log;
    wall->transform().SetPosition({0, 0, 8});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({}, {0, 0, 1}, hit));
    // The wall now stands at z = 8, yet the answer is still 5 - 0.5, from the place where it was
    // registered.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f) << "the promise was broken: queries see it late";
    Step(0.02f);
    ASSERT_TRUE(Physics::Raycast({}, {0, 0, 1}, hit));
    // The fixed step compares the collider with its transform, takes over the new place, 8 - 0.5,
    // and logs a warning that names the object.
    EXPECT_NEAR(hit.distance, 7.5f, 1e-4f) << "the fixed step caught up";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'wall' moved"));

    box->SetStatic(false);
    wall->transform().SetPosition({0, 0, 3});
    ASSERT_TRUE(Physics::Raycast({}, {0, 0, 1}, hit));
    // No Step in between: without the promise the query follows the transform by itself, 3 - 0.5.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f) << "no longer static: seen at once";
}
