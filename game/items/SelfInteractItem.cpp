/*
 * A target that accepts the item ends the use at once, so SelfInteract runs only after a failed
 * offer.
 */
#include "game/items/SelfInteractItem.h"

namespace game {

bool SelfInteractItem::CanInteractBy(const IItemInteractor*) const {
    return true;
}

void SelfInteractItem::Interact(IItemInteractor* interactor) const {
    if (CanInteractByInteractor(interactor) && interactor->Interact(*this)) return;
    SelfInteract();
}

}  // namespace game
