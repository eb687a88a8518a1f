#pragma once
// One game per data folder. Two copies saving into the same folder overwrite
// each other's wallet and settings (the last writer wins, so coins earned in
// one are lost), so the second copy is told and stops before it loads a save.
// The lock is an advisory lock on "<folder>/.lock", held for the life of this
// object and dropped by the system if the process dies, so a crash never
// leaves the folder locked.
#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
  public:
    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    // False, with the reason in `error`, when another process holds the folder
    // or the lock file cannot be made.
    bool Acquire(const std::filesystem::path& folder, std::string& error);
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace engine
