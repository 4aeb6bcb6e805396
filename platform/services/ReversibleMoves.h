#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace gm {

// Renames files into a folder so that all of them land or none does: what
// a rename replaces waits in a folder of its own on the same disk, and
// undo() takes the new files out and puts the old ones back, in reverse.
// Kept files are removed with their folder once the moves are confirmed.
class ReversibleMoves {
 public:
  // Replaced files wait in a new hidden folder in `beside` (a sibling of the target).
  explicit ReversibleMoves(const std::filesystem::path& beside);
  ~ReversibleMoves();  // confirms: the replaced files go
  ReversibleMoves(const ReversibleMoves&) = delete;
  ReversibleMoves& operator=(const ReversibleMoves&) = delete;

  const std::string& error() const { return error_; }
  // Renames `from` to `to` (a file or a link at `to` is replaced, never written through).
  std::string move(const std::filesystem::path& from, const std::filesystem::path& to);
  // A folder made for the moves, removed again by undo() when it is empty.
  void madeFolder(const std::filesystem::path& folder) { madeFolders_.push_back(folder); }
  void undo();

  // The prefix of the folders replaced files wait in, for a later start to find left-overs.
  static constexpr const char* kKeptPrefix = ".replaced-";

 private:
  struct Move {
    std::filesystem::path from;
    std::filesystem::path to;
    std::filesystem::path kept;  // empty: nothing was at `to`
  };
  std::filesystem::path keptFolder_;
  std::vector<Move> moves_;
  std::vector<std::filesystem::path> madeFolders_;
  std::string error_;
  int kept_ = 0;
};

}  // namespace gm
