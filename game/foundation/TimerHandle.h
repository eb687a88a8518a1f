#pragma once
// Names one timer, interval or wait started through Commons. Holding it does
// not keep the timer alive; it only lets anyone cancel it. Empty when nothing
// was started (the owner's object was switched off).
#include "engine/core/Scheduler.h"

namespace game {

class TimerHandle {
  public:
    TimerHandle() = default;
    explicit TimerHandle(engine::ScheduleId id) : id_(id) {}

    bool IsEmpty() const { return id_ == 0; }
    // Still waiting to run (or, for an interval, still repeating).
    bool IsRunning() const;
    // Works from any component, not only the owner; a timer that already
    // fired or was cancelled, or an empty handle, is left alone.
    void Cancel() const;

    engine::ScheduleId id() const { return id_; }
    bool operator==(const TimerHandle&) const = default;

  private:
    engine::ScheduleId id_ = 0;
};

}  // namespace game
