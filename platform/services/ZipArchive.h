#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gm {

struct ZipResult {
  bool ok = false;
  std::string error;                // which entry was refused, or why the archive could not be read
  std::vector<std::string> written;  // entry names written, in archive order
};

// Unpacks downloaded archives. Every entry is checked before anything is
// written: absolute names, ".." and symbolic links are refused, so no entry
// can write outside the folder.
class ZipArchive {
 public:
  static constexpr std::uint64_t kDefaultMaxBytes = 256ull * 1024 * 1024;  // all entries unpacked

  static ZipResult extract(const std::filesystem::path& archive, const std::filesystem::path& folder,
                           std::uint64_t maxBytes = kDefaultMaxBytes);
  // Why an entry name may not be unpacked; empty when it may.
  static std::string refusalFor(const std::string& entryName);
};

}  // namespace gm
