#pragma once
// The type vocabulary of the .NET binary object format (MS-NRBF): primitive
// type codes, the binary type of a class member or array element, and the
// full type of a member as the member type information records it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

enum class NrbfPrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// True for the codes a member, an array element or a typed primitive record
// may carry. The format also defines Null (17) and String (18), but those
// never describe a value that is written raw, so they are refused here.
bool IsNrbfPrimitiveType(std::uint8_t code);

// Byte width of a primitive written raw; 0 for Char (one UTF-8 sequence) and
// Decimal (a length-prefixed string), whose width depends on the value.
std::size_t NrbfPrimitiveWidth(NrbfPrimitiveType type);

enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The declared type of a member or of an array's elements.
struct NrbfType {
    NrbfBinaryType binaryType = NrbfBinaryType::Object;
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::Int32;  // Primitive and PrimitiveArray only
    std::string className;                                       // SystemClass and Class only
    std::string library;                                         // Class only: the library's name

    static NrbfType Primitive(NrbfPrimitiveType type);
    static NrbfType Of(NrbfBinaryType binaryType);  // String, Object, ObjectArray and StringArray
    static NrbfType PrimitiveArray(NrbfPrimitiveType elementType);
    static NrbfType SystemClass(std::string className);
    static NrbfType Class(std::string className, std::string library);

    bool operator==(const NrbfType&) const = default;
};

}  // namespace engine
