/*
 * Compares this step's pairs with those kept from the last: in both means Stay, only now Enter,
 * only before Exit.
 */
#include "engine/physics/TriggerPairs.h"

#include <algorithm>

namespace engine {

void TriggerPairs::Update(std::vector<Pair>& now, std::vector<TriggerContact>& contacts) {
    std::sort(now.begin(), now.end());
    // A pair listed twice must yield one contact.
    now.erase(std::unique(now.begin(), now.end()), now.end());
    contacts.clear();
    auto add = [&](TriggerPhase phase, const Pair& p) { contacts.push_back({phase, p.first, p.second}); };
    for (const Pair& p : now)
        if (!std::binary_search(touching_.begin(), touching_.end(), p)) add(TriggerPhase::Enter, p);
    for (const Pair& p : now)
        if (std::binary_search(touching_.begin(), touching_.end(), p)) add(TriggerPhase::Stay, p);
    for (const Pair& p : touching_)
        if (!std::binary_search(now.begin(), now.end(), p)) add(TriggerPhase::Exit, p);
    // Comes last because the loops above need the previous step's pairs.
    touching_.assign(now.begin(), now.end());
}

void TriggerPairs::Forget(ColliderId id) {
    // Erasing keeps the order the binary searches need. A forgotten pair that still touches at the
    // next Update reports Enter again.
    std::erase_if(touching_, [&](const Pair& p) { return p.first == id || p.second == id; });
}

bool TriggerPairs::IsTouching(ColliderId a, ColliderId b) const {
    return std::binary_search(touching_.begin(), touching_.end(), Of(a, b));
}

}  // namespace engine
