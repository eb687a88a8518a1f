#pragma once
// The engine's navigation: the current scene's navigation mesh and the queue
// of route requests. Requests are answered on a later frame, in the engine's
// system pass of the frame, on the main thread, a few per frame so a burst of
// requests never stalls one frame.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class Engine;

// 0 is the empty id: nothing was asked.
using NavRequestId = uint64_t;

class NavSystem : public EngineSystem {
  public:
    static constexpr size_t kQueueCapacity = 32;
    static constexpr int kRoutesPerFrame = 4;
    using Callback = std::function<void(const NavPath&)>;

    // The engine's navigation, created on first use.
    static NavSystem& Of(Engine& engine);

    // The scene builder hands over the mesh of the scene it builds; null
    // clears it. Routes still waiting are answered on the new mesh.
    void SetMesh(std::unique_ptr<NavMesh> mesh) { mesh_ = std::move(mesh); }
    // Loads the mesh for `geometry` from the cache in the data folder, or
    // bakes it; logs what happened. False (and no mesh) when baking failed.
    bool LoadMesh(const NavGeometry& geometry, const NavSettings& settings = {});
    NavMesh* mesh() const { return mesh_.get(); }

    // Queues a route. `onAnswer` runs on a later frame, unless `owner` has
    // been destroyed or the request cancelled by then. A full queue answers
    // with QueueFull, also on a later frame.
    NavRequestId Request(const Object& owner, Vector3 start, Vector3 end, float waypointSpacing,
                         Callback onAnswer);
    void Cancel(NavRequestId id);
    bool IsPending(NavRequestId id) const;
    size_t waitingCount() const { return waiting_.size(); }

    void Frame() override;

  private:
    struct Entry {
        NavRequestId id;
        std::weak_ptr<const bool> ownerAlive;
        Vector3 start, end;
        float spacing;
        int64_t askedInFrame;
        Callback onAnswer;
    };
    static void Answer(Entry& entry, const NavPath& path);

    std::unique_ptr<NavMesh> mesh_;
    std::deque<Entry> waiting_;
    std::deque<Entry> refused_;
    NavRequestId nextId_ = 1;
};

}  // namespace engine
