/*
 * Lays child tweens and callbacks on one time line and plays them from the sequence's own elapsed
 * time. The building calls record start times and stretch the length; Apply then walks the items
 * in the order they were added and hands each child its local time through Goto.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

namespace engine {

void Sequence::Grow(float end) {
    length_ = std::max(length_, end);
    duration_ = length_;
}

void Sequence::Place(float start, TweenPtr tween) {
    tween->nested_ = true;
    // The child's length is read once, here, so its delay and loops must be set before it is
    // placed.
    Grow(start + tween->FullDuration());
    items_.push_back({start, std::move(tween), nullptr});
}

Sequence& Sequence::Append(TweenPtr tween) {
    // After a 2 second tween this is 2, and a following Join starts at 2 as well.
    lastStart_ = length_;
    Place(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
    Place(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float at, TweenPtr tween) {
    Place(std::max(0.f, at), std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    lastStart_ = length_;
    Grow(length_ + std::max(0.f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    lastStart_ = length_;
    items_.push_back({length_, nullptr, std::move(callback)});
    return *this;
}

void Sequence::Apply(float t) {
    // A sequence runs its children on its own time line, unaffected by any ease.
    (void)t;
    float now = std::min(elapsed() - delay_, length_);
    if (length_ <= 0) now = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (now < item.start) continue;
        if (item.tween) {
            if (!item.tween->IsActive()) continue;
            item.tween->Goto(now - item.start);
        } else if (!item.called) {
            item.called = true;
            // A copy, since a callback that adds to this sequence may reallocate items_.
            auto cb = item.callback;
            cb();
        }
    }
}

}  // namespace engine
