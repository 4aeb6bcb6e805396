/*
 * Unpacks a zip archive through libzip in three passes: list and check, unpack into a staging
 * folder, move into place. listEntries goes through the whole directory first, so a bad last entry
 * is found before a staging folder exists. The Entry list it fills then drives the unpacking,
 * where copyEntry counts real bytes against the declared size, the ratio and one Budget shared by
 * the entries. Errors travel as strings, empty for success, until extract turns them into a
 * refused ZipResult, and ZipStaging's destructor removes what was unpacked.
 */
#include "platform/services/ZipArchive.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cctype>
#include <limits>
#include <memory>
#include <system_error>

#include "platform/services/ZipStaging.h"

namespace gm {
namespace {

// zip_discard closes without writing changes and cannot fail, which suits an archive opened
// read-only.
struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;
using EntryHandle = std::unique_ptr<zip_file_t, EntryCloser>;

struct Entry {
  // Entries are reopened by this index, so the name is not looked up a second time.
  zip_uint64_t index;
  std::string name;      // as stored
  std::string relative;  // with '/' between folders
  zip_uint64_t size;     // as declared
  zip_uint64_t allowed;  // the most this entry may unpack to, by the ratio cap
  bool folder;
};

// What the whole archive may still write.
struct Budget {
  std::uint64_t left;
};

// With Unix as the origin, the file mode is in the upper 16 bits: 0xA1FF0000 gives 0120777, whose
// type bits are S_IFLNK. When the attributes cannot be read, the entry counts as no link and is
// unpacked as a plain file, since nothing here creates links.
bool isSymlink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

bool isEncrypted(const zip_stat_t& stat) {
  return (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE;
}

// Saturates where packed * ratio would overflow; ratio must not be 0. At 200, 10,000 packed bytes
// may become 2,000,000, while 1,000 would give 200,000 and get the floor of 1,048,576 instead.
std::uint64_t ratioAllowance(std::uint64_t packed, std::uint64_t ratio) {
  const std::uint64_t byRatio = packed > std::numeric_limits<std::uint64_t>::max() / ratio
                                    ? std::numeric_limits<std::uint64_t>::max()
                                    : packed * ratio;
  return std::max(byRatio, ZipArchive::kRatioFreeBytes);
}

std::uint64_t allowedBytes(const zip_stat_t& stat, std::uint64_t ratio) {
  // An unknown packed size counts as 0, which leaves the entry only kRatioFreeBytes.
  return ratioAllowance((stat.valid & ZIP_STAT_COMP_SIZE) != 0 ? stat.comp_size : 0, ratio);
}

// The cap, or less for a small archive: many small entries, each within the
// ratio, cannot together unpack to more than the ratio allows the whole file.
ZipArchive::Limits limitsFor(const std::filesystem::path& archive, ZipArchive::Limits limits) {
  std::error_code ec;
  const std::uint64_t packed = std::filesystem::file_size(archive, ec);
  // If the file's size cannot be read, the asked cap stays as it is.
  if (!ec) limits.maxBytes = std::min(limits.maxBytes, ratioAllowance(packed, limits.maxRatio));
  return limits;
}

ZipResult refused(std::string error) { return ZipResult{false, std::move(error), {}, 0}; }

std::string tooLarge(const ZipArchive::Limits& limits) {
  return "the archive unpacks to more than " + std::to_string(limits.maxBytes) + " bytes";
}

// Copies one entry's bytes, counting what is actually written, not what the
// directory declares.
std::string copyEntry(zip_file_t* source, int out, const Entry& entry, Budget& budget,
                      const ZipArchive::Limits& limits) {
  char buffer[64 * 1024];
  zip_uint64_t total = 0;
  for (;;) {
    const zip_int64_t n = zip_fread(source, buffer, sizeof buffer);
    if (n < 0) return zip_file_strerror(source);
    if (n == 0) return "";
    const auto bytes = static_cast<zip_uint64_t>(n);
    total += bytes;
    // The checks come before the write, so a chunk that breaks a limit does not reach the disk.
    if (total > entry.size) return "the entry is larger than the archive says";
    if (total > entry.allowed) return "the entry is packed more tightly than " + std::to_string(limits.maxRatio) + ":1";
    // Comparing first keeps the unsigned subtraction below from wrapping.
    if (bytes > budget.left) return tooLarge(limits);
    budget.left -= bytes;
    if (::write(out, buffer, static_cast<std::size_t>(n)) != n) {
      return std::error_code(errno, std::generic_category()).message();
    }
  }
}

std::string writeEntry(zip_t* archive, const Entry& entry, ZipStaging& staging, Budget& budget,
                       const ZipArchive::Limits& limits) {
  // Opened before the output file, so an entry libzip cannot open leaves no empty file.
  EntryHandle source(zip_fopen_index(archive, entry.index, 0));
  if (!source) return zip_strerror(archive);
  std::string error;
  const int out = staging.createFile(entry.relative, error);
  if (out < 0) return error;
  error = copyEntry(source.get(), out, entry, budget, limits);
  // close can report a write error that came late; an earlier error is kept, as it is nearer the
  // cause.
  if (::close(out) != 0 && error.empty()) error = std::error_code(errno, std::generic_category()).message();
  return error;
}

// Every entry checked by its name and declared size before any byte is written.
ZipResult listEntries(zip_t* archive, const ZipArchive::Limits& limits, std::vector<Entry>& entries) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) {
    return refused("the archive has more than " + std::to_string(limits.maxEntries) + " entries");
  }
  std::uint64_t declaredLeft = limits.maxBytes;
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    zip_stat_t stat;
    // ZIP_FL_ENC_RAW gives the name's stored bytes unconverted, so refusalFor judges the same
    // bytes the path is made from.
    if (zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0) {
      return refused("entry " + std::to_string(i) + " of the archive cannot be read");
    }
    const std::string name = stat.name;
    const std::string quoted = "refused entry \"" + name + "\": it ";
    if (const std::string why = ZipArchive::refusalFor(name); !why.empty()) return refused(quoted + why);
    if (isSymlink(archive, index)) return refused(quoted + "is a symbolic link");
    if (isEncrypted(stat)) return refused(quoted + "is encrypted");
    // Compared with what is left, so no declared size can wrap the sum.
    if (stat.size > declaredLeft) return refused(tooLarge(limits));
    declaredLeft -= stat.size;
    const std::uint64_t allowed = allowedBytes(stat, limits.maxRatio);
    if (stat.size > allowed) {
      return refused(quoted + "is packed more tightly than " + std::to_string(limits.maxRatio) + ":1");
    }
    std::string relative = name;
    // refusalFor has treated both slashes as separators, so this cannot bring up a new ".." part;
    // "art\a.png" becomes "art/a.png".
    for (char& c : relative) c = c == '\\' ? '/' : c;
    // back() is valid because empty names were refused above.
    entries.push_back(Entry{index, name, relative, stat.size, allowed, relative.back() == '/'});
  }
  return ZipResult{true, "", {}, 0};
}

}  // namespace

