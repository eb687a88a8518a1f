#pragma once
// A fast 64-bit hash for cache keys and cache checksums. It reads eight bytes
// per step, and each step is a bijection of the running value, so any damage
// confined to one eight-byte word always changes the result.
#include <cstdint>
#include <span>

namespace engine {

constexpr uint64_t kHash64Seed = 0xcbf29ce484222325ull;

uint64_t Hash64(std::span<const uint8_t> bytes, uint64_t seed = kHash64Seed);

// The same hash of bytes handed over in pieces, as if they were one run: a
// file written from its parts is checked without joining them first.
class Hash64Stream {
  public:
    explicit Hash64Stream(uint64_t seed = kHash64Seed) : hash_(seed) {}
    void Add(std::span<const uint8_t> bytes);
    uint64_t Finish() const;

  private:
    uint64_t hash_;
    uint8_t pending_[8] = {};
    size_t pendingCount_ = 0;
};

// Hashes the bytes of a contiguous range of plain values (a vector, an array).
template <class Range>
uint64_t Hash64Of(const Range& values, uint64_t seed) {
    const auto bytes = std::as_bytes(std::span(values));
    return Hash64({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, seed);
}

}  // namespace engine
