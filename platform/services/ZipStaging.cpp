/*
 * Gives an unpacker a hidden scratch folder beside the target, then renames the finished files
 * across. The constructor either makes the folder or records an error, so error() has to be
 * checked before anything else is called. Entries then go in through createFile and createFolder,
 * and moveIntoPlace comes last. All three build folders through makeRealFolders, and the
 * destructor deletes the scratch folder with whatever is still in it.
 */
#include "platform/services/ZipStaging.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <system_error>

namespace gm {
namespace {

std::string errnoText() { return std::error_code(errno, std::generic_category()).message(); }

}  // namespace

ZipStaging::ZipStaging(const std::filesystem::path& target) : target_(target) {
  if (!target_.has_filename()) target_ = target_.parent_path();  // "CP Plugin/" names the folder too
  std::error_code ec;
  if (!target_.parent_path().empty()) std::filesystem::create_directories(target_.parent_path(), ec);
  if (ec) {
    error_ = "cannot create " + target_.parent_path().string() + ": " + ec.message();
    return;
  }
  // Built by appending: g++ 12 at -O3 warns (-Wrestrict, a false alarm) on "." + string.
  std::string hidden = ".";
  hidden += target_.filename().string();
  hidden += ".unpack-XXXXXX";
  std::string pattern = (target_.parent_path() / hidden).string();
  // mkdtemp replaces the six X characters inside the string, so pattern holds the real name
  // afterwards; for a target "maps" that is ".maps.unpack-" plus six characters.
  if (mkdtemp(pattern.data()) == nullptr) {
    error_ = "cannot create a folder beside " + target_.string() + ": " + errnoText();
    return;
  }
  folder_ = pattern;
}

ZipStaging::~ZipStaging() {
  std::error_code ec;
  // folder_ stays empty when the constructor failed, so nothing is removed then. A failure to
  // delete goes into ec and is dropped, as a destructor must not throw.
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

int ZipStaging::createFile(const std::string& relative, std::string& error) {
  const std::filesystem::path path(relative);
  error = makeRealFolders(folder_, path.parent_path());
  if (!error.empty()) return -1;
  // O_EXCL: a second entry of the same name is a clash, not an overwrite.
  const int fd = ::open((folder_ / path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) error = errno == EEXIST ? "another entry has the same name" : errnoText();
  return fd;
}

std::string ZipStaging::createFolder(const std::string& relative) { return makeRealFolders(folder_, relative); }

std::string ZipStaging::moveIntoPlace(const std::vector<std::string>& files, const std::vector<std::string>& folders) {
  std::error_code ec;
  std::filesystem::create_directories(target_, ec);
  if (ec) return "cannot create " + target_.string() + ": " + ec.message();
  for (const std::string& folder : folders) {
    if (std::string error = makeRealFolders(target_, folder); !error.empty()) return "\"" + folder + "\": " + error;
  }
  for (const std::string& file : files) {
    const std::filesystem::path path(file);
    if (std::string error = makeRealFolders(target_, path.parent_path()); !error.empty()) {
      return "\"" + file + "\": " + error;
    }
    // rename replaces a file or a link at the place, never writes through it.
    if (::rename((folder_ / path).c_str(), (target_ / path).c_str()) != 0) return "\"" + file + "\": " + errnoText();
  }
  return "";
}

std::string ZipStaging::makeRealFolders(const std::filesystem::path& base, const std::filesystem::path& relative) {
  std::filesystem::path at = base;
  for (const std::filesystem::path& part : relative) {
    if (part.empty() || part == ".") continue;
    at /= part;
    std::error_code ec;
    // symlink_status looks at the link itself, so even a link to a folder is refused. For "a/b"
    // this checks base/a, then base/a/b.
    const std::filesystem::file_status status = std::filesystem::symlink_status(at, ec);
    if (status.type() == std::filesystem::file_type::directory) continue;
    if (status.type() != std::filesystem::file_type::not_found) return at.string() + " is not a folder";
    // create_directory returns false without an error when the folder already exists, so only a
    // set ec counts as a failure.
    if (!std::filesystem::create_directory(at, ec) && ec) return "cannot create " + at.string() + ": " + ec.message();
  }
  return "";
}

}  // namespace gm
