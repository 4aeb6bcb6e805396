#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gm {

// File helpers for the app's data folder. Each works on exactly the path it is
// given (no ~, globs or shell), reports failure by its result and never throws.
class FileSystem {
 public:
  struct FileEntry {
    std::string name;       // "com.gravmoor.hunt.png"
    std::string extension;  // ".png", as written (case kept)
  };

  static bool exists(const std::filesystem::path& path);
  static bool createFolders(const std::filesystem::path& folder);  // with missing parents
  // The folder and everything in it; symbolic links are removed, never followed.
  static bool deleteFolder(const std::filesystem::path& folder);
  static std::optional<std::vector<std::uint8_t>> readAllBytes(const std::filesystem::path& file);
  // A file a user points at: only a regular file (no FIFO, device or folder,
  // so nothing blocks or streams without end) of at most maxBytes; else empty,
  // with the reason in `error`.
  static std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                                    std::string& error);
  static bool writeAllBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
  // Regular files directly in the folder, sorted by name.
  static std::vector<FileEntry> listFiles(const std::filesystem::path& folder);
};

}  // namespace gm
