#pragma once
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
// frame thread at start-up, then used only by the writer thread.
class PreferenceDatabase {
 public:
  struct Opened {
    std::unique_ptr<PreferenceDatabase> database;  // empty: play goes on in memory
    std::vector<std::pair<std::string, PreferenceValue>> values;
  };

  // Never fails: a corrupt file is moved aside and replaced, an unwritable one
  // leaves the database empty; each case writes one error line.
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
  struct Attempt {
    OpenStatus status = OpenStatus::Unavailable;
    std::string error;
    std::unique_ptr<PreferenceDatabase> database;
    std::vector<std::pair<std::string, PreferenceValue>> values;
  };

  explicit PreferenceDatabase(std::filesystem::path file) : file_(std::move(file)) {}
  static Attempt attempt(const std::filesystem::path& file);
  static std::filesystem::path moveAside(const std::filesystem::path& file, std::string& error);
  OpenStatus configure(std::string& error);
  OpenStatus loadValues(std::vector<std::pair<std::string, PreferenceValue>>& out, std::string& error);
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
