/*
 * Steps a test engine frame by frame and checks when path requests are answered, with what result,
 * and which of them are dropped. A request goes in through StartPath, waits with the NavSystem and
 * comes back through a callback that runs inside a later Step, so the tests count steps instead of
 * waiting. Callbacks write to locals captured by reference, and these have to outlive the last
 * Step that could answer. LoadCorridor supplies the mesh: two halves joined by a doorway, and an
 * island no route reaches. The last tests turn to the mesh itself, its cache file and its random
 * points.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/PathFinder.h"
#include "tests/engine/nav/NavTestLevels.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class PathFinderTest : public testing_support::EngineTest {
  protected:
    NavSystem& nav() { return NavSystem::Of(eng()); }
    void LoadCorridor() {
        std::string error;
        nav().SetMesh(NavMesh::Bake(navtest::CorridorAndIsland(), NavSettings{}, error));
        // A failed ASSERT returns from this helper alone; the test that called it runs on without
        // a mesh.
        ASSERT_TRUE(nav().mesh()) << error;
    }
    PathFinder* MakeFinder(const std::string& name = "walker") {
        return Make(name)->AddComponent<PathFinder>();
    }
};

// Asks from its Update, the way walkers do; the answer goes to the test.
struct Answer {
    // Empty means no answer yet, which keeps silence apart from an answer that carries an error.
    std::optional<NavPath> path;
    int64_t frame = -1;
};
class AsksOnFirstUpdate : public Component {
  public:
    AsksOnFirstUpdate(Answer& sink, bool destroyAfterAsking = false)
        : sink_(sink), destroy_(destroyAfterAsking) {}
    void Update() override {
        // The frame number doubles as the asked-already flag: -1 lets the first Update through,
        // and a frame count from 0 up stops the later ones.
        if (askedInFrame >= 0) return;
        askedInFrame = Time::frameCount();
        // The callback captures the Answer itself and not this component, so it stays valid if the
        // component is destroyed before the answer comes.
        gameObject().GetComponent<PathFinder>()->StartPath({5, 0, 1}, {15, 0, 1},
                                                           [&sink = sink_](const NavPath& p) {
                                                               sink.path = p;
                                                               sink.frame = Time::frameCount();
                                                           });
        if (destroy_) Destroy(&gameObject());
    }
    int64_t askedInFrame = -1;

  private:
    Answer& sink_;
    bool destroy_;
};

TEST_F(PathFinderTest, AnswersOnALaterFrameWithWaypointsAtTheFindersSpacing) {
    LoadCorridor();
    GameObject* walker = Make("walker");
    PathFinder* finder = walker->AddComponent<PathFinder>();
    finder->waypointSpacing = 0.5f;
    Answer answer;
    auto* asker = walker->AddComponent<AsksOnFirstUpdate>(answer);
    // The request is made during this frame's Update, so the answer may come in the next Step at
    // the earliest.
    Step(0.016f);
    ASSERT_GE(asker->askedInFrame, 0);
    EXPECT_FALSE(answer.path) << "answered in the frame it was asked";
    EXPECT_TRUE(finder->IsRequestInFlight());
    Step(0.016f);
    ASSERT_TRUE(answer.path);
    EXPECT_GT(answer.frame, asker->askedInFrame);
    EXPECT_FALSE(finder->IsRequestInFlight());
    ASSERT_TRUE(answer.path->ok()) << NavErrorText(answer.path->error);
    const auto& w = answer.path->waypoints;
    for (size_t i = 1; i < w.size(); ++i) EXPECT_LE(Vector3::Distance(w[i - 1], w[i]), 0.5f + 1e-4f);
    // The loop above passes on an empty list, so the count is what proves the route was filled in:
    // 12.6 / 0.5 is about 25 gaps.
    EXPECT_GT(w.size(), 24u);  // about 12.6 units at half a unit apart
}

TEST_F(PathFinderTest, ErrorsArriveThroughTheCallback) {
    PathFinder* finder = MakeFinder();
    std::optional<NavPath> answer;
    // No mesh has been set yet. The request is still accepted and the failure comes in the next
    // Step, the same way as a route would.
    finder->StartPath({5, 0, 1}, {15, 0, 1}, [&](const NavPath& p) { answer = p; });
    Step(0.016f);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->error, NavError::NoNavMesh);

    LoadCorridor();
    // Cleared so that the first answer can't pass for the second.
    answer.reset();
    // The target is the middle of the island, which spans x 24 to 30, while the corridor floor
    // ends at x = 20.
    finder->StartPath({5, 0, 1}, {27, 0, 5}, [&](const NavPath& p) { answer = p; });
    Step(0.016f);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->error, NavError::Unreachable);
    EXPECT_TRUE(answer->waypoints.empty());
}

TEST_F(PathFinderTest, OnlyTheNewestRequestIsAnsweredAndAnAnswerMayAskAgain) {
    LoadCorridor();
    PathFinder* finder = MakeFinder();
    int first = 0, second = 0, chained = 0;
    finder->StartPath({5, 0, 1}, {15, 0, 1}, [&](const NavPath&) { ++first; });
    // Replaces the request above before any Step has served it. The different goal, z = 9, shows
    // which of the two was answered.
    finder->StartPath({5, 0, 1}, {15, 0, 9}, [&](const NavPath& p) {
        ++second;
        EXPECT_NEAR(p.waypoints.back().z, 9, 1e-3f);
        // Asking from inside the answer: the old request must be closed before its callback runs,
        // or closing it afterwards would wipe out this new one.
        finder->StartPath({15, 0, 9}, {5, 0, 1}, [&](const NavPath& back) { chained += back.ok(); });
        EXPECT_TRUE(finder->IsRequestInFlight());
    });
    Step(0.016f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // A request made while answers are being handed out waits for a later Step, so a chain of
    // requests can't run on within one frame.
    EXPECT_EQ(chained, 0);
    Step(0.016f, 3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(chained, 1);
    EXPECT_FALSE(finder->IsRequestInFlight());
}

TEST_F(PathFinderTest, DestroyedFinderIsNeverAnsweredAndCancelledRequestsCostNothing) {
    LoadCorridor();
    // Destroyed in the frame it asked: gone at the end of that frame, before
    // any answer could come.
    GameObject* doomed = Make("doomed");
    // The finder has to be there before the asker's first Update, which fetches it with
    // GetComponent.
    doomed->AddComponent<PathFinder>();
    Answer doomedAnswer;
    doomed->AddComponent<AsksOnFirstUpdate>(doomedAnswer, true);
    PathFinder* cancelled = MakeFinder("cancelled");
    bool called = false;
    cancelled->StartPath({5, 0, 1}, {15, 0, 1}, [&](const NavPath&) { called = true; });
    cancelled->CancelRequest();
    EXPECT_FALSE(cancelled->IsRequestInFlight());
    Step(0.016f, 3);
    EXPECT_FALSE(doomedAnswer.path);
    EXPECT_FALSE(called);
    // Neither the destroyed finder nor the cancelled request leaves an entry waiting in the queue.
    EXPECT_EQ(nav().waitingCount(), 0u);
}

TEST_F(PathFinderTest, AFullQueueAnswersWithAnErrorAndTheRestAreServedAFewPerFrame) {
    LoadCorridor();
    const int asked = static_cast<int>(NavSystem::kQueueCapacity) + 5;
    int ok = 0, full = 0;
    for (int i = 0; i < asked; ++i)
        MakeFinder("walker" + std::to_string(i))->StartPath({5, 0, 1}, {15, 0, 1}, [&](const NavPath& p) {
            ok += p.ok();
            full += p.error == NavError::QueueFull;
        });
    Step(0.016f);
    EXPECT_EQ(full, 5);
    // The five refusals arrive in the same Step and use up none of the frame's route budget.
    EXPECT_EQ(ok, NavSystem::kRoutesPerFrame);
    // One batch is already done, so rounding down still leaves enough steps: a capacity of 10 at 4
    // per frame would need 1 + 2 steps, room for 12.
    Step(0.016f, static_cast<int>(NavSystem::kQueueCapacity) / NavSystem::kRoutesPerFrame);
    EXPECT_EQ(ok, static_cast<int>(NavSystem::kQueueCapacity));
    EXPECT_EQ(full, 5);
}

TEST_F(PathFinderTest, LoadMeshBakesIntoTheDataFolderCacheThenReadsIt) {
    Log::Capture log;
    ASSERT_TRUE(nav().LoadMesh(navtest::Corridor()));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "mesh baked"));
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "cache" / "navmesh.cache"));
    ASSERT_TRUE(nav().LoadMesh(navtest::Corridor()));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "loaded from the cache"));

    // Geometry with nothing in it can't be baked, and the failed load also drops the mesh that was
    // in place.
    EXPECT_FALSE(nav().LoadMesh(NavGeometry{}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not bake"));
    EXPECT_EQ(nav().mesh(), nullptr);
}

TEST_F(PathFinderTest, RandomPointsLieOnTheWalkSurfaceOnBothSidesOfTheWall) {
    LoadCorridor();
    // A fixed seed, so that the 200 draws repeat from run to run.
    Random::SeedForTests(11);
    int near = 0, far = 0;
    for (int i = 0; i < 200; ++i) {
        const auto p = nav().mesh()->RandomPoint();
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->y, 0, 0.15f);
        // The x limit is 30 and not 20 because the island's surface counts too.
        EXPECT_TRUE(p->x > 0 && p->x < 30 && p->z > 0 && p->z < 10) << p->x << " " << p->z;
        EXPECT_FALSE(p->x > 9.5f && p->x < 10.5f) << "inside the wall or its clearance";
        (p->x < 10 ? near : far)++;
    }
    // A loose floor: the near side is about 100 of 236 square units of floor, so an even spread
    // would put some 85 of the 200 points there.
    EXPECT_GT(near, 20);
    EXPECT_GT(far, 20);
}

}  // namespace
