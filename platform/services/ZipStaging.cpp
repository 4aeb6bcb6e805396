/*
 * Builds an unpacked archive in a hidden folder next to the target and then renames its files into
 * place. A caller checks error() first, since with folder_ empty the create calls would work on
 * paths relative to the working directory; then it creates files and folders and calls
 * moveIntoPlace. Both halves go through makeRealFolders, which checks each path part below its
 * base for links and files.
 */
#include "platform/services/ZipStaging.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <system_error>

#include "platform/services/ReversibleMoves.h"

namespace gm {
namespace {

std::string errnoText() { return std::error_code(errno, std::generic_category()).message(); }

}  // namespace

ZipStaging::ZipStaging(const std::filesystem::path& target) : target_(target) {
  if (!target_.has_filename()) target_ = target_.parent_path();  // "CP Plugin/" names the folder too
  std::error_code ec;
  // A bare name such as "pack" has an empty parent: there is nothing to create, and the staging
  // folder lands in the working directory.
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
  // mkdtemp puts the chosen name into pattern itself: for mods/pack it may be
  // mods/.pack.unpack-a1B2c3.
  if (mkdtemp(pattern.data()) == nullptr) {
    error_ = "cannot create a folder beside " + target_.string() + ": " + errnoText();
    return;
  }
  folder_ = pattern;
}

ZipStaging::~ZipStaging() {
  std::error_code ec;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

int ZipStaging::createFile(const std::string& relative, std::string& error) {
  const std::filesystem::path path(relative);
  // An archive need not list a folder before the files in it, so the parents are made here.
  error = makeRealFolders(folder_, path.parent_path());
  if (!error.empty()) return -1;
  // O_EXCL: a second entry of the same name is a clash, not an overwrite.
  const int fd = ::open((folder_ / path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) error = errno == EEXIST ? "another entry has the same name" : errnoText();
  return fd;
}

std::string ZipStaging::createFolder(const std::string& relative) { return makeRealFolders(folder_, relative); }

std::string ZipStaging::moveIntoPlace(const std::vector<std::string>& files, const std::vector<std::string>& folders) {
  // Takes only folders that were not there before, so an undo leaves the older ones alone.
  std::vector<std::filesystem::path> made;
  std::string error = makeRealFolders(target_.parent_path(), target_.filename(), &made);
  if (!error.empty()) return error;
  ReversibleMoves moves(target_.parent_path());
  if (!moves.error().empty()) return moves.error();
  for (std::size_t i = 0; error.empty() && i < folders.size(); ++i) {
    error = makeRealFolders(target_, folders[i], &made);
    if (!error.empty()) error = "\"" + folders[i] + "\": " + error;
  }
  for (std::size_t i = 0; error.empty() && i < files.size(); ++i) {
    const std::filesystem::path path(files[i]);
    // Checked again in the target, which may hold links or files where the staging had folders.
    error = makeRealFolders(target_, path.parent_path(), &made);
    // A rename replaces a file or a link at the place, never writes through it.
    if (error.empty()) error = moves.move(folder_ / path, target_ / path);
    if (!error.empty()) error = "\"" + files[i] + "\": " + error;
  }
  if (error.empty()) return "";
  for (const std::filesystem::path& folder : made) moves.madeFolder(folder);
  moves.undo();
  return error;
}

// Looks in folder and one level below. Names decide, so a staging still in use matches too, and
// this must not run beside an unpack there. The 14 characters are ".unpack-" and mkdtemp's six: in
// ".pack.unpack-a1B2c3", 19 long, the compare starts at 5.
void ZipStaging::removeLeftovers(const std::filesystem::path& folder) {
  auto isLeftover = [](const std::filesystem::directory_entry& entry) {
    std::error_code ec;
    const std::string name = entry.path().filename().string();
    const bool ours = (name.size() > 14 && name[0] == '.' && name.compare(name.size() - 14, 8, ".unpack-") == 0) ||
                      (name.size() == 16 && name.rfind(ReversibleMoves::kKeptPrefix, 0) == 0);
    return ours && entry.is_directory(ec) && !entry.is_symlink(ec);
  };
  // Collected first and removed after the loops, so no folder loses entries while it is being
  // iterated.
  std::vector<std::filesystem::path> leftovers;
  std::vector<std::filesystem::path> inner;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (isLeftover(*it))
      leftovers.push_back(it->path());
    else if (it->is_directory(ec) && !it->is_symlink(ec))
      inner.push_back(it->path());
  }
  for (const std::filesystem::path& sub : inner) {
    std::error_code subError;
    for (std::filesystem::directory_iterator it(sub, subError), end; !subError && it != end; it.increment(subError)) {
      if (isLeftover(*it)) leftovers.push_back(it->path());
    }
  }
  for (const std::filesystem::path& path : leftovers) std::filesystem::remove_all(path, ec);
}

// ".." is not filtered here; entry names have passed ZipArchive::refusalFor by then.
std::string ZipStaging::makeRealFolders(const std::filesystem::path& base, const std::filesystem::path& relative,
                                        std::vector<std::filesystem::path>* made) {
  std::filesystem::path at = base;
  for (const std::filesystem::path& part : relative) {
    if (part.empty() || part == ".") continue;
    at /= part;
    std::error_code ec;
    // symlink_status does not follow links, so a link to a folder is refused as well.
    const std::filesystem::file_status status = std::filesystem::symlink_status(at, ec);
    if (status.type() == std::filesystem::file_type::directory) continue;
    if (status.type() != std::filesystem::file_type::not_found) return at.string() + " is not a folder";
    if (!std::filesystem::create_directory(at, ec) && ec) return "cannot create " + at.string() + ": " + ec.message();
    if (made != nullptr) made->push_back(at);
  }
  return "";
}

}  // namespace gm
