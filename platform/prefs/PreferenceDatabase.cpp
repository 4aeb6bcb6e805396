#include "platform/prefs/PreferenceDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/core/Log.h"

namespace gm {
namespace {

enum Kind { KindInt = 0, KindFloat = 1, KindString = 2 };

bool isCorruption(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string timestampSuffix() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
  return std::filesystem::path(file.string() + suffix);
}

PreferenceValue readValue(sqlite3_stmt* row) {
  switch (sqlite3_column_int(row, 1)) {
    case KindInt:
      return sqlite3_column_int(row, 2);
    case KindFloat:
      return static_cast<float>(sqlite3_column_double(row, 2));
    case KindString: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
      return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
    }
    default:
      return std::monostate{};  // a kind this build does not know: skipped
  }
}

}  // namespace

PreferenceDatabase::Opened PreferenceDatabase::open(const std::filesystem::path& file) {
  Attempt first = attempt(file);
  if (first.status == OpenStatus::Corrupt) {
    std::string moveError;
    const std::filesystem::path aside = moveAside(file, moveError);
    if (aside.empty()) {
      Log::error("Preferences: " + file.string() + " is unreadable (" + first.error +
                 ") and could not be moved aside (" + moveError + "); keeping preferences in memory for this run");
      return {};
    }
    Log::error("Preferences: " + file.string() + " is unreadable (" + first.error + "); moved it to " + aside.string() +
               " and started a fresh store");
    first = attempt(file);
  }
  if (first.status != OpenStatus::Ok) {
    Log::error("Preferences: cannot write " + file.string() + " (" + first.error +
               "); keeping preferences in memory for this run");
    return {};
  }
  return Opened{std::move(first.database), std::move(first.values)};
}

PreferenceDatabase::~PreferenceDatabase() {
  finalizeStatements();
  if (db_ != nullptr) sqlite3_close(db_);
}

PreferenceDatabase::Attempt PreferenceDatabase::attempt(const std::filesystem::path& file) {
  Attempt result;
  std::unique_ptr<PreferenceDatabase> database(new PreferenceDatabase(file));
  const int code = sqlite3_open_v2(file.c_str(), &database->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    result.error = database->db_ ? sqlite3_errmsg(database->db_) : sqlite3_errstr(code);
    result.status = isCorruption(code) ? OpenStatus::Corrupt : OpenStatus::Unavailable;
    return result;
  }
  result.status = database->configure(result.error);
  if (result.status == OpenStatus::Ok) result.status = database->loadValues(result.values, result.error);
  if (result.status == OpenStatus::Ok && !database->prepareStatements()) {
    result.status = OpenStatus::Unavailable;
    result.error = database->lastError_;
  }
  if (result.status == OpenStatus::Ok) result.database = std::move(database);
  return result;
}

std::filesystem::path PreferenceDatabase::moveAside(const std::filesystem::path& file, std::string& error) {
  const std::string suffix = ".corrupt-" + timestampSuffix();
  std::filesystem::path aside = withSuffix(file, suffix);
  for (int n = 1; std::filesystem::exists(aside); ++n) aside = withSuffix(file, suffix + "-" + std::to_string(n));
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    error = ec.message();
    return {};
  }
  // The write-ahead log belongs to the broken file; the shared-memory index is rebuilt.
  const std::filesystem::path wal = withSuffix(file, "-wal");
  if (std::filesystem::exists(wal, ec)) std::filesystem::rename(wal, withSuffix(aside, "-wal"), ec);
  std::filesystem::remove(withSuffix(file, "-shm"), ec);
  return aside;
}

PreferenceDatabase::OpenStatus PreferenceDatabase::configure(std::string& error) {
  sqlite3_busy_timeout(db_, 2000);
  const char* const setup[] = {
      "PRAGMA journal_mode=WAL",
      "PRAGMA synchronous=FULL",
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
  };
  for (const char* sql : setup) {
    char* message = nullptr;
    const int code = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
      error = message ? message : sqlite3_errstr(code);
      sqlite3_free(message);
      return isCorruption(sqlite3_extended_errcode(db_)) || isCorruption(code) ? OpenStatus::Corrupt
                                                                               : OpenStatus::Unavailable;
    }
  }
  return OpenStatus::Ok;
}

PreferenceDatabase::OpenStatus PreferenceDatabase::loadValues(std::vector<std::pair<std::string, PreferenceValue>>& out,
                                                              std::string& error) {
  // A damaged page deep in the file only shows when read; check the whole file once at start-up.
  sqlite3_stmt* check = nullptr;
  int code = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  std::string verdict;
  if (code == SQLITE_OK && (code = sqlite3_step(check)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    verdict = text ? text : "";
  }
  sqlite3_finalize(check);
  if (verdict != "ok") {
    error = verdict.empty() ? sqlite3_errmsg(db_) : "integrity check: " + verdict;
    return verdict.empty() && !isCorruption(code) ? OpenStatus::Unavailable : OpenStatus::Corrupt;
  }
  sqlite3_stmt* rows = nullptr;
  code = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM preferences", -1, &rows, nullptr);
  while (rows != nullptr && (code = sqlite3_step(rows)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
    PreferenceValue value = readValue(rows);
    if (key != nullptr && !std::holds_alternative<std::monostate>(value)) out.emplace_back(key, std::move(value));
  }
  sqlite3_finalize(rows);
  if (code != SQLITE_DONE) {
    error = sqlite3_errmsg(db_);
    return isCorruption(code) ? OpenStatus::Corrupt : OpenStatus::Unavailable;
  }
  return OpenStatus::Ok;
}

bool PreferenceDatabase::prepareStatements() {
  const char* const upsert =
      "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
  if (sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM preferences WHERE key = ?1", -1, &remove_, nullptr) != SQLITE_OK) {
    lastError_ = sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

bool PreferenceDatabase::commit(const std::vector<PreferenceBatch>& batches) {
  if (!run("BEGIN IMMEDIATE")) return false;
  bool ok = true;
  for (const PreferenceBatch& batch : batches) {
    ok = ok && (!batch.clearFirst || run("DELETE FROM preferences"));
    for (std::size_t i = 0; ok && i < batch.changes.size(); ++i) ok = writeChange(batch.changes[i]);
  }
  if (ok && run("COMMIT")) return true;
  const std::string failure = lastError_;
  run("ROLLBACK");
  lastError_ = failure;
  return false;
}

bool PreferenceDatabase::run(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  lastError_ = message ? message : sqlite3_errmsg(db_);
  sqlite3_free(message);
  return false;
}

bool PreferenceDatabase::writeChange(const PreferenceChange& change) {
  const bool removing = std::holds_alternative<std::monostate>(change.value);
  sqlite3_stmt* const statement = removing ? remove_ : upsert_;
  sqlite3_reset(statement);
  sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_TRANSIENT);
  if (const int* i = std::get_if<int>(&change.value)) {
    sqlite3_bind_int(statement, 2, KindInt);
    sqlite3_bind_int(statement, 3, *i);
  } else if (const float* f = std::get_if<float>(&change.value)) {
    sqlite3_bind_int(statement, 2, KindFloat);
    sqlite3_bind_double(statement, 3, static_cast<double>(*f));
  } else if (const std::string* s = std::get_if<std::string>(&change.value)) {
    sqlite3_bind_int(statement, 2, KindString);
    sqlite3_bind_text(statement, 3, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
  }
  if (sqlite3_step(statement) == SQLITE_DONE) return true;
  lastError_ = sqlite3_errmsg(db_);
  return false;
}

void PreferenceDatabase::finalizeStatements() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  upsert_ = remove_ = nullptr;
}

}  // namespace gm
