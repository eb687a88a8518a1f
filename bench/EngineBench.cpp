// Cost of one engine frame with many ticking components and pending timers.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace {
class Ticker : public engine::Component {
  public:
    void Update() override { benchmark::DoNotOptimize(++ticks); }
    int ticks = 0;
};
}  // namespace

static void BM_FrameWith1000ComponentsAnd1000Timers(benchmark::State& state) {
    engine::DataFolder::SetOverride(std::filesystem::temp_directory_path() / "school-bench");
    engine::Engine eng;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 1000; ++i)
        tickers.push_back(engine::CreateGameObject("t" + std::to_string(i))->AddComponent<Ticker>());
    // Far in the future, so every frame scans them all and none fires.
    for (int i = 0; i < 1000; ++i)
        eng.scheduler().Timeout(*tickers[static_cast<size_t>(i)], engine::Clock::Scaled, 1e6f, [] {});
    eng.Tick(1.f / 60);
    for (auto _ : state) eng.Tick(1.f / 60);
    state.counters["components"] = 1000;
    state.counters["timers"] = static_cast<double>(eng.scheduler().PendingCount());
}
BENCHMARK(BM_FrameWith1000ComponentsAnd1000Timers)->Unit(benchmark::kMicrosecond);
