#include "app/shared/StopRequest.h"

#include <atomic>
#include <csignal>

namespace app::StopRequest {

namespace {
// Written by the signal handler: a lock-free atomic is all it may touch.
std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnStopSignal(int) {
    requested.store(true);
}
}  // namespace

void Install() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool Requested() {
    return requested.load();
}

}  // namespace app::StopRequest
