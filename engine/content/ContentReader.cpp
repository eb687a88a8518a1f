/*
 * Owns a parsed JSON document and records which keys of it were asked about. OpenFile loads the
 * bytes and FromText parses them; Root then registers the top object, and views reach their fields
 * through Field. The first Fail blocks all later reads, and Finish, called last, compares each
 * registered object's real keys with those asked for.
 */
#include "engine/content/ContentReader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/content/JsonDocument.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

ContentReader::ContentReader(std::string fileName, nlohmann::json document)
    : fileName_(std::move(fileName)), document_(std::make_unique<nlohmann::json>(std::move(document))) {}

ContentResult<ContentReader> ContentReader::OpenFile(const std::filesystem::path& path) {
    std::string name = path.filename().string();
    std::error_code ec;
    // On failure file_size returns the largest possible value, which would look like a huge file;
    // `!ec`, tested after the call, leaves that case to the read below.
    if (std::filesystem::file_size(path, ec) > kMaxFileBytes && !ec)
        return ContentError::At(
            name, "",
            "is larger than the " + std::to_string(kMaxFileBytes >> 20) + " MB a content file can be");
    std::string error;
    const auto bytes = ReadWholeFile(path, kMaxFileBytes, error);
    if (!bytes) return ContentError::At(name, "", "cannot be read");
    return FromText(std::move(name),
                    std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

ContentResult<ContentReader> ContentReader::FromText(std::string fileName, std::string_view text) {
    auto document = ParseJsonDocument(fileName, text);
    if (!document) return document.error();
    return ContentReader(std::move(fileName), std::move(document).value());
}

ContentObject ContentReader::Root() {
    if (!document_->is_object()) {
        Fail("", "the file must hold a JSON object");
        return {};
    }
    return ContentObject(this, Register("", document_.get()));
}

void ContentReader::Fail(std::string_view path, std::string_view rule) {
    if (!error_) error_ = ContentError::At(fileName_, path, rule);
}

std::optional<ContentError> ContentReader::Finish() {
    for (const OpenObject& object : objects_) {
        // A problem found while reading wins over unknown keys, as the reads that it cut short
        // never marked theirs. This also ends the outer loop after the first unknown key.
        if (error_) break;
        for (const auto& [key, value] : object.value->items()) {
            if (std::find(object.knownKeys.begin(), object.knownKeys.end(), key) == object.knownKeys.end()) {
                Fail(object.path.empty() ? key : object.path + "." + key, "unknown field");
                break;
            }
        }
    }
    return error_;
}

std::size_t ContentReader::Register(std::string path, const nlohmann::json* value) {
    objects_.push_back(OpenObject{std::move(path), value, {}});
    // An index, not a pointer, because the table moves its entries when it grows.
    return objects_.size() - 1;
}

const nlohmann::json* ContentReader::Field(std::size_t index, std::string_view key, bool required) {
    if (error_) return nullptr;
    OpenObject& object = objects_[index];
    // Noted before the lookup, once per key, so asking counts whether or not the field is there.
    if (std::find(object.knownKeys.begin(), object.knownKeys.end(), key) == object.knownKeys.end()) {
        object.knownKeys.emplace_back(key);
    }
    auto found = object.value->find(key);
    if (found == object.value->end()) {
        if (required)
            Fail(object.path.empty() ? std::string(key) : object.path + "." + std::string(key),
                 "required field is missing");
        return nullptr;
    }
    return &*found;
}

}  // namespace engine
