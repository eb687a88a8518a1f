#pragma once
// The save file as the next launch of the game would read it, without any of
// the wallet's own loading and its side effects.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/NrbfGraph.h"
#include "engine/storage/NrbfReader.h"
#include "game/foundation/PlayerDataModel.h"

namespace testing_support {

inline std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The wallet the file holds; nothing for a file that is missing or damaged.
inline std::optional<game::PlayerDataModel> WalletOnDisk(const std::filesystem::path& path) {
    engine::NrbfGraph graph;
    game::PlayerDataModel model;
    std::string error;
    if (!engine::NrbfReader::Read(FileBytes(path), graph, error)) return std::nullopt;
    if (!game::PlayerDataModel::FromGraph(graph, model, error)) return std::nullopt;
    return model;
}

}  // namespace testing_support
