/*
 * Appends text through a file handle that opens on first use and is dropped after a failed write.
 * Append drives the rest: it opens the file if needed, moves a full one aside, then writes and
 * flushes. size_ is read from disk on opening and counted up afterwards, so the limit check costs
 * no file system call.
 */
#include "engine/storage/RollingFile.h"

#include <cerrno>
#include <cstring>

namespace engine {

RollingFile::RollingFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

RollingFile::~RollingFile() {
    Close();
}

std::filesystem::path RollingFile::OlderGeneration(const std::filesystem::path& path) {
    return std::filesystem::path(path.string() + ".1");
}

void RollingFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

bool RollingFile::Open(std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(path_.parent_path(), ec);
    file_ = std::fopen(path_.c_str(), "ab");
    if (!file_) {
        error = "cannot open " + path_.string() + ": " + std::strerror(errno);
        return false;
    }
    const auto size = std::filesystem::file_size(path_, ec);
    size_ = ec ? 0 : size;
    return true;
}

bool RollingFile::Append(std::string_view text, std::string& error) {
    if (!file_ && !Open(error)) return false;
    // An empty file takes text of any length. With a limit of 100 and 90 bytes present, 10 more
    // fit and 11 start a new file.
    if (size_ > 0 && size_ + text.size() > maxBytes_) {
        // Open overwrites file_ without closing the handle it held.
        Close();
        std::error_code ec;
        std::filesystem::rename(path_, OlderGeneration(path_), ec);
        if (ec) std::filesystem::remove(path_, ec);  // never grow without bound
        if (!Open(error)) return false;
    }
    errno = 0;
    const bool written =
        std::fwrite(text.data(), 1, text.size(), file_) == text.size() && std::fflush(file_) == 0;
    if (!written) {
        error = "cannot write " + path_.string() + ": " + std::strerror(errno ? errno : EIO);
        Close();
        return false;
    }
    size_ += text.size();
    return true;
}

}  // namespace engine
