#pragma once
// Kinds of item as bit flags: one kind is one bit, and an accept mask is any
// combination (Anything has every bit). The values are stored in the save file.
#include <array>
#include <cstdint>
#include <string_view>

namespace game {

enum class ItemIdentity : int32_t {
    Nothing = 0,
    Coin = 1,
    Scissors = 2,
    Soda = 4,
    CassetteTape = 8,
    AlarmClock = 16,
    Food = 32,
    Key = 64,
    Spray = 128,
    Anything = -1,
};

constexpr ItemIdentity operator|(ItemIdentity a, ItemIdentity b) {
    return static_cast<ItemIdentity>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr ItemIdentity operator&(ItemIdentity a, ItemIdentity b) {
    return static_cast<ItemIdentity>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

// Whether every bit of `kind` is set in `mask`.
constexpr bool Accepts(ItemIdentity mask, ItemIdentity kind) {
    return (mask & kind) == kind;
}

// The eight kinds the player can carry, by the names content files use.
struct ItemKindName {
    ItemIdentity id;
    std::string_view name;
};
inline constexpr std::array<ItemKindName, 8> kItemKindNames = {{
    {ItemIdentity::Coin, "Coin"},
    {ItemIdentity::Scissors, "Scissors"},
    {ItemIdentity::Soda, "Soda"},
    {ItemIdentity::CassetteTape, "CassetteTape"},
    {ItemIdentity::AlarmClock, "AlarmClock"},
    {ItemIdentity::Food, "Food"},
    {ItemIdentity::Key, "Key"},
    {ItemIdentity::Spray, "Spray"},
}};

// The kind a content file names, or Nothing.
constexpr ItemIdentity ItemKindNamed(std::string_view name) {
    for (const ItemKindName& kind : kItemKindNames)
        if (kind.name == name) return kind.id;
    return ItemIdentity::Nothing;
}

}  // namespace game
