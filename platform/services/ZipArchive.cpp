#include "platform/services/ZipArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cctype>
#include <memory>
#include <system_error>

namespace gm {
namespace {

struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;
using EntryHandle = std::unique_ptr<zip_file_t, EntryCloser>;

struct Entry {
  zip_uint64_t index;
  std::string name;
  zip_uint64_t size;
  bool folder;
};

bool isSymlink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

ZipResult refused(std::string error) { return ZipResult{false, std::move(error), {}}; }

std::string writeEntry(zip_t* archive, const Entry& entry, const std::filesystem::path& target) {
  EntryHandle source(zip_fopen_index(archive, entry.index, 0));
  if (!source) return zip_strerror(archive);
  // O_NOFOLLOW: a link planted where the file goes is not written through.
  const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (out < 0) return std::error_code(errno, std::generic_category()).message();
  char buffer[64 * 1024];
  std::string error;
  zip_uint64_t total = 0;
  for (;;) {
    const zip_int64_t n = zip_fread(source.get(), buffer, sizeof buffer);
    if (n < 0) {
      error = zip_file_strerror(source.get());
      break;
    }
    if (n == 0) break;
    total += static_cast<zip_uint64_t>(n);
    if (total > entry.size) {  // more than the directory promised
      error = "the entry is larger than the archive says";
      break;
    }
    if (::write(out, buffer, static_cast<std::size_t>(n)) != n) {
      error = std::error_code(errno, std::generic_category()).message();
      break;
    }
  }
  ::close(out);
  return error;
}

}  // namespace

std::string ZipArchive::refusalFor(const std::string& name) {
  if (name.empty()) return "has an empty name";
  if (name.front() == '/' || name.front() == '\\') return "has an absolute path";
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])) != 0) {
    return "has an absolute path";
  }
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0) return "leads out of the folder (\"..\")";
    start = end + 1;
  }
  return "";
}

ZipResult ZipArchive::extract(const std::filesystem::path& archivePath, const std::filesystem::path& folder,
                              std::uint64_t maxBytes) {
  int openError = 0;
  ZipHandle archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &openError));
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, openError);
    ZipResult result = refused("cannot read the archive " + archivePath.string() + ": " + zip_error_strerror(&error));
    zip_error_fini(&error);
    return result;
  }

  std::vector<Entry> entries;
  std::uint64_t total = 0;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    zip_stat_t stat;
    if (zip_stat_index(archive.get(), index, ZIP_FL_ENC_RAW, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0) {
      return refused("entry " + std::to_string(i) + " of the archive cannot be read");
    }
    const std::string name = stat.name;
    if (const std::string why = refusalFor(name); !why.empty())
      return refused("refused entry \"" + name + "\": it " + why);
    if (isSymlink(archive.get(), index)) return refused("refused entry \"" + name + "\": it is a symbolic link");
    total += stat.size;
    if (total > maxBytes) return refused("the archive unpacks to more than " + std::to_string(maxBytes) + " bytes");
    entries.push_back(Entry{index, name, stat.size, name.back() == '/' || name.back() == '\\'});
  }

  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return refused("cannot create " + folder.string() + ": " + ec.message());
  ZipResult result{true, "", {}};
  for (const Entry& entry : entries) {
    std::string relative = entry.name;
    for (char& c : relative) c = c == '\\' ? '/' : c;
    const std::filesystem::path target = folder / std::filesystem::path(relative).relative_path();
    std::filesystem::create_directories(entry.folder ? target : target.parent_path(), ec);
    if (ec) return refused("cannot create the folder for \"" + entry.name + "\": " + ec.message());
    if (entry.folder) continue;
    if (const std::string error = writeEntry(archive.get(), entry, target); !error.empty()) {
      return refused("cannot unpack \"" + entry.name + "\": " + error);
    }
    result.written.push_back(entry.name);
  }
  return result;
}

}  // namespace gm
