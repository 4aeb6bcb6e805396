/*
 * Opens, checks, mends and writes the SQLite file behind the preferences. open makes one attempt
 * that configures the connection, checks the structure, loads the rows and repairs them; a corrupt
 * file goes on to salvage and an unavailable one to readOnly, both of which can return values
 * without a database. After a good open, commit writes batches through two prepared statements
 * that writeChange binds again for each change. Failures in run, writeChange and prepareStatements
 * leave their text in lastError_, which a later failure overwrites.
 */
#include "platform/prefs/PreferenceDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceCodec.h"

namespace gm {
namespace {

// The low byte of an extended code is its primary code: 779 (a corrupt index) & 0xff is 11,
// SQLITE_CORRUPT.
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

// Keys as read from a damaged file may hold anything; the log shows them printable.
std::string listOfKeys(const std::vector<std::string>& keys) {
  std::string list;
  for (std::size_t i = 0; i < keys.size() && i < 10; ++i) {
    std::string key = keys[i];
    // The cast keeps bytes of 0x80 and above, as in UTF-8 text; as signed chars they would be
    // negative and turn into question marks.
    for (char& c : key) c = static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    list += (i == 0 ? "\"" : ", \"") + key + "\"";
  }
  return keys.size() > 10 ? list + " and " + std::to_string(keys.size() - 10) + " more" : list;
}

std::string damageNote(const std::vector<std::string>& keys) {
  if (keys.empty()) return "";
  return std::to_string(keys.size()) + " damaged value" + (keys.size() == 1 ? "" : "s") +
         " read as the default (" + listOfKeys(keys) + ")";
}

// A URI for the read-only fallback; only these three characters mean something in one.
std::string immutableUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const char c : file.string()) {
    if (c == '%') uri += "%25";
    else if (c == '?') uri += "%3f";
    else if (c == '#') uri += "%23";
    else uri += c;
  }
  return uri + "?immutable=1";
}

// Copies the values, since salvage still returns them to its caller after the commit. clearFirst
// makes the batch replace whatever the table holds.
std::vector<PreferenceBatch> batchOf(const std::vector<std::pair<std::string, PreferenceValue>>& values) {
  PreferenceBatch batch;
  batch.clearFirst = true;
  for (const auto& [key, value] : values) batch.changes.push_back(PreferenceChange{key, value});
  return {std::move(batch)};
}

// SQLite takes an empty file for a new store; one that is there but empty
// (and has no log beside it) lost what it held.
bool isEmptiedStore(const std::filesystem::path& file) {
  std::error_code ec;
  // A missing file is not a regular one, so a first run is not reported as a loss.
  return std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == 0 && !ec &&
         !std::filesystem::exists(withSuffix(file, "-wal"), ec);
}

}  // namespace

PreferenceDatabase::Opened PreferenceDatabase::open(const std::filesystem::path& file) {
  // Asked before attempt, which writes to the file or its log and so hides that it was empty.
  const bool emptied = isEmptiedStore(file);
  Attempt first = attempt(file);
  if (first.status == OpenStatus::Corrupt) return salvage(file, first);
  if (first.status != OpenStatus::Ok) return readOnly(file, first.error);
  if (emptied) Log::error("Preferences: " + file.string() + " was empty, so no saved values could be read");
  if (!first.loaded.damagedKeys.empty()) {
    Log::error("Preferences: " + file.string() + ": " + damageNote(first.loaded.damagedKeys) +
               "; the other values are kept");
  }
  return Opened{std::move(first.database), std::move(first.loaded.values)};
}

PreferenceDatabase::~PreferenceDatabase() {
  // sqlite3_close refuses to close a connection that still has prepared statements.
  finalizeStatements();
  if (db_ != nullptr) sqlite3_close(db_);
}

