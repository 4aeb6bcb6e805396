/*
 * Wraps std::filesystem, file streams and POSIX calls so that failures come back as false, an
 * empty optional or a shorter list. The std::filesystem calls take an error_code for this reason,
 * since their other overloads throw.
 */
#include "platform/services/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <system_error>

namespace gm {

bool FileSystem::exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

bool FileSystem::createFolders(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return !ec && std::filesystem::is_directory(folder, ec);
}

// A folder that does not exist counts as deleted, because remove_all reports no error for it.
bool FileSystem::deleteFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return !ec;
}

// An empty file gives an empty vector, which callers can tell from the nullopt of a failed read.
std::optional<std::vector<std::uint8_t>> FileSystem::readAllBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Opens first and then inspects the descriptor with fstat, so the type and size checked belong to
// the file that is read, even if the path is replaced in between.
std::optional<std::string> FileSystem::readRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                                       std::string& error) {
  // O_NONBLOCK: opening a FIFO nobody writes to returns at once instead of waiting.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = "cannot be read (" + std::error_code(errno, std::generic_category()).message() + ")";
    return std::nullopt;
  }
  struct stat info {};
  std::optional<std::string> text;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "is not a regular file";
  } else if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    error = "is larger than " + std::to_string(maxBytes) + " bytes";
  } else {
    // Set before reading, so an empty file gives an empty string and not nullopt.
    text.emplace();
    char buffer[65536];
    ssize_t n = 0;
    // Read no more than the cap even if the file grows meanwhile.
    while (text->size() <= maxBytes && (n = ::read(fd, buffer, sizeof buffer)) > 0) {
      text->append(buffer, static_cast<std::size_t>(n));
    }
    // The loop can pass the cap by up to one buffer. With maxBytes 100 and a file that grew to 150
    // bytes after fstat, all 150 may be read, and the text is then dropped here.
    if (n < 0 || text->size() > maxBytes) {
      error = n < 0 ? "cannot be read (" + std::error_code(errno, std::generic_category()).message() + ")"
                    : "is larger than " + std::to_string(maxBytes) + " bytes";
      text.reset();
    }
  }
  ::close(fd);
  return text;
}

bool FileSystem::writeAllBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the check must come after it to catch a late write
  // error such as a full disk. A failed open also shows up in that check.
  out.close();
  return !out.fail();
}

std::vector<FileSystem::FileEntry> FileSystem::listFiles(const std::filesystem::path& folder) {
  std::vector<FileEntry> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::filesystem::path& p = it->path();
    files.push_back(FileEntry{p.filename().string(), p.extension().string()});
  }
  // Directory order is unspecified, so sorting makes the result repeatable. Names compare by
  // character code, which puts "B.png" before "a.png".
  std::sort(files.begin(), files.end(), [](const FileEntry& a, const FileEntry& b) { return a.name < b.name; });
  return files;
}

}  // namespace gm
