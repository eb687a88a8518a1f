/*
 * Keeps delayed and repeated work in one list and runs what is due, in the order it was added. The
 * public calls all go through Add, which records the owner's alive token and the current clock.
 * SetNow must come before RunFrame, which handles every kind but AfterPhysics; RunAfterPhysics
 * handles that one. Cancelling only marks an entry, and Compact erases marked entries after the
 * RunFrame loop, so indices stay valid while callbacks add or cancel work.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

// Float clocks drift by a few ulps over a run; a timer that is due "now" must fire.
static constexpr double kDueSlack = 1e-7;

ScheduleId Scheduler::Add(Component& owner, Kind kind, Clock clock, float delay,
                          std::function<void()> callback, std::function<bool()> condition) {
    // Nothing starts on an object that is switched off.
    if (!owner.gameObject().activeInHierarchy() || owner.IsDestroyRequested()) return 0;
    Entry e;
    e.id = nextId_++;
    e.owner = &owner;
    e.ownerAlive = owner.AliveToken();
    e.kind = kind;
    e.clock = clock;
    // The time of the last SetNow, not of the call itself: at 10.0 a delay of 0.5 is due at 10.5.
    double now = clock == Clock::Scaled ? scaledNow_ : unscaledNow_;
    e.due = now + static_cast<double>(delay);
    e.period = delay;
    // Later passes compare against this number. An AfterPhysics entry added while fixedStep_ is 7
    // first runs in step 8; one added by a callback of step 8 waits for step 9.
    e.startedAt = kind == Kind::AfterPhysics ? fixedStep_ : frame_;
    e.callback = std::move(callback);
    e.condition = std::move(condition);
    e.cancelled = false;
    entries_.push_back(std::move(e));
    return entries_.back().id;
}

ScheduleId Scheduler::Timeout(Component& owner, Clock clock, float delay, std::function<void()> callback) {
    return Add(owner, Kind::Timeout, clock, delay, std::move(callback), nullptr);
}
ScheduleId Scheduler::Interval(Component& owner, Clock clock, float period, std::function<void()> callback) {
    return Add(owner, Kind::Interval, clock, period, std::move(callback), nullptr);
}
ScheduleId Scheduler::WaitUntil(Component& owner, std::function<bool()> condition,
                                std::function<void()> callback) {
    return Add(owner, Kind::WaitUntil, Clock::Unscaled, 0, std::move(callback), std::move(condition));
}
ScheduleId Scheduler::NextFrame(Component& owner, std::function<void()> callback) {
    return Add(owner, Kind::NextFrame, Clock::Unscaled, 0, std::move(callback), nullptr);
}
ScheduleId Scheduler::AfterPhysics(Component& owner, std::function<void()> callback) {
    return Add(owner, Kind::AfterPhysics, Clock::Scaled, 0, std::move(callback), nullptr);
}
ScheduleId Scheduler::Routine(Component& owner, std::function<bool()> step) {
    // The step sits in the condition slot, as its bool result decides whether the routine goes on.
    return Add(owner, Kind::Routine, Clock::Unscaled, 0, nullptr, std::move(step));
}

void Scheduler::Cancel(ScheduleId id) {
    if (id == 0) return;
    for (Entry& e : entries_)
        if (e.id == id && !e.cancelled) {
            e.cancelled = true;
            dirty_ = true;
            return;
        }
}

// Compares addresses only; the stored owner pointer is never followed.
void Scheduler::CancelOwner(const Component& owner) {
    for (Entry& e : entries_)
        if (e.owner == &owner && !e.cancelled) {
            e.cancelled = true;
            dirty_ = true;
        }
}

// False for id 0, for entries that ran out or were cancelled, and for those whose owner is dead.
bool Scheduler::IsPending(ScheduleId id) const {
    for (const Entry& e : entries_)
        if (e.id == id) return !e.cancelled && Runnable(e);
    return false;
}

size_t Scheduler::PendingCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [&](const Entry& e) { return !e.cancelled && Runnable(e); }));
}

bool Scheduler::Runnable(const Entry& e) const {
    // The token fails to lock once the owner is freed, and reads false if it was marked dead
    // before that.
    auto alive = e.ownerAlive.lock();
    return alive && *alive;
}

void Scheduler::SetNow(double scaledNow, double unscaledNow, int64_t frame) {
    scaledNow_ = scaledNow;
    unscaledNow_ = unscaledNow;
    frame_ = frame;
}

void Scheduler::RunFrame() {
    const double scaledNow = scaledNow_, unscaledNow = unscaledNow_;
    const int64_t frame = frame_;
    // Work scheduled by a callback waits for the next pass.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // A callback that adds work can make the vector reallocate, so this reference must not be
        // used after one has run; the code below goes back to entries_[i].
        Entry& e = entries_[i];
        if (e.cancelled || e.kind == Kind::AfterPhysics) continue;
        if (!Runnable(e)) {
            e.cancelled = true;
            dirty_ = true;
            continue;
        }
        const double now = e.clock == Clock::Scaled ? scaledNow : unscaledNow;
        switch (e.kind) {
            case Kind::Timeout: {
                // With due at 10.5, a clock at 10.49999995 already fires.
                if (now + kDueSlack < e.due) break;
                // Retired before the call, so inside its own callback the timer no longer counts
                // as pending.
                e.cancelled = true;
                dirty_ = true;
                auto cb = std::move(e.callback);
                cb();
                break;
            }
            case Kind::Interval: {
                if (now + kDueSlack < e.due) break;
                // Counted from this run, not from the old due time: period 1, due at 10 but run at
                // 10.3, is next due at 11.3. A period of 0 runs at every pass.
                e.due = now + e.period;
                auto cb = e.callback;  // the entry may move while it runs
                cb();
                break;
            }
            case Kind::NextFrame: {
                // An entry added earlier in the same frame, before this pass, must still wait for
                // the next frame.
                if (frame <= e.startedAt) break;
                e.cancelled = true;
                dirty_ = true;
                auto cb = std::move(e.callback);
                cb();
                break;
            }
            case Kind::WaitUntil: {
                // Called through a copy, since the stored function would move if the condition
                // added entries.
                auto cond = e.condition;
                if (!cond()) break;
                if (entries_[i].cancelled) break;  // the condition cancelled it
                entries_[i].cancelled = true;
                dirty_ = true;
                auto cb = std::move(entries_[i].callback);
                cb();
                break;
            }
            case Kind::Routine: {
                // Each pass calls a fresh copy, so state captured by value and changed in the step
                // is lost; keep it behind a pointer or reference. The same holds for Interval and
                // AfterPhysics callbacks.
                auto step = e.condition;
                if (!step()) {
                    entries_[i].cancelled = true;
                    dirty_ = true;
                }
                break;
            }
            case Kind::AfterPhysics:
                break;
        }
    }
    if (dirty_) Compact();
}

void Scheduler::RunAfterPhysics(int64_t fixedStep) {
    // Stored before the callbacks, so entries they add carry this step's number.
    fixedStep_ = fixedStep;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.cancelled || e.kind != Kind::AfterPhysics || fixedStep <= e.startedAt) continue;
        if (!Runnable(e)) {
            e.cancelled = true;
            dirty_ = true;
            continue;
        }
        // The entry is not retired: it runs after every later step until cancelled or its owner
        // dies. Cancelled ones stay in the list until the next RunFrame.
        auto cb = e.callback;
        cb();
    }
}

void Scheduler::Compact() {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.cancelled; }),
        entries_.end());
    dirty_ = false;
}

}  // namespace engine
