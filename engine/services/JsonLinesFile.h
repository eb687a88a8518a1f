#pragma once
// An append-only log of JSON records, one per line, each stamped with the UTC
// time it was written. Lines are flushed as they are written, so a crash loses
// at most the line being written; a reader skips a torn last line.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class JsonLinesFile {
  public:
    explicit JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}

    // Writes {"time": ..., <record's fields in their order>}. False with the
    // reason in `error` when the file cannot be opened or written.
    bool Append(const nlohmann::ordered_json& record, std::string& error);
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::ofstream out_;
};

}  // namespace engine
