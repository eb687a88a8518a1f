/*
 * Turns the fields of one JSON object into typed values. A scalar getter passes its converter and
 * rule text to Read, which asks the reader for the field, converts it and reports a wrong type at
 * the field's path; lists go through Array and then element by element. A view holds only a reader
 * pointer and an index into the reader's table of opened objects, and nested objects add their own
 * entries there. Errors are kept by the reader, so getters return plain values and the caller
 * learns of a problem from the reader.
 */
#include "engine/content/ContentObject.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/content/ContentReader.h"

namespace engine {

namespace {

using Json = nlohmann::json;

std::optional<float> AsNumber(const Json& v) {
    if (!v.is_number()) return std::nullopt;
    double d = v.get<double>();
    // The range is tested before the cast, since narrowing a double that float cannot hold, such
    // as 1e39, is undefined.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<int> AsInt(const Json& v) {
    if (!v.is_number()) return std::nullopt;
    double d = v.get<double>();
    if (v.is_number_integer()) {
        // Exact for the whole int range, which is all we accept anyway.
        if (v.is_number_unsigned() &&
            v.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max())) {
            // Without this, 18446744073709551615 would turn into -1 in the signed read below and
            // pass as a valid int.
            return std::nullopt;
        }
        d = static_cast<double>(v.get<std::int64_t>());
    }
    // 3.0 equals its floor and passes, 2.5 does not. The range must be settled before the cast,
    // which is undefined for a double outside int.
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(d);
}

std::optional<bool> AsBool(const Json& v) {
    if (!v.is_boolean()) return std::nullopt;
    return v.get<bool>();
}

std::optional<std::string> AsString(const Json& v) {
    if (!v.is_string()) return std::nullopt;
    return v.get<std::string>();
}

std::optional<Vector3> AsVec3(const Json& v) {
    // The size is checked before indexing, because reading past the end of a const JSON array is
    // undefined. A bad component is reported at the field itself, not at its index.
    if (!v.is_array() || v.size() != 3) return std::nullopt;
    auto x = AsNumber(v[0]), y = AsNumber(v[1]), z = AsNumber(v[2]);
    if (!x || !y || !z) return std::nullopt;
    return Vector3(*x, *y, *z);
}

std::optional<Color> AsColour(const Json& v) {
    if (!v.is_string()) return std::nullopt;
    return Color::FromHex(v.get_ref<const std::string&>());
}

constexpr std::string_view kExpectNumber = "expected a number";
constexpr std::string_view kExpectInt = "expected a whole number";
constexpr std::string_view kExpectBool = "expected true or false";
constexpr std::string_view kExpectString = "expected a string";
constexpr std::string_view kExpectVec3 = "expected [x, y, z]";
constexpr std::string_view kExpectColour = "expected a colour \"#RRGGBB\"";
constexpr std::string_view kExpectObject = "expected an object";
constexpr std::string_view kExpectArray = "expected an array";

}  // namespace

// One shape for every scalar getter: find the field, convert it, report a
// wrong type at the field's path.
template <class T, class Convert>
T ContentObject::Read(std::string_view key, bool required, T fallback, Convert convert,
                      std::string_view rule) {
    if (!reader_) return fallback;
    const Json* v = reader_->Field(index_, key, required);
    if (!v) return fallback;
    auto converted = convert(*v);
    // A field that is present but null arrives here and fails to convert, so an optional field
    // must be left out, not set to null, to get its fallback.
    if (!converted) {
        Fail(key, rule);
        return fallback;
    }
    return *converted;
}

bool ContentObject::Has(std::string_view key) {
    // Also false once the reader has recorded a problem, so a false result does not prove that the
    // key is absent.
    return reader_ && reader_->Field(index_, key, false) != nullptr;
}

float ContentObject::Number(std::string_view key) {
    return Read(key, true, 0.f, AsNumber, kExpectNumber);
}
float ContentObject::Number(std::string_view key, float fallback) {
    return Read(key, false, fallback, AsNumber, kExpectNumber);
}
int ContentObject::Int(std::string_view key) {
    return Read(key, true, 0, AsInt, kExpectInt);
}
int ContentObject::Int(std::string_view key, int fallback) {
    return Read(key, false, fallback, AsInt, kExpectInt);
}
bool ContentObject::Bool(std::string_view key) {
    return Read(key, true, false, AsBool, kExpectBool);
}
bool ContentObject::Bool(std::string_view key, bool fallback) {
    return Read(key, false, fallback, AsBool, kExpectBool);
}
std::string ContentObject::String(std::string_view key) {
    return Read(key, true, std::string(), AsString, kExpectString);
}
std::string ContentObject::String(std::string_view key, std::string_view fallback) {
    // Read takes its result type from the fallback, so the view is made into a string first;
    // otherwise T would be a string_view.
    return Read(key, false, std::string(fallback), AsString, kExpectString);
}
Vector3 ContentObject::Vec3(std::string_view key) {
    return Read(key, true, Vector3(), AsVec3, kExpectVec3);
}
Vector3 ContentObject::Vec3(std::string_view key, Vector3 fallback) {
    return Read(key, false, fallback, AsVec3, kExpectVec3);
}
Color ContentObject::Colour(std::string_view key) {
    return Read(key, true, Color(), AsColour, kExpectColour);
}
Color ContentObject::Colour(std::string_view key, Color fallback) {
    return Read(key, false, fallback, AsColour, kExpectColour);
}

