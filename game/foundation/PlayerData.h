#pragma once
// The player's wallet for the whole process: read from the save file on first
// use, written back at once after every change. Each change raises its signal
// before the save, so the coin displays and the store follow the wallet in
// memory even when the disk refuses the write (the next good save catches up).
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/foundation/PlayerDataModel.h"

namespace game {

class PlayerData {
  public:
    PlayerData() = delete;

    static constexpr std::string_view FOLDER_KEY = "Save/";
    static constexpr std::string_view FILE_KEY = "PlayerData";

    // The wallet, loaded first if nothing is loaded yet.
    static PlayerDataModel& Data();
    // Replaces the wallet in memory; nothing is written until the next save.
    static void SetData(PlayerDataModel data);

    static void Load();
    static void Save();

    // False, with nothing changed, raised or saved, when the wallet holds fewer
    // than amount coins.
    static bool SpendCoin(std::int32_t amount);
    static void AddCoin(std::int32_t amount);
    // Adds amount of the kind to the long-term items.
    static void GainItem(ItemIdentity id, std::int32_t amount);

  private:
    static std::optional<PlayerDataModel> _data;
};

}  // namespace game
