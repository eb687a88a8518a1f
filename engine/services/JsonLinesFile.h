#pragma once
// An append-only log of JSON records, one per line, each stamped with the UTC
// time it was written. Lines are flushed as they are written, so a crash loses
// at most the line being written; a reader skips a torn last line. Past
// `maxBytes` the file rolls over, keeping one older generation ("<name>.1").
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/RollingFile.h"

namespace engine {

class JsonLinesFile {
  public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 4u << 20;

    explicit JsonLinesFile(std::filesystem::path path, std::uintmax_t maxBytes = kDefaultMaxBytes)
        : file_(std::move(path), maxBytes) {}

    // Writes {"time": ..., <record's fields in their order>}. False with the
    // reason in `error` when the file cannot be opened or written.
    bool Append(const nlohmann::ordered_json& record, std::string& error);
    const std::filesystem::path& path() const { return file_.path(); }

  private:
    RollingFile file_;
};

}  // namespace engine
