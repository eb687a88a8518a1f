// Cost of raising a signal that twenty components listen to.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/DataFolder.h"
#include "game/foundation/Signal.h"

namespace {
class Listener : public engine::Component {
  public:
    // DoNotOptimize makes the count observable, so the compiler cannot drop the listener's work.
    void Hear() { benchmark::DoNotOptimize(++heard); }
    void HearValue(int value) { benchmark::DoNotOptimize(heard += value); }
    int heard = 0;
};

// Both signals get the same twenty listeners, and raise picks which one to invoke, so the two
// benchmarks differ only in the signal raised. Taking the callable as a template parameter lets
// the compiler inline it, keeping a wrapper's call cost out of the figure.
template <class Raise>
void RaiseWith20Listeners(benchmark::State& state, Raise raise) {
    // Set before the engine is built, so the temporary folder is already in place when its
    // constructor runs.
    engine::DataFolder::SetOverride(std::filesystem::temp_directory_path() / "school-bench");
    engine::Engine eng;
    game::Signal<> plain;
    game::Signal<int> valued;
    for (int i = 0; i < 20; ++i) {
        auto* listener = engine::CreateGameObject("l" + std::to_string(i))->AddComponent<Listener>();
        plain.AddListener(listener, &Listener::Hear);
        valued.AddListener(listener, &Listener::HearValue);
    }
    for (auto _ : state) raise(plain, valued);
    // Counting plain is enough, as valued was given a listener in the same pass each time.
    state.counters["listeners"] = static_cast<double>(plain.ListenerCount());
}
}  // namespace

static void BM_RaiseSignalWith20Listeners(benchmark::State& state) {
    RaiseWith20Listeners(state, [](game::Signal<>& s, game::Signal<int>&) { s.Invoke(); });
}
BENCHMARK(BM_RaiseSignalWith20Listeners)->Unit(benchmark::kNanosecond);

static void BM_RaiseIntSignalWith20Listeners(benchmark::State& state) {
    RaiseWith20Listeners(state, [](game::Signal<>&, game::Signal<int>& s) { s.Invoke(-50); });
}
BENCHMARK(BM_RaiseIntSignalWith20Listeners)->Unit(benchmark::kNanosecond);
