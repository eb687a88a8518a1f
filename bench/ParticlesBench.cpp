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
#include <memory>
#include <vector>

#include "bench/FrameTimes.h"
#include "bench/ScratchDataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleEmitter.h"
#include "game/player/PlayerController.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameScenes.h"
#include "game/world/AutoLight.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int64_t kBlockFrames = 300;
constexpr int64_t kWarmUpFrames = 60;

std::shared_ptr<const game::GameContent> Content() {
    static std::shared_ptr<const game::GameContent> content = [] {
        auto loaded = game::GameContent::Load(game::GameContent::DefaultFolder());
        return loaded.ok() ? std::make_shared<const game::GameContent>(std::move(loaded).value()) : nullptr;
    }();
    return content;
}

void BM_SchoolFrameWithAndWithoutEveryLampsSparks(benchmark::State& state) {
    bench::ScratchDataFolder folder;
    if (!Content()) {
        state.SkipWithError("the game's content could not be loaded");
        return;
    }
    engine::Engine engine;
    engine::Random::SeedForTests(42);
    game::GameScenes::Register(engine, Content());
    engine.LoadScene(game::GameScenes::kMenuScene);
    engine.LoadScene(game::GameScenes::kGameScene);
    for (int i = 0; i < 10 && !game::PlayerController::Instance(); ++i) engine.Tick(kFrame);
    std::vector<engine::ParticleEmitter*> sparks;
    for (game::AutoLight* light : engine.FindObjectsOfType<game::AutoLight>())
        if (light->buzz.Get()) sparks.push_back(light->buzz.Get());
    if (sparks.empty()) {
        state.SkipWithError("no lamp has sparks");
        return;
    }

    bool flying = true;
    int64_t alive = 0, counted = 0;
    auto frame = [&] {
        if (flying)
            for (engine::ParticleEmitter* shower : sparks)
                if (!shower->IsAlive()) shower->Play();
        const auto started = std::chrono::steady_clock::now();
        engine.Tick(kFrame);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();

    bench::FrameTimes with, without;
    int64_t inBlock = 0;
    for (auto _ : state) {
        const double seconds = frame();
        state.SetIterationTime(seconds);
        if (inBlock >= kWarmUpFrames) (flying ? with : without).seconds.push_back(seconds);
        if (flying) {
            for (const engine::ParticleEmitter* shower : sparks)
                alive += static_cast<int64_t>(shower->particles().size());
            ++counted;
        }
        if (++inBlock == kBlockFrames) {
            flying = !flying;
            inBlock = 0;
        }
    }
    const double withMicros = with.TrimmedMeanMicros(), withoutMicros = without.TrimmedMeanMicros();
    state.counters["lamps"] = static_cast<double>(sparks.size());
    state.counters["particles"] = counted ? static_cast<double>(alive) / static_cast<double>(counted) : 0;
    state.counters["with_us"] = withMicros;
    state.counters["without_us"] = withoutMicros;
    state.counters["added_us"] = withMicros - withoutMicros;
    state.counters["ratio"] = withoutMicros > 0 ? withMicros / withoutMicros : 0;
}
// 20 blocks of 5 s of play, every other one without sparks.
BENCHMARK(BM_SchoolFrameWithAndWithoutEveryLampsSparks)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(20 * kBlockFrames);

}  // namespace