// Runs the steps in order and goes no further once one fails, except that values are also loaded
// from a corrupt file. The result's database is empty when the status is Unavailable.
PreferenceDatabase::Attempt PreferenceDatabase::attempt(const std::filesystem::path& file) {
  Attempt result;
  std::unique_ptr<PreferenceDatabase> database(new PreferenceDatabase(file));
  const int code = sqlite3_open_v2(file.c_str(), &database->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails; it carries the message, and the
    // destructor closes it.
    result.error = database->db_ ? sqlite3_errmsg(database->db_) : sqlite3_errstr(code);
    result.status = isCorruption(code) ? OpenStatus::Corrupt : OpenStatus::Unavailable;
    return result;
  }
  // SQLite may open a file read-only although writing was asked for. The status is still its
  // default, Unavailable, which sends open to readOnly.
  if (sqlite3_db_readonly(database->db_, "main") == 1) {
    result.error = "the file is read-only";
    return result;
  }
  result.status = database->configure(result.error);
  if (result.status == OpenStatus::Ok) result.status = database->checkStructure(result.error);
  if (result.status != OpenStatus::Unavailable) {
    // Read even when the structure is damaged: the intact values are what a salvage keeps.
    std::string loadError;
    const OpenStatus loaded = database->loadValues(result.loaded, loadError);
    // A failed load does not replace an earlier Corrupt, whose error text salvage reports.
    if (result.status == OpenStatus::Ok && loaded != OpenStatus::Ok) {
      result.status = loaded;
      result.error = loadError;
    }
  }
  if (result.status == OpenStatus::Ok && !database->repair(result.loaded)) {
    result.status = OpenStatus::Unavailable;
    result.error = database->lastError_;
  }
  // Prepared after repair, because the upsert names the crc column that an older table gets there,
  // and repair finalizes the statements it used.
  if (result.status == OpenStatus::Ok && !database->prepareStatements()) {
    result.status = OpenStatus::Unavailable;
    result.error = database->lastError_;
  }
  result.database = std::move(database);
  if (result.status != OpenStatus::Ok && result.status != OpenStatus::Corrupt) result.database.reset();
  return result;
}

PreferenceDatabase::Opened PreferenceDatabase::salvage(const std::filesystem::path& file, Attempt& damaged) {
  std::vector<std::pair<std::string, PreferenceValue>> kept;
  if (damaged.loaded.hadChecksums) kept = std::move(damaged.loaded.values);  // older files cannot be vouched for
  // Closes the old connection before the file is renamed and a new one is created under its name.
  damaged.database.reset();
  const std::string what = file.string() + " is damaged (" + damaged.error + ")";
  std::string moveError;
  const std::filesystem::path aside = moveAside(file, moveError);
  if (aside.empty()) {
    Log::error("Preferences: " + what + " and could not be moved aside (" + moveError +
               "); keeping preferences in memory for this run");
    return Opened{nullptr, std::move(kept)};
  }
  Attempt fresh = attempt(file);
  // The path is free now, so attempt creates a new file. If the commit fails, the values are still
  // returned and the new connection closes on return.
  if (fresh.status != OpenStatus::Ok || !fresh.database->commit(batchOf(kept))) {
    Log::error("Preferences: " + what + "; moved it to " + aside.string() +
               " but cannot write a fresh store; keeping preferences in memory for this run");
    return Opened{nullptr, std::move(kept)};
  }
  Log::error("Preferences: " + what + "; moved it to " + aside.string() + " and kept the " +
             std::to_string(kept.size()) + " values that passed their checksums in a fresh store");
  return Opened{std::move(fresh.database), std::move(kept)};
}

