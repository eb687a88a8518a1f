/*
 * Keeps the slot's stored item in step with its icon, count and highlight widgets. Widget
 * references are checked before use, so a slot with some of them unset still works. A press passes
 * this slot to the HUD.
 */
#include "game/hud/ItemSlot.h"

#include "game/hud/UIManager.h"

namespace game {

ItemSlot::ItemSlot(std::string name) : Button(std::move(name)) {
    onClick.AddListener([this] { OnClick(); });
}

void ItemSlot::SetValue(const Item* item, int count) {
    item_ = item;
    ShowIcon(item ? item->InteractIcon() : std::string());
    if (auto* label = txtCount.Get()) label->SetText(std::to_string(count));
}

void ItemSlot::SetCount(int count) {
    // A positive count changes the text alone. SetCount(0) clears text, icon and item, after which
    // IsEmpty() is true.
    if (count > 0) {
        if (auto* label = txtCount.Get()) label->SetText(std::to_string(count));
        return;
    }
    if (auto* label = txtCount.Get()) label->SetText({});
    ShowIcon({});
    item_ = nullptr;
}

void ItemSlot::OnClick() {
    if (UIManager* hud = UIManager::Instance()) hud->ChooseItem(this);
}

void ItemSlot::Focus() {
    if (auto* image = selectedImg.Get()) image->SetActive(true);
}

void ItemSlot::Unfocus() {
    if (auto* image = selectedImg.Get()) image->SetActive(false);
}

// An image without a sprite draws a plain rectangle, so an empty slot hides it.
void ItemSlot::ShowIcon(const std::string& sprite) {
    engine::ui::Image* icon = imgIcon.Get();
    if (!icon) return;
    icon->SetSprite(engine::ui::Sprite(sprite));
    icon->SetActive(!sprite.empty());
}

}  // namespace game
