/*
 * Tells valid primitive codes from invalid ones, gives the raw width of each primitive and builds
 * NrbfType values. The writer checks a code with IsNrbfPrimitiveType before it asks
 * NrbfPrimitiveWidth how many bytes to emit. The factories set just the fields their binary type
 * uses; the rest keep their defaults, so that two descriptions of one type are equal under the
 * defaulted operator==.
 */
#include "engine/storage/NrbfTypes.h"

namespace engine {

bool IsNrbfPrimitiveType(std::uint8_t code) {
    // Code 4 lies inside the range 1 to 16 but has no enumerator, so it is excluded by hand.
    return code >= static_cast<std::uint8_t>(NrbfPrimitiveType::Boolean) &&
           code <= static_cast<std::uint8_t>(NrbfPrimitiveType::UInt64) && code != 4;
}

std::size_t NrbfPrimitiveWidth(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean:
        case NrbfPrimitiveType::Byte:
        case NrbfPrimitiveType::SByte:
            return 1;
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::UInt16:
            return 2;
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Single:
            return 4;
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::UInt64:
        case NrbfPrimitiveType::Double:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime:
            return 8;
        case NrbfPrimitiveType::Char:
        case NrbfPrimitiveType::Decimal:
            return 0;
    }
    // Reached when a byte cast to the enum matches no enumerator, such as 4.
    return 0;
}

NrbfType NrbfType::Primitive(NrbfPrimitiveType type) {
    NrbfType t;
    t.binaryType = NrbfBinaryType::Primitive;
    t.primitiveType = type;
    return t;
}

NrbfType NrbfType::Of(NrbfBinaryType binaryType) {
    NrbfType t;
    t.binaryType = binaryType;
    return t;
}

NrbfType NrbfType::PrimitiveArray(NrbfPrimitiveType elementType) {
    NrbfType t;
    t.binaryType = NrbfBinaryType::PrimitiveArray;
    t.primitiveType = elementType;
    return t;
}

NrbfType NrbfType::SystemClass(std::string className) {
    NrbfType t;
    t.binaryType = NrbfBinaryType::SystemClass;
    t.className = std::move(className);
    return t;
}

NrbfType NrbfType::Class(std::string className, std::string library) {
    NrbfType t;
    t.binaryType = NrbfBinaryType::Class;
    t.className = std::move(className);
    t.library = std::move(library);
    return t;
}

}  // namespace engine
