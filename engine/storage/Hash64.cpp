/*
 * Hashes bytes a word at a time, holding leftovers between Add calls so that the split into pieces
 * does not affect the result.
 */
#include "engine/storage/Hash64.h"

#include <cstring>

namespace engine {

namespace {
constexpr uint64_t kPrime = 0x100000001b3ull;
// The multiply carries bits only upward; the shift brings high bits back down.
uint64_t AddWord(uint64_t h, const uint8_t* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, 8);
    h = (h ^ word) * kPrime;
    return h ^ (h >> 29);
}
}  // namespace

uint64_t Hash64(std::span<const uint8_t> bytes, uint64_t seed) {
    Hash64Stream stream(seed);
    stream.Add(bytes);
    return stream.Finish();
}

// Adding 5 bytes and then 6: three complete the pending word, which is hashed, and three wait.
void Hash64Stream::Add(std::span<const uint8_t> bytes) {
    size_t i = 0;
    if (pendingCount_ > 0) {
        while (pendingCount_ < 8 && i < bytes.size()) pending_[pendingCount_++] = bytes[i++];
        if (pendingCount_ < 8) return;
        hash_ = AddWord(hash_, pending_);
        pendingCount_ = 0;
    }
    for (; i + 8 <= bytes.size(); i += 8) hash_ = AddWord(hash_, bytes.data() + i);
    for (; i < bytes.size(); ++i) pending_[pendingCount_++] = bytes[i];
}

// Leaves the state untouched, so Add may continue afterwards.
uint64_t Hash64Stream::Finish() const {
    // The last bytes short of a word go in one at a time.
    uint64_t h = hash_;
    for (size_t i = 0; i < pendingCount_; ++i) h = (h ^ pending_[i]) * kPrime;
    return h;
}

}  // namespace engine
