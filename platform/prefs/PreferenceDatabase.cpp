/*
 * Opens the SQLite store behind the preferences, decides what to do when it is damaged or cannot
 * be written, and saves batches of changes to it. Opening inspects the path, then configures the
 * connection, checks the structure, loads the rows, repairs them and prepares the write
 * statements, in that order. The outcome picks the path: a healthy store is handed out with its
 * values, a corrupt one is salvaged into a fresh file, and an unavailable one is read without
 * writing and perhaps retried by a later commit. Failures travel through lastError_ and lastCode_,
 * which mean something only after a call has reported failure.
 */
#include "platform/prefs/PreferenceDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceCodec.h"
#include "platform/prefs/PreferenceFileCheck.h"

namespace gm {
namespace {

// Extended result codes keep the primary code in their low byte, so both forms are accepted: 267
// (SQLITE_CORRUPT_VTAB) & 0xff is 11, SQLITE_CORRUPT.
bool isCorruption(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Local time to the second, 15 characters long. Two calls within one second give the same text, so
// moveAside has to look for a free name itself.
std::string timestampSuffix() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Appends to the whole name instead of replacing the extension, because SQLite names its side
// files that way: "prefs.db" becomes "prefs.db-wal".
std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
  return std::filesystem::path(file.string() + suffix);
}

// Keys as read from a damaged file may hold anything; the log shows them printable.
std::string listOfKeys(const std::vector<std::string>& keys) {
  // At most ten keys are spelled out: 12 keys give ten quoted names and " and 2 more".
  std::string list;
  for (std::size_t i = 0; i < keys.size() && i < 10; ++i) {
    std::string key = keys[i];
    // The cast matters where char is signed: a byte of 0x80 or above would be negative, count as
    // below 0x20 and turn the bytes of UTF-8 letters into question marks.
    for (char& c : key) c = static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    list += (i == 0 ? "\"" : ", \"") + key + "\"";
  }
  return keys.size() > 10 ? list + " and " + std::to_string(keys.size() - 10) + " more" : list;
}

// Gives an empty string for no keys; a single key "a" gives: 1 damaged value read as the default
// ("a").
std::string damageNote(const std::vector<std::string>& keys) {
  if (keys.empty()) return "";
  return std::to_string(keys.size()) + " damaged value" + (keys.size() == 1 ? "" : "s") + " read as the default (" +
         listOfKeys(keys) + ")";
}

// A URI for the read-only fallback; only these three characters mean something in one.
std::string immutableUri(const std::filesystem::path& file) {
  // For example, "/a#b" becomes "file:/a%23b?immutable=1"; left as it is, the # would end the path
  // at "/a".
  std::string uri = "file:";
  for (const char c : file.string()) {
    if (c == '%')
      uri += "%25";
    else if (c == '?')
      uri += "%3f";
    else if (c == '#')
      uri += "%23";
    else
      uri += c;
  }
  // With immutable=1 SQLite takes no locks and ignores a write-ahead log, so this works in a
  // folder where no side file can be created, but changes still waiting in the log are not seen.
  return uri + "?immutable=1";
}

// One batch that replaces the whole table, since clearFirst empties it before the changes go in.
// The values are copied, because salvage still has to return them to its caller.
std::vector<PreferenceBatch> batchOf(const std::vector<std::pair<std::string, PreferenceValue>>& values) {
  PreferenceBatch batch;
  batch.clearFirst = true;
  for (const auto& [key, value] : values) batch.changes.push_back(PreferenceChange{key, value});
  return {std::move(batch)};
}

// SQLite takes an empty file for a new store; one that is there but empty
// (and has no log beside it) lost what it held.
bool isEmptiedStore(const std::filesystem::path& file) {
  // A missing file fails the first test, so a first start does not count as an emptied store.
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == 0 && !ec &&
         !std::filesystem::exists(withSuffix(file, "-wal"), ec) &&
         !std::filesystem::exists(withSuffix(file, "-journal"), ec);
}

// Failures that may pass while the game runs (a full disk, a passing I/O
// error), unlike a read-only file or folder.
bool mayPassSoon(int code) {
  // The low byte is the primary code here too: SQLITE_IOERR_WRITE is 778, and 778 & 0xff is 10,
  // SQLITE_IOERR.
  const int primary = code & 0xff;
  return primary == SQLITE_FULL || primary == SQLITE_IOERR || primary == SQLITE_BUSY || primary == SQLITE_LOCKED ||
         primary == SQLITE_NOMEM;
}

}  // namespace

// Inspects the path before SQLite touches it, then maps the result of one attempt to an outcome.
// Corrupt leads to salvage; a failure that may pass leads to later, which still returns a database
// object; other failures lead to readOnly, which returns none, so nothing is saved in this run.
PreferenceDatabase::Opened PreferenceDatabase::open(const std::filesystem::path& file) {
  const PreferenceFileCheck::Result found = PreferenceFileCheck::inspect(file);
  if (found.verdict == PreferenceFileCheck::Verdict::Unusable) {
    Log::error("Preferences: cannot use " + found.reason +
               "; saving is off; keeping preferences in memory for this run");
    return Opened{};
  }
  if (found.verdict == PreferenceFileCheck::Verdict::NotADatabase) {
    // SQLite has not opened the file, so there are no loaded values: salvage moves the file aside
    // and starts an empty store.
    Attempt damaged;
    damaged.error = found.reason;
    return salvage(file, damaged);
  }
  const bool existed = found.verdict == PreferenceFileCheck::Verdict::Usable;
  // Has to be asked before the attempt, which writes the table into an empty file and so hides
  // that it was empty.
  const bool emptied = isEmptiedStore(file);
  Attempt first = attempt(file);
  if (first.status == OpenStatus::Corrupt) return salvage(file, first);
  if (first.status != OpenStatus::Ok) {
    // Nothing half-made stays behind for a later start to take for an emptied store.
    if (!existed) PreferenceFileCheck::removeWithCompanions(file);
    return mayPassSoon(first.code) ? later(file, first.error) : readOnly(file, first.error);
  }
  if (emptied) Log::error("Preferences: " + file.string() + " was empty, so no saved values could be read");
  if (!first.loaded.damagedKeys.empty()) {
    Log::error("Preferences: " + file.string() + ": " + damageNote(first.loaded.damagedKeys) +
               "; the other values are kept");
  }
  return Opened{std::move(first.database), std::move(first.loaded.values)};
}

PreferenceDatabase::~PreferenceDatabase() { closeHere(); }

// The statements go first, because sqlite3_close refuses with SQLITE_BUSY while any remain.
// Clearing db_ allows a second call and makes the next commit reopen the file.
void PreferenceDatabase::closeHere() {
  finalizeStatements();
  if (db_ != nullptr) sqlite3_close(db_);
  db_ = nullptr;
}

// Runs openHere on a new object. The object is handed back for Corrupt as well as Ok, with its
// connection still open, so salvage must release it before moving the file.
PreferenceDatabase::Attempt PreferenceDatabase::attempt(const std::filesystem::path& file) {
  Attempt result;
  std::unique_ptr<PreferenceDatabase> database(new PreferenceDatabase(file));
  result.status = database->openHere(result.loaded, result.error, result.code);
  if (result.status != OpenStatus::Unavailable) result.database = std::move(database);
  return result;
}

// Leaves the connection open for Ok and Corrupt and closes it for Unavailable. The error and code
// describe the first step that failed; a later failure to load does not replace a structural
// finding.
PreferenceDatabase::OpenStatus PreferenceDatabase::openHere(Loaded& loaded, std::string& error, int& code) {
  code = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    // SQLite usually gives a handle even when opening fails, and it holds the better message; the
    // handle is null when there was no memory for one.
    error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    closeHere();
    return isCorruption(code) ? OpenStatus::Corrupt : OpenStatus::Unavailable;
  }
  // SQLite quietly falls back to read-only access when the file cannot be written, and
  // sqlite3_open_v2 still reports success, so this has to be asked for.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    error = "the file is read-only";
    code = SQLITE_READONLY;
    closeHere();
    return OpenStatus::Unavailable;
  }
  OpenStatus status = configure(error);
  if (status == OpenStatus::Ok) status = checkStructure(error);
  if (status != OpenStatus::Unavailable) {
    // Read even when the structure is damaged: the intact values are what a salvage keeps.
    std::string loadError;
    const OpenStatus read = loadValues(loaded, loadError);
    if (status == OpenStatus::Ok && read != OpenStatus::Ok) {
      status = read;
      error = loadError;
    }
  }
  // The repair comes first: the upsert names the crc column, which an older file gains only there.
  // The repair also finalizes the statements it used, so they are prepared again here.
  if (status == OpenStatus::Ok && !(repair(loaded) && prepareStatements())) {
    status = OpenStatus::Unavailable;
    error = lastError_;
  }
  if (status == OpenStatus::Ok) foldLog();  // what a crash left in the log joins the file now
  if (status == OpenStatus::Unavailable) {
    // The handle's own error code can be read only before closeHere; it serves for steps such as
    // loadValues that do not set lastCode_.
    code = lastCode_ != SQLITE_OK ? lastCode_ : sqlite3_errcode(db_) & 0xff;
    closeHere();
  }
  return status;
}

