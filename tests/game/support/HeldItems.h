#pragma once
// How many of a kind the HUD's slot shows: run and store items together.
#include "game/foundation/ItemIdentity.h"
#include "game/items/Inventory.h"

namespace testing_support {

inline int Held(game::ItemIdentity kind) {
    int held = 0;
    game::Inventory::ForeachItem([&](const game::Item& item, int count) {
        if (item.Id() == kind) held = count;
    });
    return held;
}

}  // namespace testing_support
