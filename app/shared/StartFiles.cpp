/*
 * Copies the settings and the save out of a data folder into a recording's header, and lays them
 * out again for a replay. Names is the one list both directions use, so Write accepts just the
 * names that Read can produce.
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
// Paths are made relative to the usual data folder, so the same names can be applied to whichever
// folder the caller passes.
std::vector<std::string> Names() {
    const std::filesystem::path folder = engine::DataFolder::Path();
    return {engine::Prefs::DefaultPath().lexically_relative(folder).generic_string(),
            game::DataManager::PathOf(game::PlayerData::FILE_KEY, game::PlayerData::FOLDER_KEY)
                .lexically_relative(folder)
                .generic_string()};
}
}  // namespace

std::vector<StartFile> Read(const std::filesystem::path& dataFolder) {
    std::vector<StartFile> files;
    for (const std::string& name : Names()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(dataFolder / name, ec)) continue;
        std::string error;
        auto bytes = engine::ReadWholeFile(dataFolder / name, error);
        // An empty file would give a header line without hex digits, which LoadReplay refuses.
        if (bytes && !bytes->empty()) files.push_back({name, std::string(bytes->begin(), bytes->end())});
    }
    return files;
}

bool Write(const std::filesystem::path& dataFolder, const std::vector<StartFile>& files, std::string& error) {
    const std::vector<std::string> names = Names();
    // Checks all names before the first write, so a refusal leaves the folder untouched.
    for (const StartFile& file : files)
        if (std::find(names.begin(), names.end(), file.name) == names.end()) {
            error = "the recording holds a file the game does not keep: '" + file.name + "'";
            return false;
        }
    // Goes through the known names, not `files`, so that a leftover the recording lacks is found
    // and removed.
    for (const std::string& name : names) {
        const std::filesystem::path path = dataFolder / name;
        auto start =
            std::find_if(files.begin(), files.end(), [&](const StartFile& f) { return f.name == name; });
        std::error_code ec;
        if (start == files.end()) {
            std::filesystem::remove(path, ec);
            continue;
        }
        std::filesystem::create_directories(path.parent_path(), ec);
        if (!engine::WriteFileAtomically(path, std::string_view(start->bytes), error)) return false;
    }
    return true;
}

}  // namespace app::StartFiles
