// One frame of the real school (content/school.json) with the chasers at
// work: the head teacher hunting after a wrong answer, the principal on his
// round and five more walkers on their routes, with the player's body and
// controller, the doors and the physics step; the whole Engine::Tick at 60
// frames a second. Whenever the teacher gets near, the player is taken to the
// far side of the school so the hunt never ends. The same school with every
// character switched off shows what the rest of the frame costs.
//
// The cleaning machine's share: the same frame with the machine driving and
// sweeping among all of them, against the frame with it switched off, in
// alternating blocks of the same run so that the load of the machine falls
// on both alike (its tweens drive on in the blocks without it, a few tenths
// of a microsecond that the difference leaves out); and its test of what is
// in front of it timed on its own. Pin it to one core:
//   taskset -c 3 build/release/bench/AiBench --benchmark_filter=Sweeper
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/FrameTimes.h"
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

// The school with or without its characters (and the cleaning machine), the
// hunt started and everyone on the way; then `frame` once per benchmark
// iteration with the engine, the scene and the machine (or null).
template <class Frame>
void InTheSchool(benchmark::State& state, bool withCharacters, bool withSweeper, Frame frame) {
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
    for (auto _ : state) frame(engine, scene, sweeper);
}

void SchoolFrame(benchmark::State& state, bool withCharacters) {
    int64_t teacherWalkFrames = 0;
    double walkers = 0;
    InTheSchool(state, withCharacters, false,
                [&](engine::Engine& engine, ai_school::AiSchoolScene& scene, game::Sweeper*) {
                    engine.Tick(kFrame);
                    if (!withCharacters) return;
                    KeepThePlayerAhead(scene);
                    teacherWalkFrames += scene.gorvo->IsWalking() ? 1 : 0;
                    walkers = static_cast<double>(scene.walkers.size() + 2);
                });
    state.counters["teacher_walking_share"] =
        static_cast<double>(teacherWalkFrames) / static_cast<double>(state.iterations());
    state.counters["walkers"] = walkers;
}

void BM_SchoolFrameWithChasers(benchmark::State& state) {
    SchoolFrame(state, true);
}
void BM_SchoolFrameWithoutCharacters(benchmark::State& state) {
    SchoolFrame(state, false);
}
BENCHMARK(BM_SchoolFrameWithChasers)->Unit(benchmark::kMicrosecond)->MinTime(5.0);
BENCHMARK(BM_SchoolFrameWithoutCharacters)->Unit(benchmark::kMicrosecond)->MinTime(5.0);

// Each case of the machine's comparison runs in blocks of this many frames;
// the first frames of a block (walkers let go, doors settling) are left out.
constexpr int64_t kSweeperBlockFrames = 600;
constexpr int64_t kSweeperSettleFrames = 60;

void BM_SchoolFrameWithAndWithoutSweeper(benchmark::State& state) {
    bench::AlternatingCases cases(kSweeperBlockFrames, kSweeperSettleFrames);
    int64_t sweepingFrames = 0, carriedWalkers = 0, withFrames = 0;
    InTheSchool(state, true, true,
                [&](engine::Engine& engine, ai_school::AiSchoolScene& scene, game::Sweeper* sweeper) {
                    const auto started = std::chrono::steady_clock::now();
                    engine.Tick(kFrame);
                    const double seconds =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
                    state.SetIterationTime(seconds);
                    KeepThePlayerAhead(scene);
                    if (cases.with()) {
                        ++withFrames;
                        sweepingFrames += sweeper->IsSweeping() ? 1 : 0;
                        for (const game::MovingObject* walker : game::MovingObject::signedEntities())
                            carriedWalkers += walker->IsLocked() ? 1 : 0;
                    }
                    if (!cases.Add(seconds)) return;
                    sweeper->gameObject().SetActive(cases.with());
                    // Whoever it held is let go with it.
                    if (!cases.with())
                        for (game::MovingObject* walker : game::MovingObject::signedEntities())
                            walker->TryUnLock(&sweeper->transform());
                });
    const auto frames = static_cast<double>(withFrames > 0 ? withFrames : 1);
    state.counters["sweeping_share"] = static_cast<double>(sweepingFrames) / frames;
    state.counters["walkers_carried_per_frame"] = static_cast<double>(carriedWalkers) / frames;
    cases.Report(state);
}
// 40 blocks of 10 s of play, every other one without the machine.
BENCHMARK(BM_SchoolFrameWithAndWithoutSweeper)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(40 * kSweeperBlockFrames);

// The machine's test of what is in front of it, once a frame among every
// walker of the school (a line cast for each one in reach), timed on its own
// while the rest of each frame runs untimed around it.
void BM_SweeperSweepTestAmongAllWalkers(benchmark::State& state) {
    InTheSchool(state, true, true,
                [&](engine::Engine& engine, ai_school::AiSchoolScene& scene, game::Sweeper* sweeper) {
                    engine.Tick(kFrame);
                    KeepThePlayerAhead(scene);
                    const auto started = std::chrono::steady_clock::now();
                    sweeper->Update();
                    state.SetIterationTime(
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
                });
}
// Three minutes of play: only the test is timed, so a time goal would run
// the untimed frames for ever.
BENCHMARK(BM_SweeperSweepTestAmongAllWalkers)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(180 * 60);

}  // namespace
