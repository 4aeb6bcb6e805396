/*
 * Picks the path for a new recording and prunes old ones by write time. Both halves rely on the
 * same prefix and .json ending: a name built differently in newErrorRecordingFile would no longer
 * match isErrorRecording and would never be pruned. No file is created here; the caller only gets
 * a path.
 */
#include "app/ErrorRecordingFiles.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string startStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  const std::size_t length = std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return std::string(stamp, length);
}

// is_regular_file follows links, so links need their own test to be left out.
bool isErrorRecording(const fs::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  std::error_code ec;
  return name.starts_with(kErrorRecordingPrefix) && entry.path().extension() == ".json" &&
         entry.is_regular_file(ec) && !entry.is_symlink(ec);
}

}  // namespace

fs::path newErrorRecordingFile(const fs::path& dataFolder) {
  const std::string stem = std::string(kErrorRecordingPrefix) + startStamp();
  fs::path file = dataFolder / (stem + ".json");
  // symlink_status looks at the link itself, so a link whose target is gone still counts as a
  // taken name.
  std::error_code ec;
  // The data folder's lock keeps every other session out, so a name free now stays free.
  for (int n = 2; fs::exists(fs::symlink_status(file, ec)) && n < 1000; ++n) {
    file = dataFolder / (stem + "-" + std::to_string(n) + ".json");
  }
  return file;
}

void keepNewestErrorRecordings(const fs::path& dataFolder, std::size_t keep) {
  std::vector<std::pair<fs::file_time_type, fs::path>> found;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder, ec)) {
    if (!isErrorRecording(entry)) continue;
    const fs::file_time_type written = entry.last_write_time(ec);
    // A file whose time cannot be read is neither counted nor removed.
    if (!ec) found.emplace_back(written, entry.path());
  }
  if (found.size() <= keep) return;
  // Newest first (a tie in time goes by name).
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second.filename().string() > b.second.filename().string();
  });
  // With keep at 5 and seven found, indexes 5 and 6, the two oldest, go.
  for (std::size_t i = keep; i < found.size(); ++i) fs::remove(found[i].second, ec);
}
