#pragma once
// One primitive value of the .NET binary format, kept as its raw bits so that
// every primitive type (Int32 for the wallet, the rest for any other graph)
// goes through the same reader and writer paths.
#include <cstdint>
#include <string>

#include "engine/storage/NrbfTypes.h"

namespace engine {

struct NrbfPrimitive {
    NrbfPrimitiveType type = NrbfPrimitiveType::Int32;
    // The value's little-endian bytes, zero-extended: Int32 -1 is 0xFFFFFFFF,
    // Double is its IEEE bit pattern, Boolean 0 or 1, Char the UTF-16 code unit.
    std::uint64_t bits = 0;
    std::string decimalText;  // Decimal only: the invariant-culture text the format stores

    static NrbfPrimitive Int32(std::int32_t value);
    std::int32_t AsInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }

    bool operator==(const NrbfPrimitive&) const = default;
};

}  // namespace engine
