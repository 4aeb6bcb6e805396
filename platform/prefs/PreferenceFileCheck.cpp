#include "platform/prefs/PreferenceFileCheck.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <system_error>

namespace gm {
namespace {

constexpr char kHeader[] = "SQLite format 3";  // with its terminating zero: the first 16 bytes of every database

// Absent, a regular file, or a reason why the path cannot be used.
bool isUsablePath(const std::filesystem::path& path, bool& present, std::string& reason) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  present = std::filesystem::exists(status);
  if (ec && status.type() != std::filesystem::file_type::not_found) {
    reason = path.string() + " (" + ec.message() + ")";
    return false;
  }
  if (present && !std::filesystem::is_regular_file(status)) {
    reason = path.string() + " (not a regular file)";
    return false;
  }
  return true;
}

std::uintmax_t sizeOf(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  return ec ? 0 : size;
}

// Checked on a regular file only, and without blocking should it turn into something else meanwhile.
bool startsWithHeader(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return true;  // unreadable: SQLite says why
  char start[sizeof kHeader] = {};
  const ssize_t got = ::read(fd, start, sizeof start);
  ::close(fd);
  return got == static_cast<ssize_t>(sizeof start) && std::memcmp(start, kHeader, sizeof start) == 0;
}

}  // namespace

std::filesystem::path PreferenceFileCheck::companion(const std::filesystem::path& file, const char* suffix) {
  return std::filesystem::path(file.string() + suffix);
}

PreferenceFileCheck::Result PreferenceFileCheck::inspect(const std::filesystem::path& file) {
  Result result;
  bool present = false;
  if (!isUsablePath(file, present, result.reason)) {
    result.verdict = Verdict::Unusable;
    return result;
  }
  bool pendingLog = false;  // a log or journal SQLite replays onto the file first
  for (const char* suffix : kCompanions) {
    bool companionPresent = false;
    if (!isUsablePath(companion(file, suffix), companionPresent, result.reason)) {
      result.verdict = Verdict::Unusable;
      return result;
    }
    pendingLog =
        pendingLog || (companionPresent && std::strcmp(suffix, "-shm") != 0 && sizeOf(companion(file, suffix)) > 0);
  }
  if (!present) return result;
  result.verdict = Verdict::Usable;
  // An empty file is a store being created; only its first commit writes the header.
  if (sizeOf(file) > 0 && !pendingLog && !startsWithHeader(file)) {
    result.verdict = Verdict::NotADatabase;
    result.reason = "not an SQLite file";
  }
  return result;
}

void PreferenceFileCheck::removeWithCompanions(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::remove(file, ec);
  for (const char* suffix : kCompanions) std::filesystem::remove(companion(file, suffix), ec);
}

}  // namespace gm
