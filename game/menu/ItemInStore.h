#pragma once
// One article of the store: an item of the catalogue with its icon, a border
// while it is the selected article, and how many the wallet holds. Pressing
// it selects it in the menu. An article may be shown without being for sale.
//
// The expulsion is an article too (see Expulsion): the properties below are
// what the menu asks every article.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRef.h"
#include "game/items/Item.h"

namespace game {

class MainMenu;

class ItemInStore : public engine::Component {
  public:
    engine::Ref<MainMenu> mainMenu;
    const Item* item = nullptr;  // none for the expulsion
    engine::ui::WidgetRef<engine::ui::Image> icon;
    engine::ui::WidgetRef<engine::ui::Image> selectBorder;
    engine::ui::WidgetRef<engine::ui::Label> currentLeft;
    bool IsCannotBuy = false;

    virtual std::string itemDesscription() const;
    virtual int price() const;
    virtual std::string ItemIcon() const;
    virtual std::string ItemName() const;
    virtual bool HaveAnyLeft() const { return Left() > 0; }
    // How many of the item's kind the wallet holds.
    virtual int Left() const;
    // Writes the number owned.
    virtual void UpdateLeft();

    void OnClick();
    void SetSelectState(bool isSelecting);

    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