// Opened again by a later commit; meanwhile the values on disk are read as they are.
PreferenceDatabase::Opened PreferenceDatabase::later(const std::filesystem::path& file, const std::string& why) {
  Loaded loaded;
  const bool read = readWithoutWriting(file, loaded);
  Log::error("Preferences: cannot open " + file.string() + " (" + why + ")" +
             (read ? "; loaded the " + std::to_string(loaded.values.size()) + " saved values" : std::string()) +
             "; keeping preferences in memory and trying again");
  // This object has no connection yet; db_ being null is what sends its first commit through
  // reopen.
  return Opened{std::unique_ptr<PreferenceDatabase>(new PreferenceDatabase(file)), std::move(loaded.values)};
}

// Takes the same steps as at start-up but does not salvage: a file that has become corrupt or is
// not a database makes the commit fail and stays where it is. On failure db_ is null again, so the
// next commit makes another try.
bool PreferenceDatabase::reopen() {
  const PreferenceFileCheck::Result found = PreferenceFileCheck::inspect(file_);
  if (found.verdict != PreferenceFileCheck::Verdict::Usable && found.verdict != PreferenceFileCheck::Verdict::Absent) {
    fail(found.reason);
    return false;
  }
  Loaded ignored;  // the values read at start-up live on in memory
  std::string error;
  int code = 0;
  const OpenStatus status = openHere(ignored, error, code);
  if (status == OpenStatus::Ok) return true;
  // openHere leaves the connection open for Corrupt; without this close, later commits would take
  // the store for open and skip the checks.
  closeHere();
  // Only files this try may have created are removed; a store that was there before is kept.
  if (found.verdict == PreferenceFileCheck::Verdict::Absent) PreferenceFileCheck::removeWithCompanions(file_);
  lastError_ = error;
  lastCode_ = code;
  return false;
}

