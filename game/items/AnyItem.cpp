/*
 * Forwards a use to the target and ignores its answer; without a target nothing happens.
 */
#include "game/items/AnyItem.h"

namespace game {

void AnyItem::Interact(IItemInteractor* interactor) const {
    if (interactor) interactor->Interact(*this);
}

}  // namespace game
