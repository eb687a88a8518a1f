/*
 * Runs one callable on the calling thread plus extra threads, falling back to the caller alone in
 * builds without threads.
 */
#include "engine/core/Workers.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace engine {

namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHasThreads = false;
#else
constexpr bool kHasThreads = true;
#endif
}  // namespace

bool HasThreads() {
    return kHasThreads;
}

int WorkerCount(int cap) {
    if (!kHasThreads) return 1;
    // hardware_concurrency may return 0, which the clamp lifts to 1; 8 cores with cap 4 give 4.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(cap, 1));
}

void RunOnWorkers(int count, const std::function<void()>& work) {
    std::vector<std::thread> pool;
    if (kHasThreads)
        for (int t = 1; t < count; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
}

}  // namespace engine
