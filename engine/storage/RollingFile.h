#pragma once
// An append-only text file that never grows past a size: once a write would
// take it beyond `maxBytes`, the file becomes "<name>.1" (replacing the older
// generation) and a fresh one starts. A game left running for days keeps at
// most two generations of its log and records on the phone's disk. Every
// write is flushed, so a crash loses at most the line being written.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class RollingFile {
  public:
    RollingFile(std::filesystem::path path, std::uintmax_t maxBytes);
    RollingFile(const RollingFile&) = delete;
    RollingFile& operator=(const RollingFile&) = delete;
    ~RollingFile();

    // False, with the reason (the system's own, such as "No space left on
    // device") in `error`, when the file cannot be opened or written; the next
    // call tries a fresh open, as the disk may have room again.
    bool Append(std::string_view text, std::string& error);
    const std::filesystem::path& path() const { return path_; }
    static std::filesystem::path OlderGeneration(const std::filesystem::path& path);

  private:
    bool Open(std::string& error);
    void Close();

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    std::FILE* file_ = nullptr;
    std::uintmax_t size_ = 0;
};

}  // namespace engine
