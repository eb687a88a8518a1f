/*
 * Joins file, place and rule with colons, dropping the middle part when `path` is empty: "a.wav:
 * has no data chunk".
 */
#include "engine/content/ContentError.h"

namespace engine {

ContentError ContentError::At(std::string_view file, std::string_view path, std::string_view rule) {
    std::string message(file);
    message += ": ";
    if (!path.empty()) {
        message += path;
        message += ": ";
    }
    message += rule;
    return ContentError{std::move(message)};
}

}  // namespace engine
