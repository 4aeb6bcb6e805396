#include "app/RecordingFile.h"
#include "app/ErrorRecordingFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <cstdlib>
#include <cstring>

#include "platform/prefs/PreferenceDatabase.h"
#include "platform/prefs/PreferenceFileCheck.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/DataFolderLock.h"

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

// What the game keeps in its data folder: a recording written over one loses the player's progress.
const std::string kOwnFiles[] = {
    gm::PreferenceStore::kFileName,
    std::string(gm::PreferenceStore::kFileName) + gm::PreferenceFileCheck::kCompanions[0],
    std::string(gm::PreferenceStore::kFileName) + gm::PreferenceFileCheck::kCompanions[1],
    std::string(gm::PreferenceStore::kFileName) + gm::PreferenceFileCheck::kCompanions[2],
    gm::DataFolderLock::kFileName,
    kAnalyticsFileName,
};

// Also the game's: the set-aside copies of a damaged store (the player's only copy
// of that progress) and the error recordings it keeps.
bool keptCopyName(const std::string& name) {
  const std::string errorRecording(kErrorRecordingPrefix);
  const std::string errorRecordingStem = errorRecording.substr(0, errorRecording.size() - 1);
  return name.starts_with(std::string(gm::PreferenceStore::kFileName) + gm::PreferenceDatabase::kSetAsideMark) ||
         (name.starts_with(errorRecordingStem) && name.ends_with(".json"));
}

// The folder with every link and "..", or empty when it does not exist.
std::string resolved(const std::string& folder) {
  char* real = ::realpath(folder.c_str(), nullptr);
  if (real == nullptr) return {};
  std::string out = real;
  std::free(real);
  return out;
}

}  // namespace

std::string recordingPathRefusal(const fs::path& file) {
  const std::string name = "--record " + file.string();
  if (file.empty()) return "--record needs a file name";
  struct stat st {};
  // A link would be replaced by the file, not followed: say so before any play.
  if (::lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    return name + ": is a symbolic link; give the name of a regular file";
  }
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

std::string recordingDataFolderRefusal(const fs::path& file, const fs::path& dataFolder) {
  const std::string name = file.filename().string();
  const bool ownName =
      std::find(std::begin(kOwnFiles), std::end(kOwnFiles), name) != std::end(kOwnFiles) || keptCopyName(name);
  if (!ownName) return {};
  const std::string folder = resolved(folderOf(file));
  if (folder.empty() || folder != resolved(dataFolder.string())) return {};
  return "--record " + file.string() + ": is the game's own " + name + " in its data folder; give another name";
}

bool writeRecordingFile(const fs::path& file, std::string_view text, std::string& error) {
  // Short, whatever the name's length: a legal name plus a prefix can pass the limit on a name.
  std::string partial = folderOf(file) + "/.gravmoor-rec.XXXXXX";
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
