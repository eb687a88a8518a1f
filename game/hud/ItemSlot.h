#pragma once
// One item slot of the HUD: a button showing an item's icon and how many are
// held, with a highlight while it is the selected slot. Pressing it selects it.
// The screen builder gives it its icon, highlight and count widgets.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRef.h"
#include "game/items/Item.h"

namespace game {

class ItemSlot : public engine::ui::Button {
  public:
    explicit ItemSlot(std::string name = {});

    engine::ui::WidgetRef<engine::ui::Image> imgIcon;
    engine::ui::WidgetRef<engine::ui::Image> selectedImg;
    engine::ui::WidgetRef<engine::ui::Label> txtCount;

    const Item* GetItem() const { return item_; }
    bool IsEmpty() const { return item_ == nullptr; }

    // Puts `item` in the slot and shows its icon and the count.
    void SetValue(const Item* item, int count);
    // Shows the count; 0 or less empties the slot.
    void SetCount(int count);
    // Selects this slot on the HUD.
    void OnClick();
    void Focus();
    void Unfocus();

  private:
    void ShowIcon(const std::string& sprite);

    const Item* item_ = nullptr;
};

}  // namespace game
