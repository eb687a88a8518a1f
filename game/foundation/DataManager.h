#pragma once
// Keeps objects in binary files under the data folder, in the platform's
// binary object format. A save never leaves a torn file (temporary file,
// flush, rename); a load that meets a file it cannot use moves that file aside
// under a new name before falling back to the default, so the next save does
// not destroy the only copy of the player's data.
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/storage/NrbfGraph.h"

namespace game {

// An object that turns itself into a graph and back.
template <typename T>
concept SaveFileObject = requires(const T& object, const engine::NrbfGraph& graph, T& out,
                                  std::string& error) {
    { object.ToGraph() } -> std::same_as<engine::NrbfGraph>;
    { T::FromGraph(graph, out, error) } -> std::same_as<bool>;
};

class DataManager {
  public:
    DataManager() = delete;

    // A save holds a wallet of a few hundred bytes; a file beyond this is
    // not one, and is set aside unread.
    static constexpr uint64_t kMaxFileBytes = 1u << 20;

    // Writes data to <data folder>/<location><fileName>, creating folders as
    // needed. On failure the old file stays whole and the error is logged;
    // returns whether the file now holds data.
    template <SaveFileObject T>
    static bool Save(std::string_view fileName, std::string_view location, const T& data) {
        return SaveGraph(fileName, location, data.ToGraph());
    }

    // Reads the object back, or returns defaultValue (with a log line) when
    // the file is missing, unreadable or holds something else; such a file is
    // first kept aside.
    template <SaveFileObject T>
    static T Load(std::string_view fileName, std::string_view location, T defaultValue) {
        T loaded = defaultValue;
        bool ok =
            LoadGraph(fileName, location, [&loaded](const engine::NrbfGraph& graph, std::string& error) {
                return T::FromGraph(graph, loaded, error);
            });
        return ok ? loaded : defaultValue;
    }

    static std::filesystem::path PathOf(std::string_view fileName, std::string_view location);

  private:
    using Decoder = std::function<bool(const engine::NrbfGraph&, std::string&)>;
    static bool SaveGraph(std::string_view fileName, std::string_view location,
                          const engine::NrbfGraph& graph);
    static bool LoadGraph(std::string_view fileName, std::string_view location, const Decoder& decode);
};

}  // namespace game
