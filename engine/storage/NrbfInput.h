#pragma once
// A cursor over untrusted bytes: every read checks that the bytes are there
// and leaves the cursor where it was when they are not.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

class NrbfInput {
  public:
    explicit NrbfInput(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }

    bool ReadByte(std::uint8_t& out);
    bool ReadInt32(std::int32_t& out);
    // 1 to 8 bytes, little-endian, zero-extended.
    bool ReadLittleEndian(std::size_t width, std::uint64_t& out);
    // A length-prefixed string: a 7-bit encoded length (at most five bytes,
    // never negative) followed by that many bytes of UTF-8.
    bool ReadString(std::string& out);
    // One UTF-8 sequence of a UTF-16 code unit (1 to 3 bytes, no surrogates, no overlong forms).
    bool ReadChar(std::uint64_t& codeUnit);

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

}  // namespace engine
