#pragma once
// Remembers which trigger pairs touched in the last fixed step and turns this
// step's pairs into Enter, Stay and Exit contacts.
#include <vector>

#include "engine/physics/TriggerContact.h"

namespace engine {

class TriggerPairs {
  public:
    struct Pair {
        ColliderId first, second;  // first < second
        auto operator<=>(const Pair&) const = default;
    };
    static Pair Of(ColliderId a, ColliderId b) { return a < b ? Pair{a, b} : Pair{b, a}; }

    // `now` holds this step's touching pairs in any order, possibly twice
    // (it is sorted in place). Replaces `contacts` with all Enter, then all
    // Stay, then all Exit contacts, each in pair order.
    void Update(std::vector<Pair>& now, std::vector<TriggerContact>& contacts);
    // Ends the collider's contacts without an Exit.
    void Forget(ColliderId id);
    bool IsTouching(ColliderId a, ColliderId b) const;

  private:
    std::vector<Pair> touching_;  // sorted
};

}  // namespace engine
