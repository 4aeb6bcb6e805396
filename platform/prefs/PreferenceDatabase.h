#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/prefs/PreferenceValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace gm {

// The SQLite file behind the preferences (WAL, synchronous FULL). Opened on the
// frame thread at start-up, then used only by the writer thread. Every row
// carries a checksum of its value; the file's structure is checked on open.
class PreferenceDatabase {
 public:
  struct Opened {
    std::unique_ptr<PreferenceDatabase> database;  // empty: play goes on in memory
    std::vector<std::pair<std::string, PreferenceValue>> values;
  };

  // Never fails, and each case below writes one error line: damaged values
  // are dropped (they read as their defaults) and the rest kept; a file whose
  // structure is damaged is moved aside and what can still be read intact is
  // kept in a fresh one; an unwritable file is read but not written.
  static Opened open(const std::filesystem::path& file);

  ~PreferenceDatabase();
  PreferenceDatabase(const PreferenceDatabase&) = delete;
  PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;

  // One transaction for all the batches, in order (a backlog of frames is
  // written together); false (see lastError) when the disk refused it.
  bool commit(const std::vector<PreferenceBatch>& batches);
  const std::string& lastError() const { return lastError_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  enum class OpenStatus { Ok, Corrupt, Unavailable };
  struct Loaded {
    std::vector<std::pair<std::string, PreferenceValue>> values;
    std::vector<std::string> damagedKeys;
    std::vector<std::int64_t> damagedRows;
    bool hadChecksums = true;
  };
  struct Attempt {
    OpenStatus status = OpenStatus::Unavailable;
    std::string error;
    std::unique_ptr<PreferenceDatabase> database;
    Loaded loaded;
  };

  explicit PreferenceDatabase(std::filesystem::path file) : file_(std::move(file)) {}
  static Attempt attempt(const std::filesystem::path& file);
  static Opened salvage(const std::filesystem::path& file, Attempt& damaged);
  static Opened readOnly(const std::filesystem::path& file, const std::string& why);
  static std::filesystem::path moveAside(const std::filesystem::path& file, std::string& error);
  OpenStatus configure(std::string& error);
  OpenStatus checkStructure(std::string& error);
  OpenStatus loadValues(Loaded& out, std::string& error);
  bool hasChecksumColumn();
  bool repair(const Loaded& loaded);
  bool prepareStatements();
  bool run(const char* sql);
  bool writeChange(const PreferenceChange& change);
  void finalizeStatements();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  std::string lastError_;
};

}  // namespace gm
