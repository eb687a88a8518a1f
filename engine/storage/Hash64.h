#pragma once
// A fast 64-bit hash for cache keys and cache checksums. It reads eight bytes
// per step, and each step is a bijection of the running value, so any damage
// confined to one eight-byte word always changes the result.
#include <cstdint>
#include <span>

namespace engine {

constexpr uint64_t kHash64Seed = 0xcbf29ce484222325ull;

uint64_t Hash64(std::span<const uint8_t> bytes, uint64_t seed = kHash64Seed);

// Hashes the bytes of a contiguous range of plain values (a vector, an array).
template <class Range>
uint64_t Hash64Of(const Range& values, uint64_t seed) {
    const auto bytes = std::as_bytes(std::span(values));
    return Hash64({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, seed);
}

}  // namespace engine
