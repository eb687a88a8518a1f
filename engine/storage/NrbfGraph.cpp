#include "engine/storage/NrbfGraph.h"

namespace engine {

NrbfValue NrbfValue::Of(NrbfPrimitive primitive) {
    NrbfValue v;
    v.kind = Kind::Primitive;
    v.primitive = std::move(primitive);
    return v;
}

NrbfValue NrbfValue::Ref(std::size_t object) {
    NrbfValue v;
    v.kind = Kind::Object;
    v.object = object;
    return v;
}

std::optional<std::size_t> NrbfClassInfo::IndexOf(std::string_view member) const {
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == member) return i;
    }
    return std::nullopt;
}

const NrbfValue* NrbfClass::Member(std::string_view name) const {
    if (!info) return nullptr;
    auto index = info->IndexOf(name);
    if (!index || *index >= values.size()) return nullptr;
    return &values[*index];
}

bool NrbfClass::operator==(const NrbfClass& other) const {
    // Two objects of one class compare equal whether or not they share the
    // metadata instance; what matters is what the metadata says.
    bool sameInfo = info == other.info || (info && other.info && *info == *other.info);
    return sameInfo && values == other.values && nested == other.nested;
}

std::size_t NrbfGraph::Add(NrbfObject object) {
    objects.push_back(std::move(object));
    return objects.size() - 1;
}

}  // namespace engine
