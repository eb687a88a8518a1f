/*
 * Takes a non-blocking exclusive flock on a file in the folder and keeps the descriptor open for
 * as long as the lock is wanted.
 */
#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

bool DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    // An object that already holds a lock returns true without looking at the folder it is given.
    if (fd_ >= 0) return true;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / ".lock";
    // Close-on-exec keeps a program started from here from inheriting the descriptor and holding
    // the lock after the game has ended.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot use the data folder " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // close() may change errno, so the reason is saved first.
        const int why = errno;
        ::close(fd);
        error = why == EWOULDBLOCK
                    ? "another copy of the game is already running with the data folder " + folder.string() +
                          "; close it first, or start this one with another --data-dir"
                    : "cannot lock the data folder " + folder.string() + ": " + std::strerror(why);
        return false;
    }
    fd_ = fd;
    return true;
}

}  // namespace engine
