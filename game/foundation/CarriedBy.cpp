/*
 * Moves a held walker towards its slot in front of the holder, working the slot out afresh from
 * the walker list on each call.
 */
#include "game/foundation/CarriedBy.h"

#include "game/foundation/MovingObject.h"

namespace game {

void CarriedBy::Follow(MovingObject& walker, const engine::Transform& holder) {
    engine::Transform& body = walker.transform();
    const engine::Vector3 p = body.position();
    // The share is per call, not per second: a gap of 10 shrinks to 2, then 0.4.
    body.SetPosition(p + (Place(walker, holder) - p) * kFollow);
}

engine::Vector3 CarriedBy::Place(const MovingObject& walker, const engine::Transform& holder) {
    int slot = 0;
    for (const MovingObject* other : MovingObject::signedEntities()) {
        // Only walkers listed earlier count.
        if (other == &walker) break;
        if (other->LockToTarget() == &holder) ++slot;
    }
    // Slots 0, 1, 2, 3 give 0, +1.1, -1.1 and +2.2 to the right.
    const int steps = (slot + 1) / 2;
    const float across = static_cast<float>(slot % 2 == 1 ? steps : -steps) * kSideStep;
    return holder.position() + holder.forward() * kHoldDistance + holder.right() * across;
}

}  // namespace game
