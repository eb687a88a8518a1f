#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/run/PatrolNode.h"
#include "tests/game/support/PatrolGraph.h"
#include "tests/support/TestEngine.h"

using namespace game;
using engine::Vector3;

namespace {

class PatrolNodeTest : public testing_support::EngineTest {
  protected:
    PatrolNode* Node(const std::string& name, Vector3 position) {
        return testing_support::MakePatrolNode(name, position);
    }
    static void Link(PatrolNode* a, PatrolNode* b) { testing_support::LinkPatrolNodes(a, b); }
};

TEST_F(PatrolNodeTest, NextNodeGoesOnInACorridorAndTurnsBackAtADeadEnd) {
    PatrolNode* west = Node("west", {-4, 0, 0});
    PatrolNode* mid = Node("mid", {0, 0, 0});
    PatrolNode* east = Node("east", {4, 0, 0});
    Link(west, mid);
    Link(mid, east);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(mid->GetNextNode(west), east);

    PatrolNode* any = mid;
    EXPECT_EQ(east->GetNextNode(mid), mid);
    EXPECT_EQ(east->GetTurningNode(mid, any), mid);
    EXPECT_EQ(any, nullptr);
    any = mid;
    EXPECT_EQ(east->GetStraightNode(mid, any), mid);
    EXPECT_EQ(any, nullptr);
}

TEST_F(PatrolNodeTest, NextNodeDrawsEveryOtherWayAlikeAndNeverTheWayBack) {
    engine::Random::SeedForTests(7);
    PatrolNode* hub = Node("hub", {0, 0, 0});
    PatrolNode* from = Node("from", {0, 0, -4});
    std::vector<PatrolNode*> ways = {Node("n", {0, 0, 4}), Node("e", {4, 0, 0}), Node("w", {-4, 0, 0})};
    Link(hub, from);
    for (PatrolNode* w : ways) Link(hub, w);
    std::map<PatrolNode*, int> picks;
    for (int i = 0; i < 3000; ++i) ++picks[hub->GetNextNode(from)];
    EXPECT_EQ(picks.count(from), 0u);
    for (PatrolNode* w : ways) EXPECT_NEAR(picks[w], 1000, 120) << w->gameObject().name();
}

TEST_F(PatrolNodeTest, AtACrossingStraightGoesOnAndTurningTakesTheSideWay) {
    PatrolNode* from = Node("from", {0, 0, -4});
    PatrolNode* cross = Node("cross", {0, 0, 0});
    PatrolNode* ahead = Node("ahead", {0.3f, 0, 4});  // about 4 degrees off: still straight on
    PatrolNode* side = Node("side", {4, 0, 0});
    Link(from, cross);
    Link(cross, ahead);
    Link(cross, side);

    bool sawAnySet = false, sawAnyNone = false;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::SeedForTests(seed);
        PatrolNode* any = nullptr;
        EXPECT_EQ(cross->GetStraightNode(from, any), ahead);

        PatrolNode* turn = cross->GetTurningNode(from, any);
        EXPECT_EQ(turn, side);
        // `any` shows whether the straight way came before the side way in the shuffle.
        bool aheadFirst = false;
        for (const auto& ref : cross->nearbyNode) {
            if (ref.Get() == ahead) aheadFirst = true;
            if (ref.Get() == side) break;
        }
        EXPECT_EQ(any, aheadFirst ? ahead : nullptr);
        (aheadFirst ? sawAnySet : sawAnyNone) = true;
    }
    EXPECT_TRUE(sawAnySet && sawAnyNone) << "both shuffle orders occur";
}

TEST_F(PatrolNodeTest, AJunctionThatOnlyBendsBackHasNoStraightWayButTurns) {
    PatrolNode* from = Node("from", {0, 0, -4});
    PatrolNode* junction = Node("junction", {0, 0, 0});
    PatrolNode* backLeft = Node("back left", {-4, 0, -4});  // dot -0.707
    PatrolNode* backRight = Node("back right", {4, 0, -4});
    Link(from, junction);
    Link(junction, backLeft);
    Link(junction, backRight);

    PatrolNode* any = from;
    EXPECT_EQ(junction->GetStraightNode(from, any), nullptr);
    EXPECT_EQ(any, nullptr);
    PatrolNode* turn = junction->GetTurningNode(from, any);
    EXPECT_TRUE(turn == backLeft || turn == backRight);
    EXPECT_EQ(any, nullptr);
}

TEST_F(PatrolNodeTest, StraightRuleKeepsTheLastAcceptableSideWayWhenNothingGoesOn) {
    PatrolNode* from = Node("from", {0, 0, -4});
    PatrolNode* corner = Node("corner", {0, 0, 0});
    PatrolNode* side = Node("side", {4, 0, 0});      // dot 0: acceptable
    PatrolNode* sharp = Node("sharp", {-4, 0, -4});  // dot -0.707: bends back
    Link(from, corner);
    Link(corner, side);
    Link(corner, sharp);
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        engine::Random::SeedForTests(seed);
        PatrolNode* any = nullptr;
        EXPECT_EQ(corner->GetStraightNode(from, any), nullptr);
        EXPECT_EQ(any, side);
    }
}

TEST_F(PatrolNodeTest, WithoutALastNodeBothBendRulesTakeTheFirstWayUnshuffled) {
    PatrolNode* hub = Node("hub", {0, 0, 0});
    std::vector<PatrolNode*> ways = {Node("a", {0, 0, 4}), Node("b", {4, 0, 0}), Node("c", {-4, 0, 0})};
    for (PatrolNode* w : ways) Link(hub, w);
    PatrolNode* any = hub;
    EXPECT_EQ(hub->GetTurningNode(nullptr, any), ways[0]);
    EXPECT_EQ(any, nullptr);
    EXPECT_EQ(hub->GetStraightNode(nullptr, any), ways[0]);
    for (size_t i = 0; i < ways.size(); ++i) EXPECT_EQ(hub->nearbyNode[i].Get(), ways[i]) << "order kept";
}

TEST_F(PatrolNodeTest, RunawayTakesTheFarthestWayAndTiesGoToTheEarlierOne) {
    PatrolNode* hub = Node("hub", {0, 0, 0});
    PatrolNode* north = Node("north", {0, 0, 4});
    PatrolNode* east = Node("east", {4, 0, 0});
    PatrolNode* west = Node("west", {-4, 0, 0});
    for (PatrolNode* w : {north, east, west}) Link(hub, w);
    EXPECT_EQ(hub->GetRunnawayNode({0, 0, -10}), north);
    EXPECT_EQ(hub->GetRunnawayNode({10, 0, 0}), west);
    EXPECT_EQ(hub->GetRunnawayNode({0, 0, 0}), north) << "all three tie";

    PatrolNode* lone = Node("lone", {9, 0, 9});
    Link(lone, Node("spot", {9, 0, 9}));
    EXPECT_EQ(lone->GetRunnawayNode({9, 0, 9}), lone->nearbyNode[0].Get()) << "every distance 0";
}

TEST_F(PatrolNodeTest, ABrokenGraphAnswersWithoutHanging) {
    PatrolNode* lonely = Node("lonely", {0, 0, 0});
    PatrolNode* any = nullptr;
    EXPECT_EQ(lonely->GetNextNode(nullptr), nullptr);
    EXPECT_EQ(lonely->GetTurningNode(nullptr, any), nullptr);

    PatrolNode* back = Node("back", {0, 0, -4});
    lonely->nearbyNode = {back, back};  // the way back listed twice
    EXPECT_EQ(lonely->GetNextNode(back), back);
}

}  // namespace
