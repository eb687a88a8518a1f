#pragma once
// A generic object graph as the .NET binary format stores it: classes (with
// their member names and types), strings and single-dimension arrays, linked
// by indices into one list. Indices, not pointers, so cycles and shared
// objects need no special care and a graph can be copied and compared.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/NrbfPrimitive.h"
#include "engine/storage/NrbfTypes.h"

namespace engine {

struct NrbfValue {
    enum class Kind : std::uint8_t { Null, Primitive, Object };
    Kind kind = Kind::Null;
    NrbfPrimitive primitive;  // Primitive only
    std::size_t object = 0;   // Object only: index into NrbfGraph::objects

    static NrbfValue Null() { return {}; }
    static NrbfValue Of(NrbfPrimitive primitive);
    static NrbfValue Ref(std::size_t object);

    bool operator==(const NrbfValue&) const = default;
};

struct NrbfMemberInfo {
    std::string name;
    NrbfType type;
    bool operator==(const NrbfMemberInfo&) const = default;
};

// What the format calls class metadata: written once per class, then shared
// by every later object of the class.
struct NrbfClassInfo {
    std::string name;     // full name with namespace
    std::string library;  // the library's name; empty for a class of the system library
    std::vector<NrbfMemberInfo> members;

    std::optional<std::size_t> IndexOf(std::string_view member) const;
    bool operator==(const NrbfClassInfo&) const = default;
};

struct NrbfClass {
    std::shared_ptr<const NrbfClassInfo> info;
    std::vector<NrbfValue> values;  // one per member of info, in the same order
    // Written inline where it is first referenced instead of as a later
    // top-level record: how the format stores value types (structs, enums).
    bool nested = false;

    // The value of the named member, or nullptr when the class has no such member.
    const NrbfValue* Member(std::string_view name) const;
    bool operator==(const NrbfClass& other) const;
};

struct NrbfString {
    std::string value;
    bool operator==(const NrbfString&) const = default;
};

struct NrbfArray {
    NrbfType elementType;
    std::vector<NrbfValue> elements;
    bool operator==(const NrbfArray&) const = default;
};

using NrbfObject = std::variant<NrbfClass, NrbfString, NrbfArray>;

struct NrbfGraph {
    std::vector<NrbfObject> objects;
    std::size_t root = 0;

    std::size_t Add(NrbfObject object);

    // The object a value refers to when it is of type T; nullptr for a null,
    // a primitive, a dangling index or an object of another kind.
    template <typename T>
    const T* Get(const NrbfValue& value) const {
        if (value.kind != NrbfValue::Kind::Object || value.object >= objects.size()) return nullptr;
        return std::get_if<T>(&objects[value.object]);
    }
    const NrbfClass* Root() const { return Get<NrbfClass>(NrbfValue::Ref(root)); }

    bool operator==(const NrbfGraph&) const = default;
};

}  // namespace engine
