#pragma once
// Whole-file writes that never leave a torn file: the bytes go to a temporary
// file in the same folder, are flushed to disk, and the temporary file is
// renamed over the old one. On any failure the old file stays as it was.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string& error);
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text, std::string& error);
// The same for a file made of `parts` one after another, never joined in memory.
bool WriteFileAtomicallyFromParts(const std::filesystem::path& path,
                                  std::span<const std::span<const uint8_t>> parts, std::string& error);
// Called after each file WriteFileAtomically put in place (empty: none). The
// browser build keeps its files in memory and copies them to IndexedDB from
// here, so the rename is the last step there too.
void SetAfterWriteHook(std::function<void()> hook);
// The whole file, or nothing with the reason in `error`. A file larger than
// `maxBytes` (each kind of file states its own) is refused before any of it
// is read, so a huge or hostile file never fills the memory.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path, uint64_t maxBytes,
                                                  std::string& error);
// Moves an unreadable file out of the way under a new, unused name next to it
// ("<name>.damaged-<stamp>") and returns that name; empty when it could not.
// It is only ever renamed: a copy of a huge damaged file would fill the disk.
std::filesystem::path KeepAside(const std::filesystem::path& path);

}  // namespace engine
