#pragma once
// Where the game's read-only files (content/) are. The app's --content-dir
// wins; otherwise an installed game finds them beside its executable
// (<bin>/content, or <bin>/../share/school-horror/content as `cmake --install`
// lays them out); a build run from its own tree falls back to the source
// tree's content/. Every content file is looked up through here, so one flag
// moves them all.
#include <filesystem>

namespace engine::ContentFolder {

std::filesystem::path Path();
void SetOverride(const std::filesystem::path& folder);  // empty path clears it
// The installed places for an executable at `executable`, in the order they are tried.
std::filesystem::path FindBeside(const std::filesystem::path& executable,
                                 const std::filesystem::path& fallback);

}  // namespace engine::ContentFolder
