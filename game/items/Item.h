#pragma once
// A kind of thing the player can carry and use, as the catalogue describes it.
// Using one goes one of two ways: on a target in front of the player that
// accepts its kind, or on the player's own situation (self-use items).
#include <string>

#include "engine/core/Scene.h"
#include "game/foundation/ItemIdentity.h"
#include "game/items/IInteractable.h"
#include "game/items/IItemInteractor.h"

namespace game {

class Item : public IInteractable {
  public:
    std::string icon;      // sprite in the HUD slot and on the interact button
    engine::Prefab model;  // the look placed inside an item lying in the world
    std::string itemName;  // also what analytics records for purchases and uses
    std::string itemDesscription;
    std::string itemShortDesscription;
    int price = 0;
    std::string interactSound;  // clip played when it is used

    virtual ItemIdentity Id() const { return id_; }
    // Whether the HUD may offer this item on `interactor` (which may be none).
    virtual bool CanInteractBy(const IItemInteractor* interactor) const {
        return CanInteractByInteractor(interactor);
    }

    std::string InteractIcon() const final { return icon; }
    // The catalogue writes each item's key here at start.
    void Init(ItemIdentity id) { id_ = id; }

  protected:
    // True when the interactor's accept mask holds every bit of this item's kind.
    bool CanInteractByInteractor(const IItemInteractor* interactor) const {
        return interactor && Accepts(interactor->AcceptType(), Id());
    }

  private:
    ItemIdentity id_ = ItemIdentity::Nothing;
};

}  // namespace game
