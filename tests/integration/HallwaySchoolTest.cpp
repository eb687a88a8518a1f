// The cleaning machine and the bully in the real school, with the real
// player's body and controller: the machine drives its routes for ten
// minutes without stopping or leaving the patrol graph and takes a player
// standing in its way along to the end of its segment, looking ahead from
// outside every figure, a classmate swept up beside them; the bully's obstacle
// stops the player's body until he has been given an item.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Figure.h"
#include "engine/render/Renderers.h"
#include "game/content/LevelLoader.h"
#include "game/items/AnyItem.h"
#include "game/ports/IPlayerHud.h"
#include "tests/game/player/PlayerTestWorld.h"
#include "tests/integration/AiSchoolScene.h"
#include "tests/support/TestEngine.h"

using namespace game;
using engine::Vector3;

namespace {

class HallwaySchoolTest : public testing_support::EngineTest {
  protected:
    void Build(const std::string& playerNode, float yaw) {
        hud = Make("hud")->AddComponent<testing_support::FakePlayerHud>();
        ASSERT_TRUE(scene.Build(eng(), playerNode, yaw));
        scene.player.controller->hud.Set(hud);
        // Only the machine (or the bully) and the player: the walkers would
        // only be swept about.
        scene.principal->gameObject().SetActive(false);
        for (NpcPatrol* walker : scene.walkers) walker->gameObject().SetActive(false);
    }
    Vector3 PlayerAt() const { return scene.player.body->transform().position(); }
    void PutPlayer(Vector3 at) { scene.player.body->transform().SetPosition(at); }

    // How far `p` lies from the nearest link of the patrol graph, on the floor.
    float OffTheGraph(Vector3 p) const {
        float best = std::numeric_limits<float>::infinity();
        for (const LevelPatrolNode& node : scene.level->nodes)
            for (int other : node.neighbours) {
                const Vector3 a = node.position,
                              b = scene.level->nodes[static_cast<std::size_t>(other)].position;
                const Vector3 ab = b - a;
                const float t = std::clamp(Vector3::Dot(p - a, ab) / ab.SqrMagnitude(), 0.f, 1.f);
                const Vector3 q = a + ab * t;
                best = std::min(best, std::hypot(p.x - q.x, p.z - q.z));
            }
        return best;
    }