void PreferenceDatabase::foldLog() {
  // TRUNCATE copies the log into the database file and then cuts the log to zero bytes. The result
  // is ignored because the committed data stays valid in the log if this fails.
  sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

// Replaces a damaged file with a fresh one in a fixed order: take over the intact values, close
// the connection, move the file aside, create a new store, write the values, put back the rows of
// unknown kinds. If a step fails, the values are still returned for use in memory, without a
// database.
PreferenceDatabase::Opened PreferenceDatabase::salvage(const std::filesystem::path& file, Attempt& damaged) {
  std::vector<std::pair<std::string, PreferenceValue>> kept;
  if (damaged.loaded.hadChecksums) kept = std::move(damaged.loaded.values);  // older files cannot be vouched for
  // Closed before the rename, so that SQLite finishes its work on the log under the old name and
  // does not touch the fresh store's files.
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
  // The commit must come before putBack: its batch clears the table first and would delete the
  // foreign rows.
  if (fresh.status != OpenStatus::Ok || !fresh.database->commit(batchOf(kept)) ||
      !fresh.database->putBack(damaged.loaded.foreignRows)) {
    Log::error("Preferences: " + what + "; moved it to " + aside.string() +
               " but cannot write a fresh store; keeping preferences in memory for this run");
    return Opened{nullptr, std::move(kept)};
  }
  Log::error("Preferences: " + what + "; moved it to " + aside.string() + " and kept the " +
             std::to_string(kept.size()) + " values that passed their checksums in a fresh store");
  return Opened{std::move(fresh.database), std::move(kept)};
}

// Tries the plain path first, which also sees changes waiting in the log, and then the immutable
// form, which does not need the log's side files. Both go through the structure check, so values
// from a damaged file are not reported as read.
bool PreferenceDatabase::readWithoutWriting(const std::filesystem::path& file, Loaded& loaded) {
  for (const std::string& name : {file.string(), immutableUri(file)}) {
    // A new reader for each try; its destructor closes the handle, which is needed even after a
    // failed open.
    PreferenceDatabase reader(file);
    if (PreferenceFileCheck::inspect(file).verdict != PreferenceFileCheck::Verdict::Usable) return false;
    if (sqlite3_open_v2(name.c_str(), &reader.db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
      continue;
    }
    std::string error;
    // Drops rows a failed first try may have collected, so that none appear twice.
    loaded = Loaded{};
    if (reader.checkStructure(error) == OpenStatus::Ok && reader.loadValues(loaded, error) == OpenStatus::Ok) {
      return true;
    }
  }
  return false;
}

PreferenceDatabase::Opened PreferenceDatabase::readOnly(const std::filesystem::path& file, const std::string& why) {
  Loaded loaded;
  const bool read = readWithoutWriting(file, loaded);
  std::string line = "Preferences: cannot write " + file.string() + " (" + why + "); saving is off";
  if (read) {
    line += ", loaded the " + std::to_string(loaded.values.size()) + " saved values";
    if (!loaded.damagedKeys.empty()) line += " (" + damageNote(loaded.damagedKeys) + ")";
  }
  Log::error(line + "; keeping preferences in memory for this run");
  // A read that stopped halfway may have left some values in loaded; they count only when the
  // whole read succeeded.
  return Opened{nullptr, read ? std::move(loaded.values) : decltype(loaded.values){}};
}

// Returns the new path, or an empty one with the reason in error when the file itself could not be
// renamed; the file then stays in place.
std::filesystem::path PreferenceDatabase::moveAside(const std::filesystem::path& file, std::string& error) {
  const std::string suffix = kSetAsideMark + timestampSuffix();
  std::filesystem::path aside = withSuffix(file, suffix);
  std::error_code ec;
  // A rename would silently replace an existing file, so an earlier copy from the same second is
  // avoided by adding "-1", then "-2" and so on. symlink_status also notices a link whose target
  // is gone.
  for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
    aside = withSuffix(file, suffix + "-" + std::to_string(n));
  }
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    error = ec.message();
    return {};
  }
  // The write-ahead log belongs to the broken file; the shared-memory index is rebuilt.
  const std::filesystem::path wal = withSuffix(file, "-wal");
  // The log takes the copy's new name plus "-wal", so SQLite still finds it beside the copy, and
  // the fresh store does not meet a log from another file.
  if (std::filesystem::exists(wal, ec)) std::filesystem::rename(wal, withSuffix(aside, "-wal"), ec);
  std::filesystem::remove(withSuffix(file, "-shm"), ec);
  return aside;
}

