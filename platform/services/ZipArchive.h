#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gm {

struct [[nodiscard]] ZipResult {
  bool ok = false;
  std::string error;                 // which entry was refused, or why the archive could not be read
  std::vector<std::string> written;  // entry names written, in archive order
  std::uint64_t unpackedBytes = 0;   // bytes written (when refused: up to then, and removed again)
};

// Unpacks downloaded archives. Every entry is checked before anything is
// written: absolute names, "..", control characters, symbolic links and
// encrypted entries are refused, so no entry can write outside the folder.
// The archive is unpacked into a temporary folder beside the target and moved
// into place only when every entry came out whole, so a refused archive
// leaves the folder as it was.
class ZipArchive {
 public:
  static constexpr std::uint64_t kDefaultMaxBytes = 256ull * 1024 * 1024;
  struct Limits {
    std::uint64_t maxBytes = kDefaultMaxBytes;  // all entries, as actually written
    std::uint64_t maxEntries = 4096;
    std::uint64_t maxRatio = 200;  // unpacked to packed size, of each entry and of the whole archive
  };
  // Entries this small may be packed as tightly as they like.
  static constexpr std::uint64_t kRatioFreeBytes = 1024 * 1024;

  [[nodiscard]] static ZipResult extract(const std::filesystem::path& archive, const std::filesystem::path& folder,
                                         std::uint64_t maxBytes = kDefaultMaxBytes);
  [[nodiscard]] static ZipResult extract(const std::filesystem::path& archive, const std::filesystem::path& folder,
                                         const Limits& limits);
  // Why an entry name may not be unpacked; empty when it may.
  [[nodiscard]] static std::string refusalFor(const std::string& entryName);
};

}  // namespace gm
