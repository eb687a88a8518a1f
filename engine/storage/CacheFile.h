#pragma once
// A file that keeps work a start could do again (a baked mesh, light, font),
// so the next start loads it instead. It carries the kind of cache it is, its
// format, the key of what it was made from and a checksum of its body; a
// file that fails any of them is a miss with the reason, never an error, and
// the caller bakes again and writes the file anew.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct CacheFileKind {
    char magic[8];
    // Bumped when the body's layout or the way it is baked changes.
    uint32_t format;
    // A version the body depends on beyond ours (a library's data format), or 0.
    uint32_t formatBeyondOurs;
    // How a miss names the kind ("a navigation cache file") and a file made
    // from something else ("other geometry or settings").
    const char* name;
    const char* otherKey;
    // Anything far bigger than this is not one of ours.
    uint64_t maxBodyBytes;
};

// The product of `counts` read from a cache file, if every one is at least 1
// and the product is at most `limit`; never wraps, so the counts can size a
// buffer once this says yes.
std::optional<uint64_t> CountWithin(std::initializer_list<int64_t> counts, uint64_t limit);

// Whether every one of `values` is a finite number no further than `bound`
// from zero: what a bake can write, where a NaN or a huge value would reach a
// float-to-int conversion.
bool AllFiniteWithin(std::span<const float> values, float bound);

class CacheFile {
  public:
    // The reason a damaged file gives, so a caller can tell it from a stale one.
    static constexpr const char* kDamaged = "cache file is damaged";
    // The reason when there is no file at all: a first start, worth no warning.
    static constexpr const char* kAbsent = "no cache file";

    CacheFile(std::filesystem::path path, const CacheFileKind& kind) : path_(std::move(path)), kind_(kind) {}

    // The body stored for `key`, or empty with the reason in `why`. Where the
    // file is missing or unusable, the copy of the same name in the shipped
    // folder (below) is read instead; the reason stays the first file's, as
    // that is the file a new bake replaces.
    std::optional<std::vector<uint8_t>> Read(uint64_t key, std::string& why) const;
    // Replaces the file atomically; on failure the old file stays as it was.
    bool Write(uint64_t key, std::span<const uint8_t> body, std::string& error) const;
    // The same for a body handed over as its parts one after another (a big
    // body is then never copied whole to be written).
    bool Write(uint64_t key, std::initializer_list<std::span<const uint8_t>> body, std::string& error) const;

    const std::filesystem::path& path() const { return path_; }

    // A read-only folder of caches baked when the game was built (the browser
    // build ships its bakes so a first start need not make them), consulted
    // by every cache file; empty, as natively, for none.
    static void SetShippedFolder(std::filesystem::path folder);

  private:
    std::optional<std::vector<uint8_t>> ReadAt(const std::filesystem::path& path, uint64_t key,
                                               std::string& why) const;

    std::filesystem::path path_;
    CacheFileKind kind_;
};

}  // namespace engine