// Pages but no preferences table: another program's database, or one whose schema was lost.
bool PreferenceDatabase::holdsOtherData() {
  sqlite3_stmt* query = nullptr;
  bool other = false;
  const char* sql =
      "SELECT (SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'preferences') = 0 "
      "AND (SELECT page_count FROM pragma_page_count) > 0";
  // A new file has no table but also no pages, giving 1 AND 0, so it passes; a file with pages and
  // no such table gives 1 AND 1. If the query itself fails the answer is false, and the statements
  // in configure meet the error.
  if (sqlite3_prepare_v2(db_, sql, -1, &query, nullptr) == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW) {
    other = sqlite3_column_int(query, 0) != 0;
  }
  sqlite3_finalize(query);
  return other;
}

// Must ask holdsOtherData before creating the table, since afterwards the table would be there in
// any file. IF NOT EXISTS leaves an older table without its crc column; repair adds that later.
PreferenceDatabase::OpenStatus PreferenceDatabase::configure(std::string& error) {
  // Set first, so the statements that follow wait up to two seconds for a lock held by another
  // connection instead of failing at once.
  sqlite3_busy_timeout(db_, 2000);
  if (holdsOtherData()) {
    error = "it holds no preferences table";
    return OpenStatus::Corrupt;
  }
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
      lastCode_ = code & 0xff;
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
  // The argument 1 stops the check at its first finding; one is enough to call the file corrupt. A
  // sound file gives the single row "ok".
  int code = sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &check, nullptr);
  std::string verdict;
  if (code == SQLITE_OK && (code = sqlite3_step(check)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    // Copied into a string because SQLite's text is gone once the statement is finalized.
    verdict = text ? text : "";
  }
  sqlite3_finalize(check);
  if (verdict == "ok") return OpenStatus::Ok;
  for (char& c : verdict) c = c == '\n' ? ' ' : c;  // one log line
  error = verdict.empty() ? sqlite3_errmsg(db_) : "integrity check: " + verdict;
  // Any finding other than "ok" means Corrupt. With no text at all the check did not run, and only
  // a corruption code makes that Corrupt; a lock or an I/O error is Unavailable, so the file is
  // not moved aside for it.
  return verdict.empty() && !isCorruption(code) && !isCorruption(sqlite3_extended_errcode(db_))
             ? OpenStatus::Unavailable
             : OpenStatus::Corrupt;
}

