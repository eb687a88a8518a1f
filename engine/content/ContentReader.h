#pragma once
// Reads one JSON content file field by field, with the checks every loader of
// the game needs: required and optional fields, types, nested paths and keys
// nobody asked for.
//
//   ContentResult<ContentReader> opened = ContentReader::OpenFile(path);
//   if (!opened) return opened.error();
//   ContentReader& reader = opened.value();
//   ContentObject root = reader.Root();
//   design.RunSpeed = root.Number("RunSpeed");          // required
//   design.MoveSpeed = root.Number("MoveSpeed", 5.f);   // optional, with its default
//   for (ContentObject item : root.Objects("items")) item.String("name");
//   if (auto error = reader.Finish()) return *error;
//
// The first problem wins. After it every read quietly returns a default, so a
// loader reads the whole file straight through and asks once, at Finish(),
// which also refuses any key no read asked about (a typo such as "linkz").
// Views (ContentObject) point into their reader: keep the reader alive and in
// place while they are used. Nothing here throws.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentObject.h"
#include "engine/content/ContentResult.h"

namespace engine {

class ContentReader {
  public:
    // `fileName` is the name the messages start with ("school.json").
    ContentReader(std::string fileName, nlohmann::json document);
    ContentReader(ContentReader&&) = default;
    ContentReader& operator=(ContentReader&&) = default;

    // Refused with "<name>: cannot be read" or "<name>: line L, column C: ..."
    // when the file is missing or is not JSON. Messages use the file's name only.
    static ContentResult<ContentReader> OpenFile(const std::filesystem::path& path);
    // The school's level is the largest content file, at a few hundred
    // kilobytes; a file beyond this is refused unread.
    static constexpr uint64_t kMaxFileBytes = 16u << 20;
    static ContentResult<ContentReader> FromText(std::string fileName, std::string_view text);

    // The top level of the file, which must be a JSON object.
    ContentObject Root();

    // A rule the caller checked itself, at a path it names ("doors[3].position").
    // Ignored when an earlier problem was already recorded.
    void Fail(std::string_view path, std::string_view rule);
    bool failed() const { return error_.has_value(); }
    const std::string& fileName() const { return fileName_; }

    // Checks for unknown keys in every object read so far, then returns the
    // first problem, or nothing when the file was fine.
    std::optional<ContentError> Finish();

  private:
    friend class ContentObject;
    struct OpenObject {
        std::string path;
        const nlohmann::json* value;
        std::vector<std::string> knownKeys;
    };

    std::size_t Register(std::string path, const nlohmann::json* value);
    // The field `key` of object `index`, or null when it is absent (recorded as
    // a problem when `required`), when the view is dead or after a problem.
    const nlohmann::json* Field(std::size_t index, std::string_view key, bool required);

    std::string fileName_;
    std::unique_ptr<nlohmann::json> document_;  // heap, so views survive a move of the reader
    std::vector<OpenObject> objects_;
    std::optional<ContentError> error_;
};

// The two ways every loader opens its file, written once: `read` (taking a
// ContentReader& and returning a ContentResult) reads the file at `path`, or
// `text` under the name `fileName` (tests and fuzzers).
template <class Read>
auto ReadContentFile(const std::filesystem::path& path, Read&& read)
    -> decltype(read(std::declval<ContentReader&>())) {
    auto opened = ContentReader::OpenFile(path);
    if (!opened) return opened.error();
    return read(opened.value());
}
template <class Read>
auto ReadContentText(std::string fileName, std::string_view text, Read&& read)
    -> decltype(read(std::declval<ContentReader&>())) {
    auto opened = ContentReader::FromText(std::move(fileName), text);
    if (!opened) return opened.error();
    return read(opened.value());
}

}  // namespace engine
