#include "app/RecordingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace fs = std::filesystem;

namespace {

std::string folderOf(const fs::path& file) {
  const fs::path parent = file.parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

// A new file made and removed again in the folder: the only sure test that
// this user may write there (access() says yes to root on a read-only folder's mode bits alike).
std::string probeFolder(const std::string& folder) {
  std::string probe = folder + "/.gravmoor-record-XXXXXX";
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

}  // namespace

std::string recordingPathRefusal(const fs::path& file) {
  const std::string name = "--record " + file.string();
  if (file.empty()) return "--record needs a file name";
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return name + ": is a folder; give a file name in it";
    if (!S_ISREG(st.st_mode)) return name + ": is not a regular file (a pipe or a device); give a file name";
  }
  const std::string folder = folderOf(file);
  struct stat folderStat {};
  if (::stat(folder.c_str(), &folderStat) != 0) {
    return name + ": cannot be created: the folder " + folder + " does not exist";
  }
  if (!S_ISDIR(folderStat.st_mode)) return name + ": cannot be created: " + folder + " is not a folder";
  if (const std::string why = probeFolder(folder); !why.empty()) {
    return name + ": cannot be created in " + folder + " (" + why + ")";
  }
  return {};
}

bool writeRecordingFile(const fs::path& file, std::string_view text, std::string& error) {
  std::string partial = folderOf(file) + "/." + file.filename().string() + ".XXXXXX";
  const int fd = ::mkstemp(partial.data());
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  ::fchmod(fd, 0644);
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written <= 0) break;
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  const int writeErrno = errno;
  const bool whole = left == 0 && ::fsync(fd) == 0;
  ::close(fd);
  if (!whole || ::rename(partial.c_str(), file.c_str()) != 0) {
    error = std::strerror(whole ? errno : writeErrno);
    ::unlink(partial.c_str());
    return false;
  }
  return true;
}
