/*
 * Builds Int32 primitives in the zero-extended form that AsInt32 turns back.
 */
#include "engine/storage/NrbfPrimitive.h"

namespace engine {

NrbfPrimitive NrbfPrimitive::Int32(std::int32_t value) {
    NrbfPrimitive p;
    p.type = NrbfPrimitiveType::Int32;
    p.bits = static_cast<std::uint32_t>(value);
    return p;
}

}  // namespace engine
