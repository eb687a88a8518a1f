#pragma once
// A small school for the walkers' tests: a hallway 40 units long along +x
// (z 0..6) with a side corridor going off at x = 22 towards +z, a navigation
// mesh baked from them, and five patrol nodes:
//
//            E (22, 0, 16)
//            |
//   A ---- B ---- C ---- D        A (2, 0, 3)  B (12, 0, 3)  C (22, 0, 3)  D (32, 0, 3)
//
// The run core knows the nodes, so nearest and random node picks work.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSystem.h"
#include "game/items/AnyItem.h"
#include "game/run/GameplayCore.h"
#include "game/run/PatrolNode.h"
#include "tests/game/support/PatrolGraph.h"
#include "tests/support/TestEngine.h"

namespace testing_support {

class WalkerTestBed : public EngineTest {
  protected:
    WalkerTestBed() {
        engine::NavGeometry g;
        g.AddFloor({20, -0.1f, 3}, {40, 0.2f, 6});
        g.AddFloor({22, -0.1f, 13}, {6, 0.2f, 14});
        std::string error;
        auto mesh = engine::NavMesh::Bake(g, engine::NavSettings{}, error);
        EXPECT_TRUE(mesh) << error;
        engine::NavSystem::Of(eng()).SetMesh(std::move(mesh));

        core = Make("GameplayCore")->AddComponent<game::GameplayCore>();
        a = Node("A", {2, 0, 3});
        b = Node("B", {12, 0, 3});
        c = Node("C", {22, 0, 3});
        d = Node("D", {32, 0, 3});
        e = Node("E", {22, 0, 16});
        Link(a, b);
        Link(b, c);
        Link(c, d);
        Link(c, e);
        soda.Init(game::ItemIdentity::Soda);
        key.Init(game::ItemIdentity::Key);
    }

    game::PatrolNode* Node(const std::string& name, engine::Vector3 at) {
        game::PatrolNode* node = MakePatrolNode(name, at);
        core->patrolNodes.emplace_back(node);
        return node;
    }
    static void Link(game::PatrolNode* x, game::PatrolNode* y) { LinkPatrolNodes(x, y); }

    game::GameplayCore* core = nullptr;
    game::PatrolNode *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr, *e = nullptr;
    game::AnyItem soda;
    game::AnyItem key;
};

}  // namespace testing_support
