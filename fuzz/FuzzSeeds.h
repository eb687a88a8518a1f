#pragma once
// A fuzz target of a file the game writes seeds itself with what the game
// writes: run with FUZZ_WRITE_SEEDS=<folder>, it writes its seeds there and
// exits before fuzzing (tools/fuzz.sh does this into the run's scratch
// corpus), so the seeds always match today's writer.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>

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

}  // namespace fuzzing
