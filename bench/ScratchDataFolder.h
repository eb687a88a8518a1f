#pragma once
// A data folder of a benchmark's own (saves, caches, logs), removed
// afterwards, with the log kept quiet so it does not time the terminal.
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace bench {

class ScratchDataFolder {
  public:
    ScratchDataFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("school-bench-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(path_);
        engine::DataFolder::SetOverride(path_);
        engine::Log::SetQuiet(true);
    }
    ~ScratchDataFolder() {
        engine::DataFolder::SetOverride({});
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

  private:
    std::filesystem::path path_;
};

}  // namespace bench
