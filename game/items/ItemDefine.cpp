/*
 * Lookups go through one non-owning pointer that Init sets, so the catalogue must stay in place
 * until Unpublish.
 */
#include "game/items/ItemDefine.h"

namespace game {

namespace {
const ItemDefine* published = nullptr;
}

void ItemDefine::Init() {
    published = this;
    for (auto& [id, item] : itemDefines)
        if (item) item->Init(id);
}

const Item* ItemDefine::GetItem(ItemIdentity id) const {
    const std::shared_ptr<Item>* item = itemDefines.TryGet(id);
    return item ? item->get() : nullptr;
}

const ItemDefine& ItemDefine::Instance() {
    static const ItemDefine empty;
    return published ? *published : empty;
}

void ItemDefine::Unpublish(const ItemDefine* define) {
    // A catalogue already replaced by a later Init leaves its successor published.
    if (published == define) published = nullptr;
}

}  // namespace game
