#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace gm {

// The temporary folder an archive is unpacked into, beside its target folder
// (so moving the entries into place is a rename on the same disk). Removed
// with whatever is left in it when the staging ends.
class ZipStaging {
 public:
  explicit ZipStaging(const std::filesystem::path& target);
  ~ZipStaging();
  ZipStaging(const ZipStaging&) = delete;
  ZipStaging& operator=(const ZipStaging&) = delete;

  // Empty when the folder was made; otherwise why not.
  const std::string& error() const { return error_; }

  // A new file for the entry (never one already there, never through a
  // link); -1 with errno set when it cannot be made.
  int createFile(const std::string& relative, std::string& error);
  std::string createFolder(const std::string& relative);
  // Renames each staged file into the target, in order, and makes the
  // folders; when one fails, every file and folder is put back as it was.
  std::string moveIntoPlace(const std::vector<std::string>& files, const std::vector<std::string>& folders);

  // Makes every folder of `relative` below `base`; refuses a component that
  // is a file or a symbolic link, so nothing is written through one. The
  // folders it made are added to `made`, when given.
  static std::string makeRealFolders(const std::filesystem::path& base, const std::filesystem::path& relative,
                                     std::vector<std::filesystem::path>* made = nullptr);
  // Removes the staging folders (and the folders of replaced files) that a
  // process killed while unpacking left in `folder` or a folder in it.
  static void removeLeftovers(const std::filesystem::path& folder);

 private:
  std::filesystem::path target_;
  std::filesystem::path folder_;
  std::string error_;
};

}  // namespace gm
