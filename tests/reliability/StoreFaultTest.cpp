/*
 * Damages the on-disk preference store in many ways and checks that it reports the trouble, keeps
 * what can be kept and goes on working. A test shapes the files with raw bytes or direct SQL,
 * captures the log before it opens the store, then compares values, log lines and neighbouring
 * files. Cases that could block, or that swap SQLite's file layer, run in a child process, which
 * prints numbers that the parent reads back in the same order. A store handle has to go out of
 * scope before the same file is edited or judged from outside, because closing it also writes.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "platform/core/LogCapture.h"
#include "platform/prefs/PreferenceCodec.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/Preferences.h"
#include "tests/reliability/ChildProcess.h"
#include "tests/reliability/PowerCutVfs.h"
#include "tests/reliability/StressScale.h"
#include "tests/support/TempFolder.h"

namespace gm {
namespace {

namespace fs = std::filesystem;

// Yields an empty string when the file cannot be opened, with no error of its own.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream is destroyed at the end of the statement, so the bytes are flushed and the
// file is closed before a caller opens it.
void writeFile(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Goes straight to SQLite, past the store's own code, and creates the file if there is none. It
// has to return void because ASSERT_EQ leaves by a plain return; that ends only this helper, not
// the test that called it.
void runSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Damage of the kinds a disk leaves in a log: flipped bits, a cut, a run of
// garbage, garbage after the end.
std::string damageLog(std::string bytes, int variant, std::mt19937& random) {
  // Gives an index below size; the test for 0 avoids a modulo by zero on an empty log.
  auto at = [&](std::size_t size) { return size == 0 ? 0 : static_cast<std::size_t>(random() % size); };
  switch (variant % 4) {
    case 0:
      // Three flips are an odd number, so even if they hit the same bit they cannot cancel out,
      // and a log that is not empty does change.
      for (int i = 0; i < 3 && !bytes.empty(); ++i) bytes[at(bytes.size())] ^= static_cast<char>(1 << (random() % 8));
      break;
    case 1:
      // The new size is below the old one, so at least one byte goes and the cut may fall inside a
      // record.
      bytes.resize(at(bytes.size()));
      break;
    case 2:
      // The run is 64 bytes from a random start. In a log of 100 bytes a start at 80 overwrites 80
      // to 99, and the check on i drops the rest.
      for (std::size_t i = at(bytes.size()), end = i + 64; i < end; ++i) {
        if (i < bytes.size()) bytes[i] = static_cast<char>(random());
      }
      break;
    default:
      for (int i = 0; i < 4096; ++i) bytes.push_back(static_cast<char>(random()));
  }
  return bytes;
}

// What is on disk while the game runs is what a crash leaves; a damaged log
// beside it must never make the store read as older without a word.
TEST(StoreFaults, ADamagedLogNeverUndoesAConfirmedSaveInSilence) {
  test::TempFolder folder;
  const fs::path live = folder.path() / "live.sqlite";
  auto prefs = Preferences::openFile(live);
  // Each save writes a new note of over 600 bytes beside the counter, so the log holds many
  // confirmed steps and damage can land between them.
  for (int save = 1; save <= 28; ++save) {
    prefs->setInt("counter", save);
    prefs->setString("note", "save " + std::to_string(save) + std::string(600, 'n'));
    ASSERT_TRUE(prefs->save());
  }
  // Both files are read while prefs is still open, since SQLite normally folds the log into the
  // main file and deletes it when the last connection closes.
  const std::string main = readFile(live);
  const std::string log = readFile(live.string() + "-wal");
  // One generator with a fixed seed serves all variants, so a failing run can be repeated; the
  // damage in a variant also depends on the draws made before it.
  std::mt19937 random(31);
  const int variants = test::stressScaled(32);
  int silentlyOlder = 0;
  for (int v = 0; v < variants; ++v) {
    // Each variant gets its own file name, so nothing an earlier reopening repaired or moved is
    // seen by the next. With the plain count of 32, each of the four kinds of damage comes up 8
    // times.
    const fs::path copy = folder.path() / ("copy" + std::to_string(v) + ".sqlite");
    writeFile(copy, main);
    writeFile(copy.string() + "-wal", damageLog(log, v, random));
    LogCapture capture;
    auto reopened = Preferences::openFile(copy);
    const bool older = reopened->getInt("counter") != 28;
    // Losing saves is accepted if at least one line was logged. Only a counter other than 28
    // together with an empty log counts against the store.
    silentlyOlder += older && capture.lines().empty() ? 1 : 0;
  }
  std::printf("damaged logs: %d, %d read as older in silence\n", variants, silentlyOlder);
  EXPECT_EQ(silentlyOlder, 0);
}

// Opened in a child that an alarm ends, so a store that blocks fails the test
// instead of hanging it.
struct ChildOpen {
  // The first three defaults are values no good run reports. A child that dies early leaves
  // persistent at -1, which is not mistaken for the 0 that means play in memory.
  int exitCode = -1;
  long persistent = -1;
  long errorLines = -1;
  long saidWhy = 0;
};

ChildOpen openInChild(const fs::path& folder, const std::string& why) {
  test::ChildProcess child([&](FILE* report) {
    // SIGALRM ends a process that does not handle it, so an open that blocks is cut off after ten
    // seconds and the child does not get to its exit with 0.
    alarm(10);
    LogCapture log;
    Preferences& prefs = PreferenceStore::open(folder);
    prefs.setInt("played", 1);
    prefs.save();
    std::fprintf(report, "%d %d %d\n", prefs.persistent() ? 1 : 0, static_cast<int>(log.lines().size()),
                 log.containsError(why) ? 1 : 0);
    // Ends the child without destructors or exit handlers, so it does not go on into the test
    // runner's own teardown.
    std::_Exit(0);
  });
  ChildOpen result;
  // Reads in the order of the child's fprintf and stops at the first number that is missing, which
  // leaves the later fields at their defaults.
  if (child.started() && child.next(result.persistent) && child.next(result.errorLines)) child.next(result.saidWhy);
  result.exitCode = child.wait();
  return result;
}

TEST(StoreFaults, APathThatIsNotARegularFileIsReportedAndPlayGoesOnInMemory) {
  const fs::path name = PreferenceStore::kFileName;
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* why;
  } cases[] = {
      {"a symbolic-link loop",
       [&](const fs::path& f) {
         // The two links point at each other, so resolving the store's name never arrives at a
         // file.
         fs::create_symlink(f / "loop-b", f / name);
         fs::create_symlink(f / name, f / "loop-b");
       },
       "symbolic links"},
      {"a FIFO", [&](const fs::path& f) { mkfifo((f / name).c_str(), 0600); }, "not a regular file"},
      {"a folder", [&](const fs::path& f) { fs::create_directory(f / name); }, "not a regular file"},
      {"a FIFO for its log", [&](const fs::path& f) { mkfifo((f / (name.string() + "-wal")).c_str(), 0600); },
       "not a regular file"},
  };
  for (const auto& c : cases) {
    test::TempFolder folder;
    c.make(folder.path());
    const ChildOpen opened = openInChild(folder.path(), c.why);
    EXPECT_EQ(opened.exitCode, 0) << c.what;
    EXPECT_EQ(opened.persistent, 0) << c.what;
    // The count covers the open, the change and the save together: the reason is given once and
    // not repeated when the save cannot reach a disk.
    EXPECT_EQ(opened.errorLines, 1) << c.what;
    EXPECT_EQ(opened.saidWhy, 1) << c.what;
  }
}

TEST(StoreFaults, AFileThatIsNoStoreIsReportedAndMovedAside) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"a 1-byte file", [](const fs::path& f) { writeFile(f, "x"); }},
      {"a few bytes of text", [](const fs::path& f) { writeFile(f, "not a database at all\n"); }},
      {"an SQLite file without the table",
       [](const fs::path& f) {
         runSql(f,
                "CREATE TABLE scores (name TEXT, best INTEGER); INSERT INTO "
                "scores VALUES ('a', 1)");
       }},
      {"an SQLite file whose table was dropped",
       [](const fs::path& f) { runSql(f, "CREATE TABLE preferences (key TEXT); DROP TABLE preferences"); }},
  };
  for (const auto& c : cases) {
    test::TempFolder folder;
    const fs::path file = folder.path() / PreferenceStore::kFileName;
    c.make(file);
    {
      LogCapture log;
      auto prefs = Preferences::openFile(file);
      EXPECT_TRUE(log.containsError("is damaged")) << c.what;
      EXPECT_TRUE(log.containsError("moved it to")) << c.what;
      EXPECT_TRUE(prefs->persistent()) << c.what;
      // There is no save() here. The 5 expected further down has to be written when prefs goes out
      // of scope at the end of this block.
      prefs->setInt("kept", 5);
    }
    // Exactly one entry may carry the mark: none would mean the player's file was lost, two that
    // one fault was set aside twice.
    int asideFiles = 0;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
      asideFiles += entry.path().filename().string().find(".corrupt-") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(asideFiles, 1) << c.what;
    // The second open must be silent, which shows that the first left a sound store under the
    // original name.
    LogCapture log;
    auto again = Preferences::openFile(file);
    EXPECT_TRUE(log.lines().empty()) << c.what;
    EXPECT_EQ(again->getInt("kept"), 5) << c.what;
  }
}

// A row as a newer build would write it: a kind this one does not know, with
// its checksum.
std::int64_t newerChecksum(const std::string& key, int kind, const std::string& payload) {
  // The checksum runs over the key, one zero byte, the kind as eight bytes with the lowest first,
  // and the payload. Kind 9 becomes 09 followed by seven zero bytes, whatever the byte order of
  // the machine.
  std::string kindBytes(8, '\0');
  const auto bits = static_cast<std::uint64_t>(kind);
  for (std::size_t i = 0; i < 8; ++i) kindBytes[i] = static_cast<char>((bits >> (8 * i)) & 0xff);
  std::uint32_t crc = PreferenceCodec::crc32(key);
  // Each call carries on from the crc before it, so the order of the calls matters. The length 1
  // is spelled out because a view made from the bare literal would stop at the NUL and add
  // nothing.
  crc = PreferenceCodec::crc32(std::string_view("\0", 1), crc);
  crc = PreferenceCodec::crc32(kindBytes, crc);
  return PreferenceCodec::crc32(payload, crc);
}

// Reads the row past the store's code and returns it as kind|value|crc, or "(absent)" if there is
// none, so that one string comparison covers all three columns.
std::string rowOf(const fs::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(db, "SELECT kind, value, crc FROM preferences WHERE key = ?1", -1, &query, nullptr);
  sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  std::string row = "(absent)";
  if (sqlite3_step(query) == SQLITE_ROW) {
    row = std::to_string(sqlite3_column_int(query, 0)) + "|" +
          reinterpret_cast<const char*>(sqlite3_column_text(query, 1)) + "|" +
          std::to_string(sqlite3_column_int64(query, 2));
  }
  // The statement has to go first: sqlite3_close refuses to close a connection that still has one
  // open.
  sqlite3_finalize(query);
  sqlite3_close(db);
  return row;
}

TEST(StoreFaults, RowsOfAKindANewerBuildWroteAreKeptAsTheyWere) {
  test::TempFolder folder;
  const fs::path file = folder.path() / PreferenceStore::kFileName;
  {
    // This first open creates the table that the direct INSERT below needs, and the scope closes
    // the store before that.
    auto prefs = Preferences::openFile(file);
    prefs->setInt("level", 4);
  }
  const std::string payload = "a value of a newer kind";
  runSql(file, "INSERT INTO preferences (key, kind, value, crc) VALUES ('newer', 9, '" + payload + "', " +
                   std::to_string(newerChecksum("newer", 9, payload)) + ")");
  const std::string written = rowOf(file, "newer");
  {
    LogCapture log;
    auto prefs = Preferences::openFile(file);
    EXPECT_TRUE(log.lines().empty()) << log.texts().front();
    EXPECT_FALSE(prefs->hasKey("newer"));
    EXPECT_EQ(prefs->getInt("level"), 4);
    // A change to a known row makes the store write to the file again, and the unknown row must
    // come through that unchanged.
    prefs->setInt("level", 5);
  }
  EXPECT_EQ(rowOf(file, "newer"), written);
  // Rebuilt after damage elsewhere (an index that no longer matches its rows),
  // the file keeps the row too.
  runSql(file, "CREATE INDEX by_kind ON preferences(kind)");
  // Only the index definition is altered. Its stored entries still hold kinds while the schema now
  // says crc, so the index is inconsistent although the rows themselves are intact and can be
  // carried over.
  runSql(file,
         "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = "
         "'CREATE INDEX by_kind ON preferences(crc)' "
         "WHERE name = 'by_kind'");
  {
    LogCapture log;
    auto prefs = Preferences::openFile(file);
    EXPECT_TRUE(log.containsError("moved it to"));
    EXPECT_EQ(prefs->getInt("level"), 5);
  }
  EXPECT_EQ(rowOf(file, "newer"), written);
}

// A full disk at start-up: the store opens once there is room, and a start
// that never found room leaves nothing a later start misreads.
TEST(StoreFaults, AStoreOpenedOnAFullDiskOpensOnceThereIsRoom) {
  test::TempFolder folder;
  const fs::path file = folder.path() / PreferenceStore::kFileName;
  // The fault layer is installed in the child only, so the parent later reads the same file
  // through the ordinary one.
  test::ChildProcess child([&](FILE* report) {
    test::PowerCutVfs& vfs = test::PowerCutVfs::instance();
    // Installed before the store is opened, because an SQLite connection keeps the file layer it
    // was opened with.
    vfs.install();
    vfs.setDiskFull(true);
    LogCapture log;
    auto prefs = Preferences::openFile(file);
    std::fprintf(report, "%d\n", log.containsError("trying again") ? 1 : 0);
    prefs->setInt("round", 1);
    std::fprintf(report, "%d\n", prefs->save() ? 1 : 0);
    vfs.setDiskFull(false);
    int saved = 0;
    // The same object is used throughout, with no reopening. Rounds 2 to 6 are five saves, and
    // each has to succeed once there is room.
    for (int round = 2; round <= 6; ++round) {
      prefs->setInt("round", round);
      saved += prefs->save() ? 1 : 0;
    }
    std::fprintf(report, "%d\n", saved);
    std::_Exit(0);
  });
  // Each start value is the wrong answer for its check, so a number that never arrived cannot pass
  // for a good one.
  long saidRetry = 0, fullSave = 1, savedAfter = 0;
  ASSERT_TRUE(child.next(saidRetry) && child.next(fullSave) && child.next(savedAfter));
  EXPECT_EQ(child.wait(), 0);
  EXPECT_EQ(saidRetry, 1);
  EXPECT_EQ(fullSave, 0);
  EXPECT_EQ(savedAfter, 5);
  LogCapture log;
  // The child left through _Exit, which skips the destructor of prefs, so the 6 must have reached
  // the disk through save() itself.
  EXPECT_EQ(Preferences::openFile(file)->getInt("round"), 6);
  EXPECT_TRUE(log.lines().empty());
}

TEST(StoreFaults, AStartThatNeverFoundRoomLeavesNothingALaterStartMisreads) {
  test::TempFolder folder;
  const fs::path file = folder.path() / PreferenceStore::kFileName;
  test::ChildProcess child([&](FILE*) {
    test::PowerCutVfs::instance().install();
    test::PowerCutVfs::instance().setDiskFull(true);
    auto prefs = Preferences::openFile(file);
    std::_Exit(0);  // still full when the game ends
  });
  EXPECT_EQ(child.wait(), 0);
  // Captures from before the open, so a complaint about anything the full-disk start left behind
  // would show up here.
  LogCapture log;
  auto prefs = Preferences::openFile(file);
  EXPECT_TRUE(log.lines().empty()) << log.texts().front();
  EXPECT_TRUE(prefs->persistent());
}

}  // namespace
}  // namespace gm
