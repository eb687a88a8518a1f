#pragma once
// Owner-bound delayed and repeated work. Each entry belongs to a component and
// dies with it: destroying the owner or deactivating its object stops the
// entry for good; disabling only the component does not.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;

enum class Clock { Scaled, Unscaled };

// 0 is the empty id: nothing was scheduled.
using ScheduleId = uint64_t;

class Scheduler {
  public:
    // Runs once, at the first timer pass at which `delay` seconds have passed
    // on `clock` since the call.
    ScheduleId Timeout(Component& owner, Clock clock, float delay, std::function<void()> callback);
    // Runs every `period` after the previous run; lateness is not caught up.
    ScheduleId Interval(Component& owner, Clock clock, float period, std::function<void()> callback);
    // Checks `condition` at every timer pass; runs `callback` once when true.
    ScheduleId WaitUntil(Component& owner, std::function<bool()> condition, std::function<void()> callback);
    // Runs at the timer pass of the next frame.
    ScheduleId NextFrame(Component& owner, std::function<void()> callback);
    // Runs at the end of every fixed step from the next one on.
    ScheduleId AfterPhysics(Component& owner, std::function<void()> callback);
    // Runs `step` at every timer pass while it returns true.
    ScheduleId Routine(Component& owner, std::function<bool()> step);

    void Cancel(ScheduleId id);
    void CancelOwner(const Component& owner);
    bool IsPending(ScheduleId id) const;
    size_t PendingCount() const;

    // Engine side: the clocks are set at the start of every frame, so delays
    // count from the moment of the call.
    void SetNow(double scaledNow, double unscaledNow, int64_t frame);
    void RunFrame();
    void RunAfterPhysics(int64_t fixedStep);

  private:
    enum class Kind { Timeout, Interval, WaitUntil, NextFrame, AfterPhysics, Routine };
    struct Entry {
        ScheduleId id;
        const Component* owner;
        std::weak_ptr<const bool> ownerAlive;
        Kind kind;
        Clock clock;
        double due;
        float period;
        int64_t startedAt;  // frame or fixed step of the call
        std::function<void()> callback;
        std::function<bool()> condition;
        bool cancelled;
    };
    ScheduleId Add(Component& owner, Kind kind, Clock clock, float delay, std::function<void()> callback,
                   std::function<bool()> condition);
    bool Runnable(const Entry& e) const;
    void Compact();

    std::vector<Entry> entries_;
    ScheduleId nextId_ = 1;
    double scaledNow_ = 0, unscaledNow_ = 0;
    int64_t frame_ = 0, fixedStep_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
