/*
 * Saves and loads object graphs as files under the data folder, behind the typed Save and Load
 * templates. Saving encodes the graph in memory and then replaces the file atomically; loading
 * reads the bytes, parses them into a graph and passes it to the caller's decoder. Both report
 * failure by returning false after logging, and Load then falls back to its default.
 */
#include "game/foundation/DataManager.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"

namespace game {

namespace {

// Moves a file we cannot use out of the way and says where it went.
void KeepUnusableFile(const std::filesystem::path& path, const std::string& why) {
    std::filesystem::path aside = engine::KeepAside(path);
    if (aside.empty()) {
        engine::Log::Error("Cannot use " + path.string() + " (" + why +
                           ") and could not move it aside; starting from the defaults");
        return;
    }
    engine::Log::Error("Cannot use " + path.string() + " (" + why + "); kept it as " + aside.string() +
                       " and starting from the defaults");
}

}  // namespace

// Both parts should be relative: joining an absolute path drops everything before it.
std::filesystem::path DataManager::PathOf(std::string_view fileName, std::string_view location) {
    return engine::DataFolder::Path() / std::filesystem::path(location) / std::filesystem::path(fileName);
}

bool DataManager::SaveGraph(std::string_view fileName, std::string_view location,
                            const engine::NrbfGraph& graph) {
    std::filesystem::path path = PathOf(fileName, location);
    std::vector<std::uint8_t> bytes;
    std::string error;
    // Encoding finishes before the disk is touched, so a graph that cannot be written leaves the
    // old file alone.
    if (!engine::NrbfWriter::Write(graph, bytes, error)) {
        engine::Log::Error("Cannot encode " + path.string() + ": " + error);
        return false;
    }
    if (!engine::WriteFileAtomically(path, bytes, error)) {
        engine::Log::Error("Cannot save " + path.string() + ", the previous file is kept: " + error);
        return false;
    }
    return true;
}

bool DataManager::LoadGraph(std::string_view fileName, std::string_view location, const Decoder& decode) {
    std::filesystem::path path = PathOf(fileName, location);
    std::error_code ec;
    // exists also answers false when it cannot tell, but then sets ec. That case goes on to the
    // read, so only a file known to be absent counts as a first start.
    if (!std::filesystem::exists(path, ec) && !ec) {
        // A first start has no save yet: that is news, not a fault.
        engine::Log::Info("No file at " + path.string() + " yet; starting from the defaults");
        return false;
    }
    std::string error;
    auto bytes = engine::ReadWholeFile(path, kMaxFileBytes, error);
    if (!bytes) {
        KeepUnusableFile(path, error);
        return false;
    }
    engine::NrbfGraph graph;
    // The decoder runs only on a graph that parsed. It may leave its target half filled on
    // failure, which is why Load returns the untouched default then.
    if (!engine::NrbfReader::Read(*bytes, graph, error) || !decode(graph, error)) {
        KeepUnusableFile(path, error);
        return false;
    }
    return true;
}

}  // namespace game
