// The cleaning machine and the bully in the real school, with the real
// player's body and controller: the machine drives its routes for ten
// minutes without stopping or leaving the patrol graph and takes a player
// standing in its way along to the end of its segment; the bully's obstacle
// stops the player's body until he has been given an item.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/items/AnyItem.h"
#include "game/ports/IPlayerHud.h"
#include "game/scenes/LevelLoader.h"
#include "tests/game/PlayerTestWorld.h"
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
