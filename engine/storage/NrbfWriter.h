#pragma once
// Writes an object graph in the .NET binary format (MS-NRBF), laid out the way
// the platform's binary formatter lays it out: the stream header, the root,
// then every object the root reaches in the order it is first referenced.
// Value types (nested classes) and strings are written in place at their
// first use and referenced afterwards; class metadata is written once per
// class and pointed at by ClassWithId records after that; a library record
// comes just before its first user; typed arrays of structs become BinaryArray.
//
// Each null array element gets its own null record (the format also allows a
// compressed run; ours keeps every element at least one byte long, which is
// what our reader's size checks rely on). Objects the root does not reach are
// not written.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/NrbfGraph.h"

namespace engine {

class NrbfWriter {
  public:
    // Replaces bytes with the encoded graph and returns true, or returns false
    // with a message in error when the graph is malformed (an index out of
    // range, a value that does not match its member's type, a class without metadata).
    static bool Write(const NrbfGraph& graph, std::vector<std::uint8_t>& bytes, std::string& error);
};

}  // namespace engine
