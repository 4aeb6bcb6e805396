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
struct sqlite3_value;

namespace gm {

// The SQLite file behind the preferences (WAL, synchronous FULL, the log folded
// into the file after every commit, so no confirmed save waits in a log that
// damage could cut short). Opened on the frame thread at start-up, then used
// only by the writer thread. Every row carries a checksum of its value; the
// file's structure is checked on open.
class PreferenceDatabase {
 public:
  // The mark between the store's name and the time in a set-aside copy's name.
  static constexpr const char* kSetAsideMark = ".corrupt-";
  struct Opened {
    std::unique_ptr<PreferenceDatabase> database;  // empty: play goes on in memory
    std::vector<std::pair<std::string, PreferenceValue>> values;
  };

  // Never fails, and each case below writes one error line: damaged values
  // are dropped (they read as their defaults) and the rest kept; a file whose
  // structure is damaged is moved aside and what can still be read intact is
  // kept in a fresh one; an unwritable file is read but not written; a file
  // that cannot be opened for now (a full disk) is opened again by the next
  // commit; a path that is not a regular file is left alone.
  static Opened open(const std::filesystem::path& file);

  ~PreferenceDatabase();
  PreferenceDatabase(const PreferenceDatabase&) = delete;
  PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;

  // One transaction for all the batches, in order (a backlog of frames is
  // written together); false (see lastError) when the disk refused it.
  // Opens the file first when that failed so far.
  bool commit(const std::vector<PreferenceBatch>& batches);
  bool isOpen() const { return db_ != nullptr; }
  const std::string& lastError() const { return lastError_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  enum class OpenStatus { Ok, Corrupt, Unavailable };
  // A row of a kind a newer build wrote: put back as it was when the file is rebuilt.
  struct ForeignRow {
    std::string key;
    int kind = 0;
    std::shared_ptr<sqlite3_value> value;
    std::int64_t crc = 0;
  };
  struct Loaded {
    std::vector<std::pair<std::string, PreferenceValue>> values;
    std::vector<ForeignRow> foreignRows;
    std::vector<std::string> damagedKeys;
    std::vector<std::int64_t> damagedRows;
    bool hadChecksums = true;
  };
  struct Attempt {
    OpenStatus status = OpenStatus::Unavailable;
    std::string error;
    int code = 0;  // SQLite's primary result code of the failure
    std::unique_ptr<PreferenceDatabase> database;
    Loaded loaded;
  };

  explicit PreferenceDatabase(std::filesystem::path file) : file_(std::move(file)) {}
  static Attempt attempt(const std::filesystem::path& file);
  static Opened salvage(const std::filesystem::path& file, Attempt& damaged);
  static Opened readOnly(const std::filesystem::path& file, const std::string& why);
  static Opened later(const std::filesystem::path& file, const std::string& why);
  static bool readWithoutWriting(const std::filesystem::path& file, Loaded& loaded);
  OpenStatus openHere(Loaded& loaded, std::string& error, int& code);
  bool reopen();
  void closeHere();
  void foldLog();
  bool putBack(const std::vector<ForeignRow>& rows);
  bool holdsOtherData();
  static std::filesystem::path moveAside(const std::filesystem::path& file, std::string& error);
  OpenStatus configure(std::string& error);
  OpenStatus checkStructure(std::string& error);
  OpenStatus loadValues(Loaded& out, std::string& error);
  bool hasChecksumColumn();
  bool repair(const Loaded& loaded);
  bool prepareStatements();
  bool run(const char* sql);
  void fail(std::string error);
  bool writeChange(const PreferenceChange& change);
  void finalizeStatements();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  std::string lastError_;
  int lastCode_ = 0;
};

}  // namespace gm
