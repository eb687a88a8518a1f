/*
 * Replaces whole files through a temporary in the same folder, reads files up to a size limit, and
 * renames damaged ones aside. The write overloads all end in WriteFileAtomicallyFromParts, which
 * clears leftovers, then writes, flushes, closes and renames in that order, stopping at the first
 * failure. The process id in each temporary's name is what the clean-up later uses to tell whether
 * its writer still runs.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace engine {

namespace {
// Reads errno, so it has to be called before another system call can replace the value.
std::string Errno(const std::string& what, const std::filesystem::path& p) {
    return what + " " + p.string() + ": " + std::strerror(errno);
}
// A function-local static is built on first use, so the hook can be set even while other static
// objects are being initialised.
std::function<void()>& AfterWrite() {
    static std::function<void()> hook;
    return hook;
}
// write() may accept only part of the data: if it takes 6 of 10 bytes, the loop advances by 6 and
// writes the other 4. A signal that interrupts it causes a retry. On false, errno still holds the
// reason for the caller.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

// A process killed between creating its temporary file and the rename leaves
// the temporary behind. The next write of the same file clears those whose
// writer is gone, so the folder does not fill up over many crashes.
static void RemoveStaleTemporaries(const std::filesystem::path& path) {
    std::error_code ec;
    const std::string prefix = path.filename().string() + ".tmp-";
    for (auto& entry :
         std::filesystem::directory_iterator(path.parent_path().empty() ? "." : path.parent_path(), ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        // For "save.dat.tmp-4242-0" the number after the prefix parses as 4242, stopping at the
        // dash.
        long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        // A name without a number parses as 0, and kill() treats zero and negative ids as process
        // groups. Files with our own id may belong to a write in progress on another thread.
        if (pid <= 0 || pid == ::getpid()) continue;
        // Signal 0 delivers nothing and only tests for existence. Just ESRCH proves the writer
        // gone; EPERM means it exists under another user, so its file stays.
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            std::filesystem::remove(entry.path(), ec);
    }
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string& error) {
    const std::span<const uint8_t> whole[] = {bytes};
    return WriteFileAtomicallyFromParts(path, whole, error);
}

bool WriteFileAtomicallyFromParts(const std::filesystem::path& path,
                                  std::span<const std::span<const uint8_t>> parts, std::string& error) {
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot create folder " + folder.string() + ": " + ec.message();
        return false;
    }
    RemoveStaleTemporaries(path);
    std::filesystem::path temp = path;
    // The counter keeps two writes by this process apart, even when both threads target the same
    // path.
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Errno("cannot create", temp);
        return false;
    }
    bool ok = true;
    // After one part fails the rest are skipped, so errno still describes the failed write.
    for (std::span<const uint8_t> part : parts) ok = ok && WriteAll(fd, part.data(), part.size());
    if (!ok) error = Errno("cannot write", temp);
    // The data must reach the disk before the rename; otherwise a power loss could leave the new
    // name on incomplete contents.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = Errno("cannot flush", temp);
    }
    // The descriptor is closed even after a failure, but the earlier error message is kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Errno("cannot close", temp);
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = Errno("cannot replace", path);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so failing to open or sync the folder does not turn the
    // result into a failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    if (AfterWrite()) AfterWrite()();
    return true;
}

void SetAfterWriteHook(std::function<void()> hook) {
    AfterWrite() = std::move(hook);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text, std::string& error) {
    return WriteFileAtomically(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                               error);
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path, uint64_t maxBytes,
                                                  std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (!in || ec) {
        error = "cannot open " + path.string();
        return std::nullopt;
    }
    if (size > maxBytes) {
        error = path.string() + " is " + std::to_string(size) + " bytes, larger than the " +
                std::to_string(maxBytes) + " such a file can be";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(size);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // A file that grew since its size was taken is cut at that size, never read without bound.
    bytes.resize(static_cast<size_t>(in.gcount()));
    // Reaching the end early does not set bad(), so a file that shrank is returned with the bytes
    // it still had.
    if (in.bad()) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    return bytes;
}

std::filesystem::path KeepAside(const std::filesystem::path& path) {
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path aside = path;
        // With a stamp of 500 the names tried are ".damaged-500", then ".damaged-500-1", and so on
        // up to "-99".
        aside += ".damaged-" + std::to_string(stamp) + (attempt ? "-" + std::to_string(attempt) : "");
        std::error_code ec;
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(path, aside, ec);
        // Only a taken name leads to another attempt; a failed rename gives up at once with an
        // empty path.
        return ec ? std::filesystem::path() : aside;
    }
    return {};
}

}  // namespace engine
