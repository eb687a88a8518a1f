/*
 * Works out the data folder afresh on every call, so a changed override or environment shows at
 * once; the system's temporary folder is the last resort.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>

namespace engine::DataFolder {

static std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path Path() {
    if (!Override().empty()) return Override();
    // A variable that is set but empty counts as unset and the next source is tried.
    if (const char* env = std::getenv("SCHOOL_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "school-horror";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/school-horror";
    return std::filesystem::temp_directory_path() / "school-horror";
}

void SetOverride(const std::filesystem::path& folder) {
    Override() = folder;
}

}  // namespace engine::DataFolder