// Does its own lookup because the rule text is built from `names`. With {"walk", "run"}, "run"
// gives 1, while "fly" or a number reports "expected one of walk, run". The order of `names` is
// the meaning of the result, and 0 is both the first name and the value after a problem, so only
// the reader can tell these apart.
int ContentObject::OneOf(std::string_view key, std::span<const std::string_view> names) {
    if (!reader_) return 0;
    const Json* v = reader_->Field(index_, key, true);
    if (!v) return 0;
    if (v->is_string()) {
        const std::string& text = v->get_ref<const std::string&>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text) return static_cast<int>(i);
        }
    }
    std::string rule = "expected one of";
    for (std::size_t i = 0; i < names.size(); ++i) {
        rule += i == 0 ? " " : ", ";
        rule += names[i];
    }
    Fail(key, rule);
    return 0;
}

ContentObject ContentObject::Object(std::string_view key) {
    if (!reader_) return {};
    const Json* v = reader_->Field(index_, key, true);
    if (!v) return {};
    if (!v->is_object()) {
        Fail(key, kExpectObject);
        return {};
    }
    // Every call registers a new entry with its own list of asked keys. Opening the same object
    // twice therefore means that each view must ask about all its fields, or Finish reports the
    // rest as unknown.
    return ContentObject(reader_, reader_->Register(PathOf(key), v));
}

const Json* ContentObject::Array(std::string_view key) {
    if (!reader_) return nullptr;
    const Json* v = reader_->Field(index_, key, true);
    // A null `v` needs no report here: Field has already recorded the missing key, or an earlier
    // problem stands.
    if (v && !v->is_array()) {
        Fail(key, kExpectArray);
        return nullptr;
    }
    return v;
}

std::vector<ContentObject> ContentObject::Objects(std::string_view key) {
    std::vector<ContentObject> out;
    const Json* v = Array(key);
    if (!v) return out;
    std::string path = PathOf(key);
    for (std::size_t i = 0; i < v->size(); ++i) {
        std::string element = path + "[" + std::to_string(i) + "]";
        if (!(*v)[i].is_object()) {
            reader_->Fail(element, kExpectObject);
            // One bad element drops the whole list, so a caller never loops over part of it.
            // Entries already registered stay in the reader, where Finish skips them because of
            // the error.
            return {};
        }
        out.push_back(ContentObject(reader_, reader_->Register(std::move(element), &(*v)[i])));
    }
    return out;
}

// Arrays of plain values share this: every element converted, the first bad
// one reported at its index.
template <class T, class Convert>
std::vector<T> ContentObject::ReadList(std::string_view key, Convert convert, std::string_view rule) {
    std::vector<T> out;
    const Json* v = Array(key);
    if (!v) return out;
    for (std::size_t i = 0; i < v->size(); ++i) {
        auto converted = convert((*v)[i]);
        if (!converted) {
            // For [1, "x", 3] under "sizes" the problem is at sizes[1] and the result is empty. An
            // empty array is no problem and also gives an empty list.
            reader_->Fail(PathOf(key) + "[" + std::to_string(i) + "]", rule);
            return {};
        }
        out.push_back(std::move(*converted));
    }
    return out;
}

std::vector<std::string> ContentObject::Strings(std::string_view key) {
    return ReadList<std::string>(key, AsString, kExpectString);
}

std::vector<float> ContentObject::Numbers(std::string_view key) {
    return ReadList<float>(key, AsNumber, kExpectNumber);
}

void ContentObject::Fail(std::string_view key, std::string_view rule) {
    if (reader_) reader_->Fail(PathOf(key), rule);
}

std::string ContentObject::PathOf(std::string_view key) const {
    if (!reader_) return std::string(key);
    // The index stays valid because the reader only ever appends to this table.
    const std::string& base = reader_->objects_[index_].path;
    if (key.empty()) return base;
    if (base.empty()) return std::string(key);
    // Base "patrol.nodes[12]" and key "links" give "patrol.nodes[12].links"; at the root the base
    // is empty and the key stands without a dot.
    return base + "." + std::string(key);
}

}  // namespace engine
