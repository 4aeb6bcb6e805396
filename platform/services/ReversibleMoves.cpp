/*
 * Moves files by rename and remembers each step, so the whole set can be taken back. The
 * constructor makes the folder for replaced files, move fills it, and then either undo restores
 * everything or the destructor deletes what was replaced. If that folder could not be made, each
 * move returns the constructor's error and touches nothing.
 */
#include "platform/services/ReversibleMoves.h"

#include <stdio.h>
#include <stdlib.h>

#include <cerrno>
#include <system_error>

namespace gm {
namespace {

std::string errnoText() { return std::error_code(errno, std::generic_category()).message(); }

}  // namespace

ReversibleMoves::ReversibleMoves(const std::filesystem::path& beside) {
  // mkdtemp writes the unique name over the X characters in place, so the pattern must be a
  // writable string.
  std::string pattern = (beside / (std::string(kKeptPrefix) + "XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    error_ = "cannot create a folder in " + beside.string() + ": " + errnoText();
    return;
  }
  keptFolder_ = pattern;
}

ReversibleMoves::~ReversibleMoves() {
  std::error_code ec;
  if (!keptFolder_.empty()) std::filesystem::remove_all(keptFolder_, ec);
}

std::string ReversibleMoves::move(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (keptFolder_.empty()) return error_;
  Move done{from, to, {}};
  std::error_code ec;
  // Looks at the link itself, so a link to a folder is replaced like a file, while a real folder
  // is refused.
  const std::filesystem::file_status there = std::filesystem::symlink_status(to, ec);
  if (there.type() == std::filesystem::file_type::directory) return "a folder is in the way";
  if (std::filesystem::exists(there)) {
    done.kept = keptFolder_ / std::to_string(kept_++);
    if (::rename(to.c_str(), done.kept.c_str()) != 0) return errnoText();
  }
  if (::rename(from.c_str(), to.c_str()) != 0) {
    // Read before the rename below, which may overwrite errno.
    const std::string why = errnoText();
    if (!done.kept.empty()) ::rename(done.kept.c_str(), to.c_str());
    return why;
  }
  moves_.push_back(std::move(done));
  return "";
}

void ReversibleMoves::undo() {
  // Newest first matters when two moves share a target: the second one's kept file is the first
  // one's new file, and must be back before the first is undone.
  for (auto it = moves_.rbegin(); it != moves_.rend(); ++it) {
    ::rename(it->to.c_str(), it->from.c_str());
    if (!it->kept.empty()) ::rename(it->kept.c_str(), it->to.c_str());
  }
  moves_.clear();
  std::error_code ec;
  for (auto it = madeFolders_.rbegin(); it != madeFolders_.rend(); ++it) std::filesystem::remove(*it, ec);
  madeFolders_.clear();
}

}  // namespace gm
