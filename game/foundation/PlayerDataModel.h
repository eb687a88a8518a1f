#pragma once
// The player's wallet as it lives in the save file: the coin balance and the
// long-term items (bought in the store, not used yet), kind to count.
//
// In the file it is the object graph the phone build's formatter writes for
// this class: the root record Assets.Scripts.Core.DataStorages.PlayerDataModel
// of the game's library with "coin" and "itemList"; itemList is the platform's
// generic dictionary in its serialised form ("Version", "Comparer", "HashSize"
// and, when HashSize is not 0, "KeyValuePairs"), each key an ItemIdentity
// record holding its flag value in "value__".
#include <cstdint>
#include <map>
#include <string>

#include "engine/storage/NrbfGraph.h"
#include "game/foundation/ItemIdentity.h"

namespace game {

struct PlayerDataModel {
    std::int32_t coin = 0;
    // Long-term items; a kind is removed when its count drops to 0.
    std::map<ItemIdentity, std::int32_t> itemList;

    engine::NrbfGraph ToGraph() const;
    // Fills out from a graph read from the save file, or returns false with a
    // message when the graph is not a wallet (another root type, a dictionary
    // of other types, a malformed entry, a kind listed twice).
    static bool FromGraph(const engine::NrbfGraph& graph, PlayerDataModel& out, std::string& error);

    bool operator==(const PlayerDataModel&) const = default;
};

}  // namespace game
