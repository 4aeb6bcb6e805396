#include "platform/services/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gm {
namespace {

// A folder the game may read but not write: another user's, or on a read-only file system.
bool isReadOnlyError(int error) { return error == EACCES || error == EROFS || error == EPERM; }

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::acquire(const std::filesystem::path& folder, std::string& error) {
  bool heldByAnother = false;
  return acquire(folder, error, heldByAnother);
}

std::unique_ptr<DataFolderLock> DataFolderLock::acquire(const std::filesystem::path& folder, std::string& error,
                                                        bool& heldByAnother) {
  heldByAnother = false;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / kFileName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0 && isReadOnlyError(errno)) {
    // Nothing can be saved here, so a copy needs no lock to be safe; one
    // that is there is still taken, so two copies still find each other.
    fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
  }
  if (fd < 0) {
    error = "cannot use the data folder " + folder.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    ::close(fd);
    heldByAnother = reason == EWOULDBLOCK;
    error = reason == EWOULDBLOCK ? "another copy of the game is running on the data folder " + folder.string() +
                                        "; close it first, or give this one its own --data-dir"
                                  : "cannot lock the data folder " + folder.string() + ": " + std::strerror(reason);
    return nullptr;
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace gm
