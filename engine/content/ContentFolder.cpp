/*
 * Works out the content folder anew on each call to Path: the override if set, else the first
 * place beside the executable that holds tuning.json, else SH_CONTENT_DIR.
 */
#include "engine/content/ContentFolder.h"

#include <mutex>

namespace engine::ContentFolder {

namespace {
// Guards `overridden`, which SetOverride may change while another thread calls Path.
std::mutex mutex;
std::filesystem::path overridden;

bool HoldsContent(const std::filesystem::path& folder) {
    // With an error code, an unreadable folder counts as not holding content instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / "tuning.json", ec);
}
}  // namespace

std::filesystem::path FindBeside(const std::filesystem::path& executable,
                                 const std::filesystem::path& fallback) {
    const std::filesystem::path bin = executable.parent_path();
    // Normalizing folds the "..": /opt/bin/../share becomes /opt/share.
    for (const std::filesystem::path& candidate :
         {bin / "content", bin / ".." / "share" / "school-horror" / "content"})
        if (HoldsContent(candidate)) return candidate.lexically_normal();
    return fallback;
}

std::filesystem::path Path() {
    {
        std::lock_guard lock(mutex);
        if (!overridden.empty()) return overridden;
    }
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return FindBeside(ec ? std::filesystem::path() : self, SH_CONTENT_DIR);
}

void SetOverride(const std::filesystem::path& folder) {
    std::lock_guard lock(mutex);
    overridden = folder;
}

}  // namespace engine::ContentFolder
