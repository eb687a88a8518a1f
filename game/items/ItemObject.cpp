/*
 * Builds a pickup in two steps: the template makes the object and its container, then Init adds
 * the item's look.
 */
#include "game/items/ItemObject.h"

namespace game {

// Each call adds another look and removes none, so call it once per object.
void ItemObject::Init(const game::Item& item) {
    item_ = &item;
    engine::GameObject* shownIn = container.Get();
    engine::Instantiate(item.model, &(shownIn ? *shownIn : gameObject()).transform());
}

engine::Prefab ItemObject::Template() {
    return engine::Prefab{"ItemObject", [](engine::GameObject& object) {
                              auto* itemObject = object.AddComponent<ItemObject>();
                              itemObject->container =
                                  engine::CreateGameObject("Container", &object.transform());
                          }};
}

}  // namespace game
