// Feeds arbitrary bytes to the preference store as its file. Whatever it
// makes of them, the file it writes must load again without being declared
// damaged, and writing what that load read must give the same file: a
// setting never decays from one start of the game to the next.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The store syncs every write to disk; in memory that costs nothing.
    engine::DataFolder::SetOverride(fuzzing::ScratchFolder());
    engine::Log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A damaged input is kept aside under a new name each time: start clean.
    const std::filesystem::path& folder = fuzzing::ScratchFolder();
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != "log.txt") std::filesystem::remove(entry.path());
    const auto file = folder / "prefs.json";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    if (!engine::Prefs(file).Flush()) fuzzing::Broken("the store could not write its file");
    const std::string written = ReadText(file);
    engine::Log::Capture log;
    engine::Prefs reloaded(file);
    if (log.Contains(engine::LogLevel::Error, "damaged") ||
        log.Contains(engine::LogLevel::Warning, "read as absent"))
        fuzzing::Broken("the store refused a file it wrote itself");
    if (!reloaded.Flush()) fuzzing::Broken("the store could not write its file again");
    if (ReadText(file) != written) fuzzing::Broken("a setting changed between two starts");
    return 0;
}
