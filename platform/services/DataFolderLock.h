#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace gm {

// An exclusive lock on the data folder, held for as long as the object lives,
// so a second copy of the game cannot write the same saved data. The lock is
// the operating system's (flock), so a crashed copy leaves no stale lock.
class DataFolderLock {
 public:
  // Creates the folder when needed; null with a reason in error when another
  // process holds the lock or the folder cannot be used. A folder that can be
  // read but not written still gives a lock (its lock file's, when there is
  // one): the game runs with saving off there.
  static std::unique_ptr<DataFolderLock> acquire(const std::filesystem::path& folder, std::string& error);
  // The same, and heldByAnother says whether the refusal was another process's
  // lock (a second copy running) rather than a folder that cannot be used.
  static std::unique_ptr<DataFolderLock> acquire(const std::filesystem::path& folder, std::string& error,
                                                 bool& heldByAnother);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  static constexpr const char* kFileName = "gravmoor.lock";

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace gm
