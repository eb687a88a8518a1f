/*
 * Holds the current mesh and answers route requests from two queues. Request only files an entry,
 * stamped with the current frame; Frame later takes entries from the front, searches the path and
 * runs the callback. Requests beyond the capacity go to refused_, so they too get their answer
 * from Frame and never from inside Request.
 */
#include "engine/nav/NavSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"

namespace engine {

NavSystem& NavSystem::Of(Engine& engine) {
    if (auto* nav = engine.GetSystem<NavSystem>()) return *nav;
    return engine.AddSystem(std::make_unique<NavSystem>());
}

bool NavSystem::LoadMesh(const NavGeometry& geometry, const NavSettings& settings) {
    NavMeshLoadResult load = NavMesh::LoadOrBake(geometry, settings, DataFolder::Path() / "cache");
    if (!load.mesh) {
        Log::Error("Navigation: could not bake the navigation mesh: " + load.error);
        // A failed bake also drops the previous mesh, so later requests get NoNavMesh instead of
        // routes through the wrong scene.
        mesh_.reset();
        return false;
    }
    if (load.fromCache) {
        Log::Info("Navigation: mesh loaded from the cache");
    } else {
        Log::Info("Navigation: mesh baked (" + load.cacheMiss + ")");
    }
    if (!load.cacheWriteError.empty())
        Log::Warning("Navigation: the baked mesh could not be cached: " + load.cacheWriteError);
    mesh_ = std::move(load.mesh);
    return true;
}

NavRequestId NavSystem::Request(const Object& owner, Vector3 start, Vector3 end, float waypointSpacing,
                                Callback onAnswer) {
    Entry entry{nextId_++,          owner.AliveToken(), start, end, waypointSpacing,
                Time::frameCount(), std::move(onAnswer)};
    // Read before entry is moved from. Ids start at 1, which keeps 0 free as the empty id.
    const NavRequestId id = entry.id;
    (waiting_.size() < kQueueCapacity ? waiting_ : refused_).push_back(std::move(entry));
    return id;
}

void NavSystem::Cancel(NavRequestId id) {
    for (auto* queue : {&waiting_, &refused_}) {
        auto it = std::find_if(queue->begin(), queue->end(), [id](const Entry& e) { return e.id == id; });
        if (it != queue->end()) {
            queue->erase(it);
            return;
        }
    }
}

bool NavSystem::IsPending(NavRequestId id) const {
    auto has = [id](const std::deque<Entry>& q) {
        return std::any_of(q.begin(), q.end(), [id](const Entry& e) { return e.id == id; });
    };
    return id != 0 && (has(waiting_) || has(refused_));
}

// Checks the owner right before the call, since an earlier callback in the same pass may have
// destroyed it.
void NavSystem::Answer(Entry& entry, const NavPath& path) {
    const auto alive = entry.ownerAlive.lock();
    if (alive && *alive) entry.onAnswer(path);
}

void NavSystem::Frame() {
    // Answers may ask for new routes; those were asked in this frame and wait.
    const int64_t frame = Time::frameCount();
    // Entries are appended in the order asked, so testing the front is enough: once it is from
    // this frame, so are those behind it. Each entry is moved out and popped before its callback
    // runs, because the callback may call Request or Cancel and change the queues.
    while (!refused_.empty() && refused_.front().askedInFrame < frame) {
        Entry entry = std::move(refused_.front());
        refused_.pop_front();
        Answer(entry, NavPath{NavError::QueueFull, {}});
    }
    // Only requests with a living owner count towards the limit. Ten of them asked in frame 7 are
    // answered 4, 4 and 2 at a time in frames 8, 9 and 10.
    for (int answered = 0;
         answered < kRoutesPerFrame && !waiting_.empty() && waiting_.front().askedInFrame < frame;) {
        Entry entry = std::move(waiting_.front());
        waiting_.pop_front();
        const auto alive = entry.ownerAlive.lock();
        if (!alive || !*alive) continue;  // its owner is gone: costs nothing
        Answer(entry, mesh_ ? mesh_->FindPath(entry.start, entry.end, entry.spacing)
                            : NavPath{NavError::NoNavMesh, {}});
        ++answered;
    }
}

}  // namespace engine
