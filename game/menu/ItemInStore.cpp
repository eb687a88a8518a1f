/*
 * Answers the menu's questions from the catalogue item and keeps the owned count on the label
 * current. Without an item the texts are empty and the numbers are 0. Start fills the icon and the
 * label, and from then on the item change signal runs UpdateLeft until OnDestroy.
 */
#include "game/menu/ItemInStore.h"

#include "game/foundation/PlayerData.h"
#include "game/foundation/SignalHub.h"
#include "game/menu/MainMenu.h"

namespace game {

std::string ItemInStore::itemDesscription() const {
    return item ? item->itemDesscription : "";
}

int ItemInStore::price() const {
    return item ? item->price : 0;
}

std::string ItemInStore::ItemIcon() const {
    return item ? item->icon : "";
}

std::string ItemInStore::ItemName() const {
    return item ? item->itemName : "";
}

int ItemInStore::Left() const {
    if (!item) return 0;
    const auto& owned = PlayerData::Data().itemList;
    const auto found = owned.find(item->Id());
    return found == owned.end() ? 0 : found->second;
}

void ItemInStore::UpdateLeft() {
    if (auto* label = currentLeft.Get()) label->SetText(std::to_string(Left()));
}

void ItemInStore::OnClick() {
    if (MainMenu* menu = mainMenu.Get()) menu->OnSelectItem(this);
}

void ItemInStore::SetSelectState(bool isSelecting) {
    if (auto* border = selectBorder.Get()) border->SetActive(isSelecting);
}

void ItemInStore::Start() {
    // The virtual ItemIcon may read the name back from this same icon, as Expulsion does.
    if (icon.Get() && !ItemIcon().empty()) icon->SetSprite(engine::ui::Sprite(ItemIcon()));
    SignalHub::OnItemChange.AddListener(this, &ItemInStore::UpdateLeft);
    UpdateLeft();
}

void ItemInStore::OnDestroy() {
    SignalHub::OnItemChange.RemoveListener(this, &ItemInStore::UpdateLeft);
}

}  // namespace game
