#pragma once
// The bakes' threads (navigation tiles, the lamps' light): the calling thread
// and as many more as the machine has cores, up to a cap. Where there are no
// threads (the browser build runs without shared memory, so it needs no
// cross-origin isolation), the caller does all the work itself.
#include <functional>

namespace engine {

// Whether this build can start threads at all.
bool HasThreads();

// How many threads a bake may use, 1 to `cap` (at least 1).
int WorkerCount(int cap);

// Runs `work` on `count` threads at once, the caller's among them, and returns
// when every one has returned. Each `work` takes its jobs from a shared queue.
void RunOnWorkers(int count, const std::function<void()>& work);

}  // namespace engine