    ai_school::AiSchoolScene scene;
    testing_support::FakePlayerHud* hud = nullptr;
};

TEST_F(HallwaySchoolTest, TheSweeperDrivesItsRoutesForTenMinutesWithoutStoppingOrLeavingTheGraph) {
    // Only the school's patrol graph: its walls and the walkers change
    // nothing about where the machine drives, and ten minutes go by quickly.
    auto loaded = LevelLoader::LoadFile(LevelLoader::SchoolPath(), LevelRequirements{});
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    scene.level = std::make_unique<LevelData>(std::move(loaded).value());
    std::vector<PatrolNode*> nodes;
    for (const LevelPatrolNode& data : scene.level->nodes) {
        engine::GameObject* go = Make(data.id);
        go->transform().SetPosition(data.position);
        nodes.push_back(go->AddComponent<PatrolNode>());
    }
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (int other : scene.level->nodes[i].neighbours)
            nodes[i]->nearbyNode.emplace_back(nodes[static_cast<std::size_t>(other)]);
    const LevelCharacter& start = *scene.level->Character(CharacterName::Sweeper);
    Sweeper* sweeper = Make("Sweeper")->AddComponent<Sweeper>();
    sweeper->currentNode = nodes[static_cast<std::size_t>(scene.level->NodeIndex(start.startNode))];
    sweeper->lastNode = nodes[static_cast<std::size_t>(scene.level->NodeIndex(start.lastNode))];

    constexpr float kDt = 1.f / 30.f;
    constexpr int kWindow = 60;  // two seconds
    Step(kDt);
    Vector3 was = sweeper->transform().position();
    float worstOff = 0, driven = 0, leastDriven = std::numeric_limits<float>::infinity();
    for (int frame = 1; frame <= 10 * 60 * 30; ++frame) {
        Step(kDt);
        const Vector3 at = sweeper->transform().position();
        worstOff = std::max(worstOff, OffTheGraph(at));
        driven += Vector3::Distance(at, was);
        was = at;
        if (frame % kWindow == 0) {
            leastDriven = std::min(leastDriven, driven);
            driven = 0;
        }
    }
    EXPECT_LT(worstOff, 0.01f);
    // It brakes into every corner and speeds up out of it, but never stands.
    EXPECT_GT(leastDriven, 0.5f) << "units driven in the slowest two seconds";
}

TEST_F(HallwaySchoolTest, ThePlayerStandingInItsHallwayIsCarriedToTheEndOfTheSegment) {
    Build("n104", 0);
    Sweeper* sweeper = scene.AddSweeper();
    Step(1.f / 60.f);
    // In the machine's way, a little short of where its first segment ends.
    const Vector3 from = sweeper->transform().position(), to = sweeper->SegmentEnd();
    const Vector3 standing = from + (to - from) * 0.3f;
    PutPlayer(standing);
    Character* body = scene.player.character;
    ASSERT_TRUE(RunUntil(30, [&] { return body->IsLocked(); }));
    const Vector3 end = sweeper->SegmentEnd();
    ASSERT_TRUE(RunUntil(60, [&] { return !body->IsLocked(); }));
    EXPECT_LT(std::hypot(PlayerAt().x - end.x, PlayerAt().z - end.z), 2.5f);
    EXPECT_GT(Vector3::Distance(PlayerAt(), standing), 20.f);
}

// How far `point` lies outside the box `look` draws (negative inside it).
float OutsideOf(const engine::MeshRenderer& look, Vector3 point) {
    const engine::Transform& t = look.transform();
    const Vector3 local = engine::Quaternion::Inverse(t.rotation()) * (point - t.position()) - look.offset;
    const Vector3 half = look.size * 0.5f;
    const Vector3 out{std::abs(local.x) - half.x, std::abs(local.y) - half.y, std::abs(local.z) - half.z};
    const float inside = std::max({out.x, out.y, out.z});
    if (inside <= 0) return inside;
    return Vector3(std::max(out.x, 0.f), std::max(out.y, 0.f), std::max(out.z, 0.f)).Magnitude();
}

// How far `point` lies outside a standing figure at `feet` (a column as wide
// as a body with its arms, as tall as the figure); negative inside.
float OutsideOfFigure(Vector3 feet, float height, Vector3 point) {
    constexpr float kFigureRadius = 0.45f;
    const float across = std::hypot(point.x - feet.x, point.z - feet.z) - kFigureRadius;
    const float up = std::max(feet.y - point.y, point.y - (feet.y + height));
    return std::max(across, up);
}

float DegreesBetweenOnTheFloor(Vector3 a, Vector3 b) {
    a.y = b.y = 0;
    const float cosine = std::clamp(Vector3::Dot(a.Normalized(), b.Normalized()), -1.f, 1.f);
    return std::acos(cosine) * 180 / 3.14159265f;
}

TEST_F(HallwaySchoolTest, CarriedOffThePlayerLooksWhereTheyAreGoingFromOutsideEveryFigure) {
    Build("n104", 0);
    // A classmate stands beside the player and is swept up with them.
    NpcPatrol* classmate = scene.walkers.back();
    classmate->gameObject().SetActive(true);
    classmate->SetSpeed(0);  // it stands where it is put
    Sweeper* sweeper = scene.AddSweeper();
    Step(1.f / 60.f);
    const Vector3 from = sweeper->transform().position(), to = sweeper->SegmentEnd();
    const Vector3 standing = from + (to - from) * 0.3f;
    PutPlayer(standing);
    classmate->transform().SetPosition(standing + Vector3(0.2f, 0, 0.2f));
    Character* body = scene.player.character;
    ASSERT_TRUE(RunUntil(30, [&] { return body->IsLocked() && classmate->IsLocked(); }));

    std::vector<engine::MeshRenderer*> machine;
    sweeper->gameObject().GetComponentsInChildren(machine);
    ASSERT_GT(machine.size(), 3u);
    const auto* driver = sweeper->gameObject().GetComponentInChildren<engine::FigureRenderer>();
    ASSERT_NE(driver, nullptr);
    const engine::Transform& view = scene.player.camera->transform();
    // The view has turned (half a second) and the classmate has been placed.
    Run(0.6f, 1.f / 60.f);
    ASSERT_TRUE(body->IsLocked());

    // Clear of the machine by more than a hand's breadth, clear of the
    // driver and of the classmate carried beside the player.
    constexpr float kClear = 0.3f;
    float nearestPart = std::numeric_limits<float>::infinity(), nearestFigure = nearestPart, worstAngle = 0;
    int moving = 0;
    Vector3 was = PlayerAt();
    while (body->IsLocked()) {
        Step(1.f / 60.f);
        const Vector3 eye = view.position();
        for (const engine::MeshRenderer* part : machine)
            nearestPart = std::min(nearestPart, OutsideOf(*part, eye));
        nearestFigure = std::min({nearestFigure,
                                  OutsideOfFigure(driver->transform().position(), driver->model->height, eye),
                                  OutsideOfFigure(classmate->transform().position(), 1.9f, eye)});
        const Vector3 travel = PlayerAt() - was;
        was = PlayerAt();
        if (std::hypot(travel.x, travel.z) < 0.02f) continue;  // braking into the segment's end
        ++moving;
        worstAngle = std::max(worstAngle, DegreesBetweenOnTheFloor(view.forward(), travel));
    }
    EXPECT_GT(moving, 30) << "frames carried at speed";
    EXPECT_GT(nearestPart, kClear) << "units between the view and the machine";
    EXPECT_GT(nearestFigure, kClear) << "units between the view and a figure";
    EXPECT_LT(worstAngle, 20) << "degrees between the view and the way the player is carried";
}

TEST_F(HallwaySchoolTest, ThePlayersBodyCannotPassTheBullyUntilHeIsGivenAnItem) {
    Build("n104", 0);
    Bully* bully = scene.AddBully();
    Step(1.f / 60.f);
    const PatrolNode* spot = bully->StandingNode();
    ASSERT_NE(spot, nullptr);
    // Ten units down his hallway, walking his way.
    const Vector3 start = spot->nearbyNode.front()->Position();
    const Vector3 towards = (spot->Position() - start).Normalized();
    PutPlayer(start);
    Step(1.f / 60.f);
    scene.player.camera->DoLookAt(spot->Position());
    Run(0.6f);
    eng().input().SetKey(engine::Key::W, true);

    Run(4);
    const float short_of = Vector3::Dot(spot->Position() - PlayerAt(), towards);
    EXPECT_GT(short_of, 1.f) << "stopped in front of him";
    EXPECT_LT(short_of, 2.5f);
    // Turned to him, as a player hands something over.
    eng().input().SetKey(engine::Key::W, false);
    scene.player.camera->DoLookAt(bully->transform().position());
    Run(0.6f);
    ASSERT_EQ(hud->interactor, bully) << "the item ray finds him";

    AnyItem coin;
    coin.Init(ItemIdentity::Coin);
    EXPECT_TRUE(hud->interactor->Interact(coin));
    eng().input().SetKey(engine::Key::W, true);
    Run(4);
    EXPECT_GT(Vector3::Dot(PlayerAt() - spot->Position(), towards), 5.f) << "walked on past his old place";
}

}  // namespace
