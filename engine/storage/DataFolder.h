#pragma once
// The per-app writable data folder: saves, preferences, logs, caches,
// analytics records. $SCHOOL_DATA_DIR, then $XDG_DATA_HOME/school-horror, then
// ~/.local/share/school-horror; the runner's --data-dir flag overrides all.
#include <filesystem>

namespace engine::DataFolder {

std::filesystem::path Path();
void SetOverride(const std::filesystem::path& folder);  // empty path clears it

}  // namespace engine::DataFolder
