#pragma once
// The HUD's interact button with its icon, the item slots (filled slots
// first) and the selected item's description. The button acts on what the
// player looks at within reach, else uses the selected item on what is in
// front. The player's scans report both targets; the run's inventory fills
// the slots. A reticle at the view's centre lights up exactly while the button
// can be pressed, so the player sees what to aim at. The widgets are set by
// HudScreenBuilder.
#include <memory>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRef.h"
#include "game/foundation/Peer.h"
#include "game/hud/ItemSlot.h"
#include "game/items/IInteractable.h"
#include "game/items/IItemInteractor.h"

namespace game {

class HudInteraction {
  public:
    template <class T>
    using WidgetRef = engine::ui::WidgetRef<T>;

    WidgetRef<engine::ui::Button> btnInteract;
    WidgetRef<engine::ui::Image> imgInteractIcon;
    std::vector<WidgetRef<ItemSlot>> holdingItems;  // filled slots first
    WidgetRef<engine::ui::Label> itemDesText;
    WidgetRef<engine::ui::Image> reticle;

    static constexpr engine::Color kReticleIdle{1, 1, 1, 0.45f};
    static constexpr engine::Color kReticleLit{1, 0.85f, 0.2f, 1};
    // Where item sounds are looked up by name.
    std::shared_ptr<const engine::AudioClipLibrary> clips;

    // Every slot shows nothing until the inventory fills it.
    void EmptySlots();
    // Shows the inventory's items: counts, emptied slots behind the filled ones.
    void UpdateItemSlots();

    ItemSlot* FocusingItem() const { return focusingItem_.Get(); }
    void ChooseItem(ItemSlot* slot);

    // Each refreshes the button only when its target changed.
    void OverrideInteractButton(const IInteractable* interactable);
    void DectectInteractor(IItemInteractor* interactor);
    // Drops a target that died since the last scan.
    void DropGoneTargets();
    // The button's icon and whether it can be pressed, for the targets and
    // the selected item as they are now.
    void OnInteractingTargetChange();
    void Interact();
    // Whether the reticle shows that the button would act now.
    bool ReticleLit() const;

  private:
    WidgetRef<ItemSlot> focusingItem_;
    Peer<const IInteractable> interactingObject;
    Peer<IItemInteractor> itemInteractor;
};

}  // namespace game
