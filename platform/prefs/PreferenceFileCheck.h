#pragma once
#include <filesystem>
#include <string>

namespace gm {

// What lies at the store's path, looked at before SQLite opens it: SQLite
// would block on a FIFO and takes a file that is not a database, or is cut
// to a few bytes, for a new empty one.
class PreferenceFileCheck {
 public:
  enum class Verdict { Absent, Usable, Unusable, NotADatabase };
  struct Result {
    Verdict verdict = Verdict::Absent;
    std::string reason;  // for Unusable and NotADatabase
  };

  static Result inspect(const std::filesystem::path& file);
  // The store's file with the companions SQLite keeps beside it.
  static std::filesystem::path companion(const std::filesystem::path& file, const char* suffix);
  // Removes the file and its companions (what a failed first open created).
  static void removeWithCompanions(const std::filesystem::path& file);

  static constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
};

}  // namespace gm