PreferenceDatabase::Opened PreferenceDatabase::readOnly(const std::filesystem::path& file, const std::string& why) {
  Loaded loaded;
  bool read = false;
  // The plain name comes first because it also reads what is still in the write-ahead log. That
  // can fail where SQLite cannot create its helper files, and then the immutable form reads the
  // main file alone.
  for (const std::string& name : {file.string(), immutableUri(file)}) {
    PreferenceDatabase reader(file);
    if (!std::filesystem::exists(file)) break;
    if (sqlite3_open_v2(name.c_str(), &reader.db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
      continue;
    }
    std::string error;
    // Drops what a failed first try had loaded, or its values would appear twice.
    loaded = Loaded{};
    if (reader.checkStructure(error) == OpenStatus::Ok && reader.loadValues(loaded, error) == OpenStatus::Ok) {
      read = true;
      break;
    }
  }
  std::string line = "Preferences: cannot write " + file.string() + " (" + why + "); saving is off";
  if (read) {
    line += ", loaded the " + std::to_string(loaded.values.size()) + " saved values";
    if (!loaded.damagedKeys.empty()) line += " (" + damageNote(loaded.damagedKeys) + ")";
  }
  Log::error(line + "; keeping preferences in memory for this run");
  return Opened{nullptr, read ? std::move(loaded.values) : decltype(loaded.values){}};
}

std::filesystem::path PreferenceDatabase::moveAside(const std::filesystem::path& file, std::string& error) {
  const std::string suffix = ".corrupt-" + timestampSuffix();
  std::filesystem::path aside = withSuffix(file, suffix);
  // The time stamp has whole seconds, so a second move within one second gets the suffix -1 and
  // the next -2. Without this, rename would replace the earlier file.
  for (int n = 1; std::filesystem::exists(aside); ++n) aside = withSuffix(file, suffix + "-" + std::to_string(n));
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    error = ec.message();
    return {};
  }
  // The write-ahead log belongs to the broken file; the shared-memory index is rebuilt.
  const std::filesystem::path wal = withSuffix(file, "-wal");
  // SQLite looks for the log at the database's name plus -wal, so the renamed pair can still be
  // opened together.
  if (std::filesystem::exists(wal, ec)) std::filesystem::rename(wal, withSuffix(aside, "-wal"), ec);
  std::filesystem::remove(withSuffix(file, "-shm"), ec);
  return aside;
}

PreferenceDatabase::OpenStatus PreferenceDatabase::configure(std::string& error) {
  // Waits up to two seconds for another connection's lock before a statement fails as busy; set
  // first so that it covers the setup too.
  sqlite3_busy_timeout(db_, 2000);
  // CREATE TABLE IF NOT EXISTS leaves an older table as it is, even without crc; repair adds that
  // column.
  const char* const setup[] = {
      "PRAGMA journal_mode=WAL",
      "PRAGMA synchronous=FULL",
      ("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value, crc "
       "INTEGER)"),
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

PreferenceDatabase::OpenStatus PreferenceDatabase::checkStructure(std::string& error) {
  // The whole check, not the quick one: it also compares the keys' index with
  // the rows, so a damaged index cannot make a later save add a second row for a key.
  sqlite3_stmt* check = nullptr;
  int code = sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &check, nullptr);
  std::string verdict;
  if (code == SQLITE_OK && (code = sqlite3_step(check)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    verdict = text ? text : "";
  }
  sqlite3_finalize(check);
  if (verdict == "ok") return OpenStatus::Ok;
  for (char& c : verdict) c = c == '\n' ? ' ' : c;  // one log line
  error = verdict.empty() ? sqlite3_errmsg(db_) : "integrity check: " + verdict;
  // A finding other than "ok" is corruption. Without a verdict the error codes decide: a file that
  // is merely busy is Unavailable and so is not moved aside.
  return verdict.empty() && !isCorruption(code) && !isCorruption(sqlite3_extended_errcode(db_))
             ? OpenStatus::Unavailable
             : OpenStatus::Corrupt;
}

bool PreferenceDatabase::hasChecksumColumn() {
  sqlite3_stmt* columns = nullptr;
  bool found = false;
  if (sqlite3_prepare_v2(db_, "PRAGMA table_info(preferences)", -1, &columns, nullptr) == SQLITE_OK) {
    while (sqlite3_step(columns) == SQLITE_ROW) {
      const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns, 1));
      found = found || (name != nullptr && std::string_view(name) == "crc");
    }
  }
  sqlite3_finalize(columns);
  return found;
}

