/*
 * Takes an exclusive flock on a file in the folder and gives the descriptor to an object whose
 * destructor closes it, which releases the lock.
 */
#include "platform/services/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gm {

std::unique_ptr<DataFolderLock> DataFolderLock::acquire(const std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  // The error code is not examined: if the folder could not be made, the open below fails and
  // gives the reason.
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / kFileName;
  // O_CLOEXEC matters because a program started from this one would otherwise inherit the
  // descriptor and could keep the lock held.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "cannot use the data folder " + folder.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Kept before close, which may change errno.
    const int reason = errno;
    ::close(fd);
    error = reason == EWOULDBLOCK
                ? "another copy of the game is running on the data folder " + folder.string() +
                      "; close it first, or give this one its own --data-dir"
                : "cannot lock the data folder " + folder.string() + ": " + std::strerror(reason);
    return nullptr;
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() { ::close(fd_); }

}  // namespace gm
