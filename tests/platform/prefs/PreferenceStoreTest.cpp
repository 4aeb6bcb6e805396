/*
 * Runs the preference store against a real database file in a temporary folder. Values are set,
 * handed over by a frame end, a save or a close, and mostly read back through a reopened store.
 * Cases that need an abrupt exit, changed permissions or a file size limit run in a forked child,
 * and the parent judges its exit code and may then open the same file. The static PreferenceStore
 * calls and the reference from reopen() act on the same open store, so the tests take a fresh
 * reference after reopening.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/support/TempFolder.h"

namespace gm {
namespace {

using test::TempFolder;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  // The child shares this fixture's folder; no store (and so no writer thread) is open when it forks.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "fast"); }
  // The open store is static state shared by the whole process. TearDown runs before the fixture's
  // members are destroyed, so the database is closed before its folder goes and the next test
  // starts with no store open.
  void TearDown() override { PreferenceStore::close(); }
  std::filesystem::path file() const { return folder.path() / PreferenceStore::kFileName; }
  // Some tests call this while a store is still open; the new one is then expected to read
  // whatever the old one had saved.
  Preferences& reopen() { return PreferenceStore::open(folder.path()); }

  // GoogleTest builds a new fixture for each test, so no test finds preferences left by another.
  TempFolder folder;
};

// Exits the death-test child with a message the parent shows when a check fails.
void require(bool condition, const char* what) {
  // A failing check ends the child with status 1, which the parent's ExitedWithCode(0) rejects.
  // stderr is unbuffered, so the message gets out even though _Exit flushes nothing and runs no
  // destructors.
  if (condition) return;
  std::fprintf(stderr, "failed: %s\n", what);
  std::_Exit(1);
}

TEST_F(PreferenceStoreTest, MissingKeysReadAsZeroEmptyOrTheGivenDefault) {
  // Nothing is flushed or saved in this test, so the reads have to see values that are still
  // waiting for their frame to end.
  Preferences& prefs = reopen();
  prefs.setString("GameOver", "TimeUp");
  prefs.setInt("Level", 3);
  EXPECT_EQ(PreferenceStore::getInt("UnlockedLevel"), 0);
  EXPECT_EQ(PreferenceStore::getInt("UnlockedLevel", 1), 1);
  EXPECT_EQ(PreferenceStore::getFloat("Volume"), 0.0f);
  EXPECT_EQ(PreferenceStore::getFloat("Volume", 0.5f), 0.5f);
  EXPECT_EQ(PreferenceStore::getString("LastDateTime"), "");
  EXPECT_EQ(PreferenceStore::getString("LastDateTime", "never"), "never");
  // A key holding another type reads as the default, as a missing one would.
  EXPECT_EQ(PreferenceStore::getInt("GameOver", 7), 7);
  EXPECT_EQ(PreferenceStore::getString("Level", "x"), "x");
  EXPECT_TRUE(PreferenceStore::hasKey("Level"));
  // Keys are case-sensitive: "Level" exists, "level" does not.
  EXPECT_FALSE(PreferenceStore::hasKey("level"));
}

TEST_F(PreferenceStoreTest, ValuesDeletesAndClearsSurviveReopening) {
  Preferences& prefs = reopen();
  prefs.setInt("TotalCash", 250);
  // 92.5 has an exact binary form, so the test can compare it with plain equality after the trip
  // through the database.
  prefs.setFloat("Time", 92.5f);
  prefs.setString("GameOver", "LevelComplete");
  prefs.setInt("Earning", 10);
  // Ending the frame here puts the first values in one batch and the delete and overwrites below
  // in a second. Applied in the wrong order, TotalCash would come back as 250 instead of 300 and
  // Earning would still be there.
  prefs.flushFrame();
  prefs.deleteKey("Earning");
  prefs.setInt("TotalCash", 300);  // a later frame overwrites an earlier one
  prefs.setString("GameOver", "over");
  ASSERT_TRUE(prefs.save());

  Preferences& again = reopen();
  EXPECT_EQ(again.getInt("TotalCash"), 300);
  EXPECT_EQ(again.getFloat("Time"), 92.5f);
  EXPECT_EQ(again.getString("GameOver"), "over");
  EXPECT_FALSE(again.hasKey("Earning"));

  again.deleteAll();
  again.setInt("FirstTime", 1);  // set after the clear in the same frame: kept
  // Neither a frame end nor a save comes before this, so close itself has to write the pending
  // clear and the value set after it.
  PreferenceStore::close();
  Preferences& cleared = reopen();
  EXPECT_FALSE(cleared.hasKey("TotalCash"));
  EXPECT_EQ(cleared.getInt("FirstTime"), 1);
}

TEST_F(PreferenceStoreTest, DeletedThenSetAgainInOneFrameKeepsTheNewValue) {
  Preferences& prefs = reopen();
  prefs.setInt("PlayerLock2", 1);
  prefs.flushFrame();
  // The key already exists from the earlier frame, so this delete has something to remove. If it
  // were applied after the set, the key would be gone once reopened.
  prefs.deleteKey("PlayerLock2");
  prefs.setInt("PlayerLock2", 5);
  prefs.flushFrame();
  // This reads the value in the running store; the check after the close reads what reached the
  // file.
  EXPECT_EQ(prefs.getInt("PlayerLock2"), 5);
  PreferenceStore::close();
  EXPECT_EQ(reopen().getInt("PlayerLock2"), 5);
}

TEST_F(PreferenceStoreTest, SavedValuesSurviveTheProcessEndingAbruptly) {
  // The child saves two values, sets a third and leaves through _Exit, so the commit that closing
  // the store would have made never happens. That is why the third key must be missing below,
  // while the saved two must be there.
  EXPECT_EXIT(
      {
        Preferences& prefs = reopen();
        prefs.setInt("UnlockLevel", 6);
        prefs.setString("LastDateTime", "03/05/2024 10:00:00");
        prefs.save();
        prefs.setInt("NotYetHandedOver", 1);  // this frame never ends
        std::_Exit(0);                        // no destructors run
      },
      ::testing::ExitedWithCode(0), "");
  Preferences& prefs = reopen();
  EXPECT_EQ(prefs.getInt("UnlockLevel"), 6);
  EXPECT_EQ(prefs.getString("LastDateTime"), "03/05/2024 10:00:00");
  EXPECT_FALSE(prefs.hasKey("NotYetHandedOver"));
}

TEST_F(PreferenceStoreTest, TheEngineCommitsAFramesChangesWithoutASave) {
  PreferenceStore::open(folder.path());
  Engine engine;
  PreferenceStore::setInt("scoreValue", 1234);
  // Only the engine's own frame can hand the value over here, since the test calls neither
  // flushFrame nor save.
  engine.runFrames(1);

  // Another connection sees the commit once the writer thread is done; nothing here waits on it.
  int seen = 0;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  // Up to 200 tries with 10 ms between them give the writer about two seconds before the
  // expectation below fails. A statement that cannot be prepared leaves row null and simply counts
  // as a try.
  for (int attempt = 0; attempt < 200 && seen != 1234; ++attempt) {
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = 'scoreValue'", -1, &row, nullptr);
    if (row != nullptr && sqlite3_step(row) == SQLITE_ROW) seen = sqlite3_column_int(row, 0);
    // Finalizing ends the statement's read transaction, so the next try can see a newer commit. On
    // a null row it does nothing.
    sqlite3_finalize(row);
    if (seen != 1234) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  sqlite3_close(db);
  EXPECT_EQ(seen, 1234);
}

TEST_F(PreferenceStoreTest, ACorruptDatabaseIsMovedAsideAndPlayGoesOnWithAFreshStore) {
  // A run of 'x' lacks the header every SQLite file starts with, so the file cannot be read as a
  // database.
  const std::string garbage(8192, 'x');
  std::ofstream(file(), std::ios::binary) << garbage;
  LogCapture log;
  Preferences& prefs = reopen();

  EXPECT_TRUE(log.containsError("moved it to"));
  // The moved file's name has a varying end, so the folder is searched by the fixed start of the
  // name.
  std::filesystem::path aside;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    if (entry.path().filename().string().starts_with("preferences.sqlite.corrupt-")) aside = entry.path();
  }
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(std::filesystem::file_size(aside), garbage.size());  // kept as it was

  EXPECT_FALSE(prefs.hasKey("Level"));
  // The replacement has to be a real store on disk, not one in memory: the save succeeds and a
  // reopened store reads the 2.
  prefs.setInt("Level", 2);
  EXPECT_TRUE(prefs.save());
  EXPECT_TRUE(prefs.persistent());
  EXPECT_EQ(reopen().getInt("Level"), 2);
}

TEST_F(PreferenceStoreTest, AReadOnlyDataFolderLoadsTheSavedValuesSaysSavingIsOffAndPlayGoesOnInMemory) {
  {
    Preferences& prefs = reopen();
    prefs.setInt("TotalEarning", 400);
    prefs.setString("LastDateTime", "03/05/2024 10:00:00");
    // The values must be on disk and the store closed before the fork, since an SQLite connection
    // must not be carried into a child process.
    ASSERT_TRUE(prefs.save());
    PreferenceStore::close();
  }
  // The child changes the permissions while it still owns the files, and drops the group before
  // the user, because after setuid it could no longer change its group. With the file at 0444 and
  // the folder at 0555, neither the database nor a journal beside it can be written. The "2 saved
  // values" are TotalEarning and LastDateTime. Two failed saves and a flushed frame must still
  // give one error line.
  EXPECT_EXIT(
      {
        // Root ignores permission bits, so the check runs as an unprivileged user.
        std::filesystem::permissions(file(), std::filesystem::perms(0444));
        std::filesystem::permissions(folder.path(), std::filesystem::perms(0555));
        if (geteuid() == 0) require(setgid(65534) == 0 && setuid(65534) == 0, "drop privileges");
        LogCapture log;
        Preferences& prefs = reopen();
        require(prefs.getInt("TotalEarning") == 400, "the saved values are loaded");
        require(prefs.getString("LastDateTime") == "03/05/2024 10:00:00", "strings too");
        prefs.setInt("TotalEarning", 500);
        prefs.flushFrame();
        require(!prefs.save(), "save reports that nothing is durable");
        prefs.setInt("TotalEarning", 600);
        prefs.save();
        require(prefs.getInt("TotalEarning") == 600, "values kept in memory");
        require(!prefs.persistent(), "store in memory");
        int errors = 0;
        for (const LogLine& line : log.lines()) errors += line.level == LogLevel::Error ? 1 : 0;
        require(errors == 1, "exactly one error line");
        require(log.containsError("saving is off, loaded the 2 saved values"), "the error says what happens");
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(PreferenceStoreTest, AReadOnlyEmptyDataFolderIsReportedOnceAndPlayGoesOnInMemory) {
  // Unlike the case above there is no file to load, and the folder's mode keeps one from being
  // created. The check counts log lines of every level, so even an extra warning would fail it.
  EXPECT_EXIT(
      {
        std::filesystem::permissions(folder.path(), std::filesystem::perms(0555));
        if (geteuid() == 0) require(setgid(65534) == 0 && setuid(65534) == 0, "drop privileges");
        LogCapture log;
        Preferences& prefs = reopen();
        prefs.setInt("TotalEarning", 500);
        require(!prefs.save(), "save reports that nothing is durable");
        require(prefs.getInt("TotalEarning") == 500 && !prefs.persistent(), "values kept in memory");
        require(log.lines().size() == 1 && log.containsError("keeping preferences in memory"), "one error line");
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(PreferenceStoreTest, ADiskThatFillsUpIsReportedOnceAndSavingResumesWhenThereIsRoomAgain) {
  // With SIGXFSZ ignored, a write past the limit returns an error instead of killing the child.
  // The 256 KiB string cannot fit in a file held to 64 KiB, so its commit must fail. Only the soft
  // limit is lowered, which lets the child raise it again without privileges.
  EXPECT_EXIT(
      {
        Preferences& prefs = reopen();
        prefs.setInt("Level", 1);
        require(prefs.save(), "the first save reaches the disk");
        // Files may grow no further: the next commits fail as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        require(getrlimit(RLIMIT_FSIZE, &limit) == 0, "read the file size limit");
        const rlim_t roomy = limit.rlim_cur;
        limit.rlim_cur = 64 * 1024;
        require(setrlimit(RLIMIT_FSIZE, &limit) == 0, "limit file sizes");
        LogCapture log;
        prefs.setString("LastDateTime", std::string(256 * 1024, 'x'));
        require(!prefs.save(), "save reports the failure");
        prefs.setInt("Level", 2);
        prefs.flushFrame();
        require(!prefs.save(), "still full");
        require(prefs.getInt("Level") == 2 && prefs.getString("LastDateTime").size() == 256 * 1024, "values kept");
        require(!prefs.persistent(), "store in memory meanwhile");
        require(log.lines().size() == 1 && log.containsError("could not write"), "the failure is said once");

        limit.rlim_cur = roomy;  // room again
        require(setrlimit(RLIMIT_FSIZE, &limit) == 0, "lift the limit");
        for (int save = 0; save < 5; ++save) {
          // The five rounds write 3, 4, 5, 6 and 7, so the parent expects 7 below.
          prefs.setInt("Level", 3 + save);
          require(prefs.save(), "every save after the room came back reaches the disk");
        }
        require(prefs.persistent(), "on disk again");
        require(log.lines().size() == 2 && log.containsError("works again"), "the recovery is said once");
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  Preferences& prefs = reopen();
  EXPECT_EQ(prefs.getInt("Level"), 7);
  EXPECT_EQ(prefs.getString("LastDateTime").size(), 256u * 1024u);  // the refused commit was kept and retried
}

TEST_F(PreferenceStoreTest, WithoutOpeningTheStoreLivesInMemory) {
  // Closing first makes sure that the static calls below run with no store opened.
  PreferenceStore::close();
  PreferenceStore::setInt("tutorial", 1);
  EXPECT_EQ(PreferenceStore::getInt("tutorial"), 1);
  EXPECT_FALSE(PreferenceStore::save());
  EXPECT_FALSE(std::filesystem::exists(file()));
  // Opening in memory starts empty, so the value set before it is gone.
  PreferenceStore::openInMemory();
  EXPECT_FALSE(PreferenceStore::hasKey("tutorial"));
}

}  // namespace
}  // namespace gm
