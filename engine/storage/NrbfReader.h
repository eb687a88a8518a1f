#pragma once
// Reads one object graph of the .NET binary format (MS-NRBF) from bytes that
// may be truncated, damaged or hostile.
//
// Everything is checked against the bytes at hand: record and type codes,
// lengths and counts (no count may promise more than the remaining input can
// back, so nothing is allocated beyond what the input pays for), object ids
// (non-zero and unique) and references (resolved after the end record, so
// forward references work and cycles are harmless). Records nested in records
// are limited in depth. A fault refuses the whole input with one message that
// says what was wrong and at which byte.
//
// Read: the stream header, BinaryLibrary, ClassWithId, ClassWithMembersAndTypes,
// SystemClassWithMembersAndTypes, BinaryObjectString, MemberPrimitiveTyped,
// MemberReference, ObjectNull, ObjectNullMultiple(256), ArraySingleObject,
// ArraySingleString, ArraySinglePrimitive, one-dimensional zero-based
// BinaryArray, MessageEnd. Refused: classes without member types and remote
// method records, which no file of ours contains. Bytes after the end record
// are not looked at.
#include <cstdint>
#include <span>
#include <string>

#include "engine/storage/NrbfGraph.h"

namespace engine {

class NrbfReader {
  public:
    static constexpr int kMaxNesting = 64;

    // Fills graph and returns true, or returns false with a message in error
    // and graph untouched.
    static bool Read(std::span<const std::uint8_t> bytes, NrbfGraph& graph, std::string& error);
};

}  // namespace engine
