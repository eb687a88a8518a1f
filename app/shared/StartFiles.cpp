/*
 * Reads a run's start files out of one data folder and lays them out in another. Both directions
 * take their file names from one list, Kinds(), so a file that Read can return is one that Write
 * accepts. Names are relative to the data folder, which lets the same name be joined to whichever
 * folder the caller passes.
 */
#include "app/shared/StartFiles.h"

#include <algorithm>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/DataManager.h"
#include "game/foundation/PlayerData.h"

namespace app::StartFiles {

namespace {
// Each start file's name in the data folder, and the largest its kind can be.
struct Kept {
    std::string name;
    uint64_t maxBytes;
};
std::vector<Kept> Kinds() {
    const std::filesystem::path folder = engine::DataFolder::Path();
    // generic_string() writes forward slashes on every platform, so a recorded name compares equal
    // wherever it is replayed.
    return {{engine::Prefs::DefaultPath().lexically_relative(folder).generic_string(),
             engine::Prefs::kMaxFileBytes},
            {game::DataManager::PathOf(game::PlayerData::FILE_KEY, game::PlayerData::FOLDER_KEY)
                 .lexically_relative(folder)
                 .generic_string(),
             game::DataManager::kMaxFileBytes}};
}
std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Kept& kept : Kinds()) names.push_back(kept.name);
    return names;
}
}  // namespace

// A file too large for its kind is left out: the run itself sets it aside
// unread, so the replay starts from the defaults just as the run did.
std::vector<StartFile> Read(const std::filesystem::path& dataFolder) {
    std::vector<StartFile> files;
    for (const Kept& kept : Kinds()) {
        std::error_code ec;
        // With the error_code overload a missing file or folder gives false instead of throwing.
        if (!std::filesystem::is_regular_file(dataFolder / kept.name, ec)) continue;
        std::string error;
        auto bytes = engine::ReadWholeFile(dataFolder / kept.name, kept.maxBytes, error);
        if (bytes && !bytes->empty()) files.push_back({kept.name, std::string(bytes->begin(), bytes->end())});
    }
    return files;
}

bool Write(const std::filesystem::path& dataFolder, const std::vector<StartFile>& files, std::string& error) {
    const std::vector<std::string> names = Names();
    // All names are checked before the first change below, so a refusal leaves the folder
    // untouched.
    for (const StartFile& file : files)
        if (std::find(names.begin(), names.end(), file.name) == names.end()) {
            error = "the recording holds a file the game does not keep: '" + file.name + "'";
            return false;
        }
    for (const std::string& name : names) {
        const std::filesystem::path path = dataFolder / name;
        // If a name occurs twice in `files`, the first one counts.
        auto start =
            std::find_if(files.begin(), files.end(), [&](const StartFile& f) { return f.name == name; });
        std::error_code ec;
        if (start == files.end()) {
            // A leftover file would otherwise become part of the replay's start; removing one that
            // is already absent is no error.
            std::filesystem::remove(path, ec);
            continue;
        }
        // A name may include a subfolder, which a fresh data folder does not have yet.
        std::filesystem::create_directories(path.parent_path(), ec);
        // Stops at the first failure; files already written or removed stay that way.
        if (!engine::WriteFileAtomically(path, std::string_view(start->bytes), error)) return false;
    }
    return true;
}

}  // namespace app::StartFiles
