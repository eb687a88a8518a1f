#pragma once
// The data folder's files a run starts from: the settings and the save. A
// recording keeps them, and a replay lays them out again in a folder of its
// own, so it starts where the recorded run started (the same wallet, camera
// speed, unlocked mode) and never touches the player's own save.
#include <filesystem>
#include <string>
#include <vector>

#include "app/shared/InputTape.h"

namespace app::StartFiles {

// The files as they are in `dataFolder`; one that is missing or empty is left out.
std::vector<StartFile> Read(const std::filesystem::path& dataFolder);
// Makes `dataFolder` hold exactly `files` among the start files (one the
// recording lacks is removed). Refuses, writing nothing, a name that is not
// one of the start files, so a recording can write nowhere else.
bool Write(const std::filesystem::path& dataFolder, const std::vector<StartFile>& files, std::string& error);

}  // namespace app::StartFiles
