/*
 * Keeps the interact button, its icon and the reticle in step with two reported targets and the
 * selected slot. Every change of target, selection or inventory ends in OnInteractingTargetChange,
 * which recomputes all three from the current state. Interact makes the same choice again when
 * pressed: a target in view comes first, then the selected item used on the interactor in front.
 * Widgets and targets are looked up at each use and skipped when absent.
 */
#include "game/hud/HudInteraction.h"

#include <algorithm>
#include <string>

#include "game/items/Inventory.h"
#include "game/ports/IGlobalSound.h"
#include "game/run/UIDefine.h"
#include "game/services/ServiceManager.h"

namespace game {

void HudInteraction::EmptySlots() {
    for (auto& slot : holdingItems)
        if (ItemSlot* s = slot.Get()) s->SetCount(0);
}

// Each inventory item takes one of three ways: a slot already showing it gets the new count, a new
// item with a positive count takes the first empty slot, and anything else is left out. Slots are
// matched by the item's address, so an item must keep the same object between calls.
void HudInteraction::UpdateItemSlots() {
    Inventory::ForeachItem([this](const Item& item, int count) {
        auto held =
            std::find_if(holdingItems.begin(), holdingItems.end(),
                         [&](const WidgetRef<ItemSlot>& slot) { return slot && slot->GetItem() == &item; });
        if (held != holdingItems.end()) {
            ItemSlot* slot = held->Get();
            slot->SetCount(count);
            if (count > 0) return;
            // Emptied: behind the filled slots, in the list and on screen.
            const WidgetRef<ItemSlot> emptied = *held;
            // The reference is copied before this because erasing invalidates the iterator. With
            // slots A, B, C and A used up, the list becomes B, C, A, and the sibling order follows
            // it.
            holdingItems.erase(held);
            holdingItems.push_back(emptied);
            slot->SetAsLastSibling();
            // An emptied slot must not stay selected, or its description would remain on screen.
            if (FocusingItem() == slot) ChooseItem(nullptr);
            return;
        }
        if (count <= 0) return;
        // More kinds than slots: the extra kinds wait for a slot to empty.
        auto free = std::find_if(holdingItems.begin(), holdingItems.end(),
                                 [](const WidgetRef<ItemSlot>& slot) { return slot && slot->IsEmpty(); });
        if (free != holdingItems.end()) (*free)->SetValue(&item, count);
    });
    // What the target in front takes may hang on what is held (a machine
    // with no room left for its goods takes no coin).
    OnInteractingTargetChange();
}

// Null clears the selection and the description. The old slot loses its focus before the field is
// overwritten, as it could not be found afterwards.
void HudInteraction::ChooseItem(ItemSlot* slot) {
    if (ItemSlot* old = FocusingItem()) old->Unfocus();
    focusingItem_ = slot;
    if (slot) slot->Focus();
    OnInteractingTargetChange();
    if (auto* label = itemDesText.Get()) {
        const Item* item = slot ? slot->GetItem() : nullptr;
        label->SetText(item ? item->itemShortDesscription : std::string());
    }
}

void HudInteraction::OverrideInteractButton(const IInteractable* interactable) {
    // Scans may report the same target over and over; only a change is worth a refresh.
    if (interactingObject.Same(interactable)) return;
    interactingObject.Set(interactable);
    OnInteractingTargetChange();
}

void HudInteraction::DectectInteractor(IItemInteractor* interactor) {
    if (itemInteractor.Same(interactor)) return;
    itemInteractor.Set(interactor);
    OnInteractingTargetChange();
}

void HudInteraction::DropGoneTargets() {
    // Leaves early while both targets are intact, so a quiet call costs no refresh.
    if (!interactingObject.Gone() && !itemInteractor.Gone()) return;
    if (interactingObject.Gone()) interactingObject.Clear();
    if (itemInteractor.Gone()) itemInteractor.Clear();
    OnInteractingTargetChange();
}

void HudInteraction::OnInteractingTargetChange() {
    const IInteractable* target = interactingObject.Get();
    const ItemSlot* slot = FocusingItem();
    const Item* held = slot ? slot->GetItem() : nullptr;
    // The target's icon wins over the held item's; an empty name from either falls back to the
    // default icon.
    std::string icon = target ? target->InteractIcon() : held ? held->InteractIcon() : std::string();
    if (icon.empty()) icon = UIDefine::Instance().DefaultInteractIcon;
    if (auto* image = imgInteractIcon.Get()) image->SetSprite(engine::ui::Sprite(icon));
    // A target in view is enough by itself, while a held item must also accept the interactor in
    // front, which may be null.
    const bool usable = target != nullptr || (held && held->CanInteractBy(itemInteractor.Get()));
    if (auto* button = btnInteract.Get()) button->SetInteractable(usable);
    if (auto* mark = reticle.Get()) mark->SetColor(usable ? kReticleLit : kReticleIdle);
}

bool HudInteraction::ReticleLit() const {
    const engine::ui::Image* mark = reticle.Get();
    return mark && mark->color() == kReticleLit;
}

void HudInteraction::Interact() {
    if (const IInteractable* target = interactingObject.Get()) {
        target->Interact(nullptr);
        return;
    }
    const ItemSlot* slot = FocusingItem();
    const Item* item = slot ? slot->GetItem() : nullptr;
    // The button may be a frame behind what the target takes now.
    if (!item || !item->CanInteractBy(itemInteractor.Get())) return;
    // The use redraws the slots, which may empty this one; the item is the
    // catalogue's and stays.
    if (!Inventory::TryUseItem(item, itemInteractor.Get())) return;
    if (item->interactSound.empty()) return;
    const IGlobalSound* sound = IGlobalSound::Instance();
    engine::AudioSource* source = sound ? sound->Source() : nullptr;
    if (auto clip = clips ? clips->Get(item->interactSound) : nullptr; clip && source)
        source->PlayOneShot(clip);
    ServiceManager::TryLog("use_item", "item", item->itemName);
}

}  // namespace game
