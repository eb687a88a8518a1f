/*
 * Holds one wallet in memory and keeps its file up to date. The methods that change it reach it
 * through Data, which loads it on first use. They then update it, raise a signal and save, in that
 * order, so listeners already see the new amounts.
 */
#include "game/foundation/PlayerData.h"

#include <algorithm>
#include <limits>
#include <string>

#include "game/foundation/DataManager.h"
#include "game/foundation/SignalHub.h"

namespace game {

std::optional<PlayerDataModel> PlayerData::_data;

namespace {

// Balances and counts stop at the ends of their 32-bit range instead of
// wrapping round to the other sign.
std::int32_t Clamped(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Sets the balance and returns the change actually made.
std::int32_t ChangeCoins(std::int32_t& coin, std::int64_t change) {
    std::int32_t before = coin;
    // The sum is 64-bit, so it cannot wrap before the clamp: 2147483600 plus 100 stops at
    // 2147483647, and the change returned is 47.
    coin = Clamped(before + change);
    return Clamped(std::int64_t{coin} - before);
}

}  // namespace

PlayerDataModel& PlayerData::Data() {
    if (!_data) Load();
    return *_data;
}

void PlayerData::SetData(PlayerDataModel data) {
    _data = std::move(data);
}

void PlayerData::Load() {
    // A failed load still yields a wallet, with no coins or items, so Data can dereference _data
    // afterwards.
    _data = DataManager::Load(FILE_KEY, FOLDER_KEY, PlayerDataModel{});
}

void PlayerData::Save() {
    DataManager::Save(FILE_KEY, FOLDER_KEY, Data());
}

bool PlayerData::SpendCoin(std::int32_t amount) {
    PlayerDataModel& data = Data();
    if (data.coin < amount) return false;
    SignalHub::OnCoinChanged.Invoke(ChangeCoins(data.coin, -std::int64_t{amount}));
    Save();
    return true;
}

void PlayerData::AddCoin(std::int32_t amount) {
    SignalHub::OnCoinChanged.Invoke(ChangeCoins(Data().coin, amount));
    Save();
}

void PlayerData::GainItem(ItemIdentity id, std::int32_t amount) {
    // A kind not yet held is inserted with a count of 0 first.
    std::int32_t& count = Data().itemList[id];
    count = Clamped(std::int64_t{count} + amount);
    SignalHub::OnItemChange.Invoke();
    Save();
}

}  // namespace game
