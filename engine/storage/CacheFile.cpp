/*
 * Stores one baked body per file behind a fixed header and hands it back only when both check out.
 * Write hashes the parts, fills the header and passes everything to the atomic writer. Read tries
 * the file's own path, then the same file name in a process-wide shipped folder, with the same
 * checks.
 */
#include "engine/storage/CacheFile.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Hash64.h"

namespace engine {

namespace {
std::filesystem::path& ShippedFolder() {
    static std::filesystem::path folder;
    return folder;
}

// Copied to and from disk as raw bytes, so field order, sizes and the machine's byte order are the
// file layout; the body follows directly.
struct FileHeader {
    char magic[8];
    uint32_t format;
    uint32_t formatBeyondOurs;
    uint64_t key;
    uint64_t bodySize;
    uint64_t checksum;
};
}  // namespace

// Dividing the limit avoids overflow: with limit 100, {10, 10} passes since 10 <= 100 / 10, while
// a further 2 exceeds 100 / 100. The product stays at least 1, so the divisor is never zero; an
// empty list gives 1.
std::optional<uint64_t> CountWithin(std::initializer_list<int64_t> counts, uint64_t limit) {
    uint64_t product = 1;
    for (const int64_t count : counts) {
        if (count < 1 || uint64_t(count) > limit / product) return std::nullopt;
        product *= uint64_t(count);
    }
    return product;
}

bool AllFiniteWithin(std::span<const float> values, float bound) {
    for (const float v : values)
        if (!(std::fabs(v) <= bound)) return false;  // false for NaN too
    return true;
}

void CacheFile::SetShippedFolder(std::filesystem::path folder) {
    ShippedFolder() = std::move(folder);
}

std::optional<std::vector<uint8_t>> CacheFile::Read(uint64_t key, std::string& why) const {
    std::optional<std::vector<uint8_t>> body = ReadAt(path_, key, why);
    // An empty stored body is still a hit, as this tests the optional. After a shipped hit `why`
    // keeps the first failure, so callers must test the result.
    if (body || ShippedFolder().empty()) return body;
    std::string shippedWhy;
    return ReadAt(ShippedFolder() / path_.filename(), key, shippedWhy);
}

std::optional<std::vector<uint8_t>> CacheFile::ReadAt(const std::filesystem::path& path, uint64_t key,
                                                      std::string& why) const {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        why = kAbsent;
        return std::nullopt;
    }
    // The first test keeps the subtraction from wrapping; both run before the buffer is allocated.
    if (size < sizeof(FileHeader) || size - sizeof(FileHeader) > kind_.maxBodyBytes) {
        why = "cache file has an impossible size";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(size);
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        why = "cache file could not be read";
        return std::nullopt;
    }
    FileHeader header;
    std::memcpy(&header, bytes.data(), sizeof header);
    // Kind, version and key are compared before the checksum, so a stale file reports its own
    // reason and is never hashed.
    if (std::memcmp(header.magic, kind_.magic, sizeof kind_.magic) != 0) {
        why = std::string("not ") + kind_.name;
        return std::nullopt;
    }
    if (header.format != kind_.format || header.formatBeyondOurs != kind_.formatBeyondOurs) {
        why = "cache file is of another version";
        return std::nullopt;
    }
    if (header.key != key) {
        why = std::string("cache file is for ") + kind_.otherKey;
        return std::nullopt;
    }
    const std::span<const uint8_t> body(bytes.data() + sizeof header, bytes.size() - sizeof header);
    if (header.bodySize != body.size() || Hash64(body) != header.checksum) {
        why = kDamaged;
        return std::nullopt;
    }
    bytes.erase(bytes.begin(), bytes.begin() + sizeof header);
    return bytes;
}

bool CacheFile::Write(uint64_t key, std::span<const uint8_t> body, std::string& error) const {
    // The braces pick the parts overload; a bare `body` would call this function again without
    // end.
    return Write(key, {body}, error);
}

bool CacheFile::Write(uint64_t key, std::initializer_list<std::span<const uint8_t>> body,
                      std::string& error) const {
    // Zeroed because bodySize is summed up part by part below.
    FileHeader header{};
    std::memcpy(header.magic, kind_.magic, sizeof kind_.magic);
    header.format = kind_.format;
    header.formatBeyondOurs = kind_.formatBeyondOurs;
    header.key = key;
    Hash64Stream checksum;
    for (std::span<const uint8_t> part : body) {
        header.bodySize += part.size();
        checksum.Add(part);
    }
    header.checksum = checksum.Finish();
    const std::span<const uint8_t> headerBytes(reinterpret_cast<const uint8_t*>(&header), sizeof header);
    std::vector<std::span<const uint8_t>> parts{headerBytes};
    parts.insert(parts.end(), body.begin(), body.end());
    return WriteFileAtomicallyFromParts(path_, parts, error);
}

}  // namespace engine
