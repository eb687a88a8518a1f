/*
 * Decodes integers, strings and characters from a byte span, moving one shared offset. The
 * fixed-width readers check the length before they move; ReadString and ReadChar consume bytes as
 * they go, so they remember the start and return to it on failure. Outputs are written only on
 * success.
 */
#include "engine/storage/NrbfInput.h"

namespace engine {

bool NrbfInput::ReadByte(std::uint8_t& out) {
    if (Remaining() < 1) return false;
    out = bytes_[offset_++];
    return true;
}

bool NrbfInput::ReadLittleEndian(std::size_t width, std::uint64_t& out) {
    if (width == 0 || width > 8 || Remaining() < width) return false;
    std::uint64_t value = 0;
    // Byte i lands at bit 8 * i, so 0x34 0x12 becomes 0x1234.
    for (std::size_t i = 0; i < width; ++i) value |= std::uint64_t{bytes_[offset_ + i]} << (8 * i);
    offset_ += width;
    out = value;
    return true;
}

bool NrbfInput::ReadInt32(std::int32_t& out) {
    std::uint64_t bits = 0;
    if (!ReadLittleEndian(4, bits)) return false;
    out = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    return true;
}

// Each length byte gives seven bits, lowest group first, and a set high bit means another follows:
// 0xAC 0x02 is 0x2C + (2 << 7) = 300.
bool NrbfInput::ReadString(std::string& out) {
    std::size_t start = offset_;
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        std::uint8_t b = 0;
        // The fifth byte may only carry the top three bits of a positive 31-bit length.
        if (i == 5 || !ReadByte(b) || (i == 4 && b > 0x07)) {
            offset_ = start;
            return false;
        }
        length |= std::uint32_t{b & 0x7Fu} << (7 * i);
        if ((b & 0x80) == 0) break;
    }
    if (length > Remaining()) {
        offset_ = start;
        return false;
    }
    out.assign(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    return true;
}

// The lead byte sets how many continuation bytes follow, each adding six bits: 0xC3 0xA9 gives (3
// << 6) | 0x29 = 0xE9. Four-byte leads are refused because their characters do not fit one code
// unit.
bool NrbfInput::ReadChar(std::uint64_t& codeUnit) {
    std::size_t start = offset_;
    std::uint8_t lead = 0;
    if (!ReadByte(lead)) return false;
    std::size_t continuation = 0;
    std::uint32_t value = 0;
    if (lead < 0x80) {
        value = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        continuation = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        continuation = 2;
        value = lead & 0x0F;
    } else {
        offset_ = start;
        return false;
    }
    for (std::size_t i = 0; i < continuation; ++i) {
        std::uint8_t b = 0;
        if (!ReadByte(b) || (b & 0xC0) != 0x80) {
            offset_ = start;
            return false;
        }
        value = (value << 6) | (b & 0x3Fu);
    }
    // 0xC0 0x80 would decode to 0, which has a one-byte form, so it is refused as overlong.
    bool overlong = (continuation == 1 && value < 0x80) || (continuation == 2 && value < 0x800);
    bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (overlong || surrogate) {
        offset_ = start;
        return false;
    }
    codeUnit = value;
    return true;
}

}  // namespace engine
