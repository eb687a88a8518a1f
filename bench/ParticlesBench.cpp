// The frame of the real game scene (the school, the player, the HUD, the head
// teacher and the run) with the sparks of every ceiling lamp flying at once,
// each lamp's shower started again as soon as it is over, against the same
// frame with no sparks: the whole Engine::Tick at 60 frames a second, where
// the emitters age, move and spawn their particles. (Drawing them is one
// instanced draw; the runner's --report gives the world pass's time.)
//
// Both cases run in the same scene, in alternating blocks of 5 s of play, so
// the load of the machine falls on both alike; the counters give the frame
// with and without the sparks, what they add, the ratio of the two and the
// particles alive on average. Pin it to one core:
//   taskset -c 3 build/release/bench/ParticlesBench
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/FrameTimes.h"
#include "bench/SchoolScene.h"
#include "engine/render/ParticleEmitter.h"
#include "game/world/AutoLight.h"

namespace {

constexpr int64_t kBlockFrames = 300;
constexpr int64_t kWarmUpFrames = 60;

void BM_SchoolFrameWithAndWithoutEveryLampsSparks(benchmark::State& state) {
    bench::SchoolScene school;
    if (!school.error().empty()) {
        state.SkipWithError(school.error().c_str());
        return;
    }
    engine::Engine& engine = school.engine();
    std::vector<engine::ParticleEmitter*> sparks;
    for (game::AutoLight* light : engine.FindObjectsOfType<game::AutoLight>())
        if (light->buzz.Get()) sparks.push_back(light->buzz.Get());
    if (sparks.empty()) {
        state.SkipWithError("no lamp has sparks");
        return;
    }

    bench::AlternatingCases cases(kBlockFrames, kWarmUpFrames);
    int64_t alive = 0, counted = 0;
    auto frame = [&] {
        if (cases.with())
            for (engine::ParticleEmitter* shower : sparks)
                if (!shower->IsAlive()) shower->Play();
        const auto started = std::chrono::steady_clock::now();
        engine.Tick(bench::SchoolScene::kFrame);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();

    for (auto _ : state) {
        const double seconds = frame();
        state.SetIterationTime(seconds);
        if (cases.with()) {
            for (const engine::ParticleEmitter* shower : sparks)
                alive += static_cast<int64_t>(shower->particles().size());
            ++counted;
        }
        cases.Add(seconds);
    }
    state.counters["lamps"] = static_cast<double>(sparks.size());
    state.counters["particles"] = counted ? static_cast<double>(alive) / static_cast<double>(counted) : 0;
    cases.Report(state);
}
// 20 blocks of 5 s of play, every other one without sparks.
BENCHMARK(BM_SchoolFrameWithAndWithoutEveryLampsSparks)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(20 * kBlockFrames);

}  // namespace
