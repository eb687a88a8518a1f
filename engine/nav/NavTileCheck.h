#pragma once
// Detour trusts tile bytes completely: a wrong count or index in them reads
// outside the tile. Everything loaded from disk passes this check first.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// True when the bytes are a whole tile of the current Detour format whose
// counts match its size and whose indices all stay inside it.
bool IsSoundNavTile(std::span<const uint8_t> bytes, std::string& why);

}  // namespace engine