bool PreferenceDatabase::hasChecksumColumn() {
  sqlite3_stmt* columns = nullptr;
  bool found = false;
  if (sqlite3_prepare_v2(db_, "PRAGMA table_info(preferences)", -1, &columns, nullptr) == SQLITE_OK) {
    while (sqlite3_step(columns) == SQLITE_ROW) {
      // Column 1 of table_info is the column's name.
      const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns, 1));
      found = found || (name != nullptr && std::string_view(name) == "crc");
    }
  }
  sqlite3_finalize(columns);
  return found;
}

// Sorts the rows into damaged ones, ones of an unknown kind and usable values. Rows read before an
// error stay in out, which is how salvage gets values from a file that can be read only in part.
// Ok is returned only when the last row was reached.
PreferenceDatabase::OpenStatus PreferenceDatabase::loadValues(Loaded& out, std::string& error) {
  out.hadChecksums = hasChecksumColumn();
  const char* sql = out.hadChecksums ? "SELECT rowid, key, kind, value, crc FROM preferences"
                                     : "SELECT rowid, key, kind, value FROM preferences";
  sqlite3_stmt* rows = nullptr;
  int code = sqlite3_prepare_v2(db_, sql, -1, &rows, nullptr);
  // If preparing failed, rows is null and code still holds that error for the tests below.
  while (rows != nullptr && (code = sqlite3_step(rows)) == SQLITE_ROW) {
    PreferenceCodec::Row row = PreferenceCodec::read(rows, out.hadChecksums);
    if (!row.intact) {
      out.damagedKeys.push_back(std::move(row.key));
      // The rowid is kept for the later delete, because the key of a damaged row may itself be
      // wrong.
      out.damagedRows.push_back(row.rowid);
    } else if (row.unknownKind && out.hadChecksums) {
      out.foreignRows.push_back(ForeignRow{
          std::move(row.key), sqlite3_column_int(rows, 2),
          std::shared_ptr<sqlite3_value>(sqlite3_value_dup(sqlite3_column_value(rows, 3)), sqlite3_value_free),
          sqlite3_column_int64(rows, 4)});
    } else if (!std::holds_alternative<std::monostate>(row.value)) {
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
  // A store with checksums and no damaged rows needs no write at all.
  if (loaded.hadChecksums && loaded.damagedRows.empty()) return true;
  // IMMEDIATE takes the write lock at the start. The changes below are one transaction, so a
  // failure leaves the older file as it was, without a half-filled checksum column.
  if (!run("BEGIN IMMEDIATE")) return false;
  bool ok = loaded.hadChecksums || run("ALTER TABLE preferences ADD COLUMN crc INTEGER");
  // Only possible once the column exists, as the upsert refers to crc.
  ok = ok && prepareStatements();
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
  // ROLLBACK can fail too, for instance when SQLite has already rolled back on a full disk, and
  // would then overwrite the real cause; so it is saved and restored.
  const std::string failure = lastError_;
  const int code = lastCode_;
  run("ROLLBACK");
  lastError_ = failure;
  lastCode_ = code;
  return false;
}

// Finalizes what is there first, so it can be called again without leaking statements. It needs
// the crc column to exist.
bool PreferenceDatabase::prepareStatements() {
  finalizeStatements();
  const char* const upsert =
      "INSERT INTO preferences (key, kind, value, crc) VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value, crc = excluded.crc";
  if (sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM preferences WHERE key = ?1", -1, &remove_, nullptr) != SQLITE_OK) {
    fail(sqlite3_errmsg(db_));
    return false;
  }
  return true;
}

// Writes the batches in one transaction, so either all of them reach the store or none do. After
// the first failure ok stays false and the remaining changes are skipped.
bool PreferenceDatabase::commit(const std::vector<PreferenceBatch>& batches) {
  if (db_ == nullptr && !reopen()) return false;
  if (!run("BEGIN IMMEDIATE")) return false;
  bool ok = true;
  for (const PreferenceBatch& batch : batches) {
    // Clearing comes before the batch's own changes but after those of earlier batches. It removes
    // all rows, including those of kinds this build cannot read.
    ok = ok && (!batch.clearFirst || run("DELETE FROM preferences"));
    for (std::size_t i = 0; ok && i < batch.changes.size(); ++i) ok = writeChange(batch.changes[i]);
  }
  if (ok && run("COMMIT")) {
    foldLog();  // a failed fold leaves the commit in the log, where it is durable all the same
    return true;
  }
  const std::string failure = lastError_;
  const int code = lastCode_;
  run("ROLLBACK");
  lastError_ = failure;
  lastCode_ = code;
  return false;
}

// Writes kind, value and checksum exactly as they were read, without PreferenceCodec, which has no
// value to encode for them. If a key is already present, the foreign row replaces it.
bool PreferenceDatabase::putBack(const std::vector<ForeignRow>& rows) {
  sqlite3_stmt* insert = nullptr;
  if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO preferences (key, kind, value, crc) VALUES (?1, ?2, ?3, ?4)", -1,
                         &insert, nullptr) != SQLITE_OK) {
    fail(sqlite3_errmsg(db_));
    return false;
  }
  bool ok = true;
  for (std::size_t i = 0; ok && i < rows.size(); ++i) {
    // A statement that has been stepped must be reset before SQLite accepts new bindings.
    sqlite3_reset(insert);
    sqlite3_bind_text(insert, 1, rows[i].key.data(), static_cast<int>(rows[i].key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 2, rows[i].kind);
    sqlite3_bind_value(insert, 3, rows[i].value.get());
    sqlite3_bind_int64(insert, 4, rows[i].crc);
    ok = sqlite3_step(insert) == SQLITE_DONE;
  }
  // Before the finalize, while the handle still reports the failed step.
  if (!ok) fail(sqlite3_errmsg(db_));
  sqlite3_finalize(insert);
  return ok;
}

// Reads the code from the handle, so it has to follow the failed call directly. Without a handle,
// as when reopen rejects the path, the code is SQLITE_CANTOPEN.
void PreferenceDatabase::fail(std::string error) {
  lastError_ = std::move(error);
  lastCode_ = db_ != nullptr ? sqlite3_errcode(db_) & 0xff : SQLITE_CANTOPEN;
}

// For statements without parameters or wanted rows. Success leaves lastError_ and lastCode_
// untouched, so they may still describe an earlier failure.
bool PreferenceDatabase::run(const char* sql) {
  char* message = nullptr;
  const int code = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  if (code == SQLITE_OK) return true;
  lastError_ = message ? message : sqlite3_errmsg(db_);
  lastCode_ = code & 0xff;
  sqlite3_free(message);
  return false;
}

// A change without a value (monostate) deletes the key, and deleting an absent key also succeeds.
// The statements must have been prepared; commit and repair call this inside their transactions.
bool PreferenceDatabase::writeChange(const PreferenceChange& change) {
  const bool removing = std::holds_alternative<std::monostate>(change.value);
  sqlite3_stmt* const statement = removing ? remove_ : upsert_;
  sqlite3_reset(statement);
  sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_TRANSIENT);
  if (!removing) PreferenceCodec::bind(statement, 2, 3, 4, change.key, change.value);
  if (sqlite3_step(statement) == SQLITE_DONE) return true;
  fail(sqlite3_errmsg(db_));
  return false;
}

// sqlite3_finalize ignores null, and the pointers are cleared, so repeated calls do nothing.
void PreferenceDatabase::finalizeStatements() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  upsert_ = remove_ = nullptr;
}

}  // namespace gm
