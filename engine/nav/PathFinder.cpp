/*
 * Keeps at most one route request alive in NavSystem, with request_ as its handle and 0 meaning
 * none.
 */
#include "engine/nav/PathFinder.h"

#include "engine/core/Engine.h"

namespace engine {

void PathFinder::StartPath(Vector3 start, Vector3 end, std::function<void(const NavPath&)> onAnswer) {
    CancelRequest();
    request_ = NavSystem::Of(Engine::Instance())
                   .Request(*this, start, end, waypointSpacing,
                            [this, onAnswer = std::move(onAnswer)](const NavPath& path) {
                                // Cleared first, so the answer may ask for the next route.
                                request_ = 0;
                                // NavSystem::Frame has already taken this entry off its queue, so
                                // a StartPath from here queues a new request without disturbing
                                // the running callback.
                                onAnswer(path);
                            });
}

bool PathFinder::IsRequestInFlight() const {
    return request_ != 0;
}

void PathFinder::CancelRequest() {
    if (request_ == 0) return;
    // Uses GetSystem rather than NavSystem::Of, so cancelling during teardown does not create a
    // navigation system.
    if (Engine::HasInstance())
        if (auto* nav = Engine::Instance().GetSystem<NavSystem>()) nav->Cancel(request_);
    request_ = 0;
}

}  // namespace engine
