// One frame of the real school (content/school.json) with the chasers at
// work: the head teacher hunting after a wrong answer, the principal on his
// round and five more walkers on their routes, with the player's body and
// controller, the doors and the physics step; the whole Engine::Tick at 60
// frames a second. Whenever the teacher gets near, the player is taken to the
// far side of the school so the hunt never ends. The same school with every
// character switched off shows what the rest of the frame costs, and the same
// frame with the cleaning machine sweeping among all of them what it adds
// (run with --benchmark_enable_random_interleaving=true and repetitions, so
// the cases take turns on the noisy machine).
#include <benchmark/benchmark.h>

#include "bench/ScratchDataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/run/GameplayCore.h"
#include "tests/integration/AiSchoolScene.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
// The player hides at one of these, whichever is farther from the teacher.
constexpr const char* kHidingNodes[] = {"n002", "n104"};

void KeepThePlayerAhead(ai_school::AiSchoolScene& scene) {
    engine::Transform& player = scene.player.body->transform();
    const engine::Vector3 teacher = scene.gorvo->Position();
    if (engine::Vector3::Distance(player.position(), teacher) > 8) return;
    engine::Vector3 best = player.position();
    float farthest = 0;
    for (const char* id : kHidingNodes) {
        const engine::Vector3 spot = scene.Node(id)->Position();
        if (const float d = engine::Vector3::Distance(spot, teacher); d > farthest) {
            farthest = d;
            best = spot;
        }
    }
    player.SetPosition(best);
}

void SchoolFrame(benchmark::State& state, bool withCharacters, bool withSweeper = false) {
    bench::ScratchDataFolder folder;
    engine::Engine engine;
    engine::Random::SeedForTests(42);
    ai_school::AiSchoolScene scene;
    if (!scene.Build(engine, "n104", 0)) {
        state.SkipWithError("the school could not be built");
        return;
    }
    game::Sweeper* sweeper = withSweeper ? scene.AddSweeper() : nullptr;
    if (!withCharacters) {
        scene.gorvo->gameObject().SetActive(false);
        scene.principal->gameObject().SetActive(false);
        for (game::NpcPatrol* walker : scene.walkers) walker->gameObject().SetActive(false);
    }
    engine.Tick(kFrame);
    game::GameplayCore::DoWrong();
    // Everyone on the way: routes asked for, the first beats walked.
    for (int i = 0; i < 600; ++i) {
        engine.Tick(kFrame);
        if (withCharacters) KeepThePlayerAhead(scene);
    }

    int64_t teacherWalkFrames = 0, sweepingFrames = 0, carriedWalkerFrames = 0;
    for (auto _ : state) {
        engine.Tick(kFrame);
        if (sweeper) {
            sweepingFrames += sweeper->IsSweeping() ? 1 : 0;
            for (const game::MovingObject* walker : game::MovingObject::signedEntities())
                carriedWalkerFrames += walker->IsLocked() ? 1 : 0;
        }
        if (!withCharacters) continue;
        KeepThePlayerAhead(scene);
        teacherWalkFrames += scene.gorvo->IsWalking() ? 1 : 0;
    }
    const auto frames = static_cast<double>(state.iterations());
    if (sweeper) {
        state.counters["sweeping_share"] = static_cast<double>(sweepingFrames) / frames;
        state.counters["walkers_carried_per_frame"] = static_cast<double>(carriedWalkerFrames) / frames;
    }
    state.counters["teacher_walking_share"] = static_cast<double>(teacherWalkFrames) / frames;
    state.counters["walkers"] = withCharacters ? static_cast<double>(scene.walkers.size() + 2) : 0;
}

void BM_SchoolFrameWithChasers(benchmark::State& state) { SchoolFrame(state, true); }
void BM_SchoolFrameWithoutCharacters(benchmark::State& state) { SchoolFrame(state, false); }
void BM_SchoolFrameWithChasersAndSweeper(benchmark::State& state) { SchoolFrame(state, true, true); }
BENCHMARK(BM_SchoolFrameWithChasers)->Unit(benchmark::kMicrosecond)->MinTime(5.0);
BENCHMARK(BM_SchoolFrameWithChasersAndSweeper)->Unit(benchmark::kMicrosecond)->MinTime(5.0);
BENCHMARK(BM_SchoolFrameWithoutCharacters)->Unit(benchmark::kMicrosecond)->MinTime(5.0);

}  // namespace