// The texts returned complete the sentence that listEntries begins with "it ".
std::string ZipArchive::refusalFor(const std::string& name) {
  if (name.empty()) return "has an empty name";
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "has a control character in its name";
  }
  if (name.front() == '/' || name.front() == '\\') return "has an absolute path";
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])) != 0) {
    return "has an absolute path";
  }
  std::size_t start = 0;
  // Compares whole parts, so "a..b" passes and "a/.." is refused: end is 1, start becomes 2, and
  // the rest is "..". After the last part start is size() + 1, which ends the loop.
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
  Limits limits;
  limits.maxBytes = maxBytes;
  return extract(archivePath, folder, limits);
}

ZipResult ZipArchive::extract(const std::filesystem::path& archivePath, const std::filesystem::path& folder,
                              const Limits& askedLimits) {
  const Limits limits = limitsFor(archivePath, askedLimits);
  int openError = 0;
  // ZIP_CHECKCONS: a local header that disagrees with the central directory is refused.
  ZipHandle archive(zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &openError));
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, openError);
    ZipResult result = refused("cannot read the archive " + archivePath.string() + ": " + zip_error_strerror(&error));
    zip_error_fini(&error);
    return result;
  }
  std::vector<Entry> entries;
  if (ZipResult listed = listEntries(archive.get(), limits, entries); !listed.ok) return listed;

  // Each return below destroys the staging, and with it what is still in the folder.
  ZipStaging staging(folder);
  if (!staging.error().empty()) return refused(staging.error());
  Budget budget{limits.maxBytes};
  std::vector<std::string> files;
  std::vector<std::string> folders;
  for (const Entry& entry : entries) {
    const std::string error =
        entry.folder ? staging.createFolder(entry.relative) : writeEntry(archive.get(), entry, staging, budget, limits);
    if (!error.empty()) {
      ZipResult result = refused("cannot unpack \"" + entry.name + "\": " + error);
      result.unpackedBytes = limits.maxBytes - budget.left;
      return result;
    }
    (entry.folder ? folders : files).push_back(entry.relative);
  }
  if (const std::string error = staging.moveIntoPlace(files, folders); !error.empty()) {
    return refused("cannot move the unpacked files into " + folder.string() + ": " + error);
  }
  ZipResult result{true, "", {}, limits.maxBytes - budget.left};
  // Reports the names as stored, not the '/' form used for the paths.
  for (const Entry& entry : entries) {
    if (!entry.folder) result.written.push_back(entry.name);
  }
  return result;
}

}  // namespace gm