// Sorts the rows into values and damaged ones. Rows read before an error stay in out, which lets
// salvage keep part of a broken table.
PreferenceDatabase::OpenStatus PreferenceDatabase::loadValues(Loaded& out, std::string& error) {
  out.hadChecksums = hasChecksumColumn();
  const char* sql = out.hadChecksums ? "SELECT rowid, key, kind, value, crc FROM preferences"
                                     : "SELECT rowid, key, kind, value FROM preferences";
  sqlite3_stmt* rows = nullptr;
  int code = sqlite3_prepare_v2(db_, sql, -1, &rows, nullptr);
  // If preparing failed, rows is null, the loop is skipped and code still holds that error.
  while (rows != nullptr && (code = sqlite3_step(rows)) == SQLITE_ROW) {
    PreferenceCodec::Row row = PreferenceCodec::read(rows, out.hadChecksums);
    if (!row.intact) {
      out.damagedKeys.push_back(std::move(row.key));
      // repair deletes by rowid, because the key of a damaged row may itself be wrong.
      out.damagedRows.push_back(row.rowid);
    } else if (!std::holds_alternative<std::monostate>(row.value)) {  // a kind this build does not know: skipped
      out.values.emplace_back(std::move(row.key), std::move(row.value));
    }
  }
  sqlite3_finalize(rows);
  if (code == SQLITE_DONE) return OpenStatus::Ok;
  error = sqlite3_errmsg(db_);
  return isCorruption(code) || isCorruption(sqlite3_extended_errcode(db_)) ? OpenStatus::Corrupt
                                                                           : OpenStatus::Unavailable;
}

// A file from before checksums gets its column and every value rewritten
// with one (floats as their bits); damaged rows are removed so they are
// reported only once.
bool PreferenceDatabase::repair(const Loaded& loaded) {
  if (loaded.hadChecksums && loaded.damagedRows.empty()) return true;
  // IMMEDIATE takes the write lock at once, so a locked file fails here before anything is
  // changed.
  if (!run("BEGIN IMMEDIATE")) return false;
  bool ok = loaded.hadChecksums || run("ALTER TABLE preferences ADD COLUMN crc INTEGER");
  ok = ok && prepareStatements();
  // Must run before the delete below: until a row is rewritten here its crc is NULL, and the
  // delete would take it.
  for (std::size_t i = 0; ok && !loaded.hadChecksums && i < loaded.values.size(); ++i) {
    ok = writeChange(PreferenceChange{loaded.values[i].first, loaded.values[i].second});
  }
  // Rows of kinds this build cannot read get no checksum and would read as damaged from now on.
  ok = ok && (loaded.hadChecksums || run("DELETE FROM preferences WHERE crc IS NULL"));
  for (std::size_t i = 0; ok && i < loaded.damagedRows.size(); ++i) {
    ok = run(("DELETE FROM preferences WHERE rowid = " + std::to_string(loaded.damagedRows[i])).c_str());
  }
  finalizeStatements();
  if (ok && run("COMMIT")) return true;
  // ROLLBACK can fail as well, when SQLite has already rolled back by itself, and its message
  // would hide the real cause.
  const std::string failure = lastError_;
  run("ROLLBACK");
  lastError_ = failure;
  return false;
}

bool PreferenceDatabase::prepareStatements() {
  finalizeStatements();
  const char* const upsert =
      "INSERT INTO preferences (key, kind, value, crc) VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value, crc = excluded.crc";
  if (sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM preferences WHERE key = ?1", -1, &remove_, nullptr) != SQLITE_OK) {
    lastError_ = sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

// A clearFirst batch also removes what earlier batches of the same call wrote: a=1, then a clear
// with b=2, leaves only b. On failure the rollback undoes them all, so the same batches can be
// passed again.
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
  // A statement that has been stepped must be reset before new values can be bound to it.
  sqlite3_reset(statement);
  sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_TRANSIENT);
  if (!removing) PreferenceCodec::bind(statement, 2, 3, 4, change.key, change.value);
  if (sqlite3_step(statement) == SQLITE_DONE) return true;
  lastError_ = sqlite3_errmsg(db_);
  return false;
}

void PreferenceDatabase::finalizeStatements() {
  // Finalizing null does nothing, and clearing both pointers lets this be called again, as
  // prepareStatements and the destructor do.
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  upsert_ = remove_ = nullptr;
}

}  // namespace gm
