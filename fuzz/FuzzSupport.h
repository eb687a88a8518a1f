#pragma once
// What every fuzz target needs besides its reader: a scratch folder for
// readers that take a path, and a way to stop on a broken property with a
// line that says which.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzzing {

// A folder of this process's own: in memory where the system has a memory
// file system, so the atomic writes' flushes to disk do not slow every run.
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

// Says what broke (and the reader's own words, if any) and aborts, which the
// fuzzer reports with the input that did it.
[[noreturn]] inline void Broken(const char* what, const std::string& detail = {}) {
    if (detail.empty())
        std::fprintf(stderr, "%s\n", what);
    else
        std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

}  // namespace fuzzing
