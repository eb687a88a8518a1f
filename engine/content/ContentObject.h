#pragma once
// One JSON object of a content file, seen through its ContentReader. Every
// getter names a key; the one-argument form requires the field, the form with
// a fallback makes it optional. A wrong type is a problem either way. After the
// reader's first problem, getters return their fallback (or a zero value).
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class ContentReader;

class ContentObject {
  public:
    // A dead view: reads nothing and reports nothing.
    ContentObject() = default;

    // Whether the key is present. Counts as asking about it.
    bool Has(std::string_view key);

    float Number(std::string_view key);
    float Number(std::string_view key, float fallback);
    // A whole number (3 or 3.0, not 2.5) within the range of int.
    int Int(std::string_view key);
    int Int(std::string_view key, int fallback);
    bool Bool(std::string_view key);
    bool Bool(std::string_view key, bool fallback);
    std::string String(std::string_view key);
    std::string String(std::string_view key, std::string_view fallback);
    // Written [x, y, z].
    Vector3 Vec3(std::string_view key);
    Vector3 Vec3(std::string_view key, Vector3 fallback);
    // Written "#RRGGBB" (or "#RRGGBBAA").
    Color Colour(std::string_view key);
    Color Colour(std::string_view key, Color fallback);
    // A string that must be one of `names`; returns its index (0 after a problem).
    int OneOf(std::string_view key, std::span<const std::string_view> names);

    ContentObject Object(std::string_view key);
    // Arrays; required (use Has first for an optional one).
    std::vector<ContentObject> Objects(std::string_view key);
    std::vector<std::string> Strings(std::string_view key);
    std::vector<float> Numbers(std::string_view key);

    // A rule the caller checked itself, about the field `key` of this object
    // (or about the object itself with an empty key).
    void Fail(std::string_view key, std::string_view rule);
    // "patrol.nodes[12]"; empty for the root and for a dead view.
    std::string PathOf(std::string_view key) const;
    bool alive() const { return reader_ != nullptr; }

  private:
    friend class ContentReader;
    ContentObject(ContentReader* reader, std::size_t index) : reader_(reader), index_(index) {}
    // The shapes every getter shares; defined and used only in the .cpp.
    template <class T, class Convert>
    T Read(std::string_view key, bool required, T fallback, Convert convert, std::string_view rule);
    template <class T, class Convert>
    std::vector<T> ReadList(std::string_view key, Convert convert, std::string_view rule);
    // The required array at `key`; none when it is absent or no array (either reported).
    const nlohmann::json* Array(std::string_view key);

    ContentReader* reader_ = nullptr;
    std::size_t index_ = 0;
};

}  // namespace engine
