#pragma once
// A fuzz target of a file the game writes seeds itself with what the game
// writes: run with FUZZ_WRITE_SEEDS=<folder>, it writes its seeds there and
// exits before fuzzing (tools/fuzz.sh does this into the run's scratch
// corpus), so the seeds always match today's writer.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

namespace fuzzing {

// Calls `write(folder)` and exits when FUZZ_WRITE_SEEDS names a folder.
template <class Write>
void WriteSeedsIfAsked(Write&& write) {
    const char* folder = std::getenv("FUZZ_WRITE_SEEDS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    write(std::filesystem::path(folder));
    std::exit(0);
}

inline void WriteSeed(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A folder of this process's own, for readers that take a path: in memory
// where the system has a memory file system, so the atomic writes' flushes
// to disk do not slow every run.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        auto path = base / ("school-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

}  // namespace fuzzing
