/*
 * Checks what the preference file holds and how it is read back: exact float bits, a table layout
 * without checksums, and rows whose checksum no longer matches. Tests write through the store or
 * through raw SQL, close, reopen and compare. The raw SQL runs while the store is closed, so the
 * next open has to load what it left. LogCapture is created before the reopening under test, so
 * that messages logged while loading are seen.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "platform/core/LogCapture.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/support/TempFolder.h"

namespace gm {
namespace {

class PreferenceFormatTest : public ::testing::Test {
 protected:
  // The store is reached through static functions and would outlive the test, so it is closed here
  // before the temporary folder goes away.
  void TearDown() override { PreferenceStore::close(); }
  std::filesystem::path file() const { return folder.path() / PreferenceStore::kFileName; }
  Preferences& reopen() { return PreferenceStore::open(folder.path()); }
  // Uses its own connection, and sqlite3_open creates the file if it is missing, which lets a test
  // lay down a table before the store has ever run. ASSERT_EQ leaves just this helper on failure,
  // not the calling test.
  void sql(const char* statement) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
  }
  test::TempFolder folder;
};

TEST_F(PreferenceFormatTest, EveryFloatComesBackBitForBitAfterSaveCloseAndReopen) {
  // These are values that a detour through text or an SQLite real can lose; SQLite, for one, turns
  // a bound NaN into NULL.
  const struct {
    const char* key;
    float value;
  } cases[] = {
      {"nan", std::numeric_limits<float>::quiet_NaN()},
      {"nanWithPayload", std::bit_cast<float>(0xffc01234u)},
      {"infinity", std::numeric_limits<float>::infinity()},
      {"minusInfinity", -std::numeric_limits<float>::infinity()},
      {"minusZero", -0.0f},
      {"smallestDenormal", std::numeric_limits<float>::denorm_min()},
      {"max", std::numeric_limits<float>::max()},
      {"lowest", std::numeric_limits<float>::lowest()},
      {"smallestNormal", std::numeric_limits<float>::min()},
      {"tenth", 0.1f},
  };
  Preferences& prefs = reopen();
  for (const auto& c : cases) prefs.setFloat(c.key, c.value);
  ASSERT_TRUE(prefs.save());
  PreferenceStore::close();
  Preferences& again = reopen();
  for (const auto& c : cases) {
    ASSERT_TRUE(again.hasKey(c.key)) << c.key;
    // Bits are compared because NaN never equals itself and -0.0f equals 0.0f. The default of 1.0f
    // is not among the cases, so a value that fell back to it would show.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(again.getFloat(c.key, 1.0f)), std::bit_cast<std::uint32_t>(c.value))
        << c.key;
  }
}

TEST_F(PreferenceFormatTest, AStoreWrittenBeforeChecksumsReadsAndIsUpgradedInPlace) {
  // The earlier layout: no checksum column, floats as SQLite reals.
  sql("PRAGMA journal_mode=WAL;"
      "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
      "INSERT INTO preferences VALUES ('UnlockLevel', 0, 6), ('Volume', 1, 0.75), ('GameOver', 2, 'TimeUp'),"
      " ('FromANewerBuild', 9, x'00');");
  LogCapture log;
  {
    Preferences& prefs = reopen();
    EXPECT_EQ(prefs.getInt("UnlockLevel"), 6);
    EXPECT_EQ(prefs.getFloat("Volume"), 0.75f);
    EXPECT_EQ(prefs.getString("GameOver"), "TimeUp");
    // A row of a kind the store does not know reads as missing, and the check at the end shows it
    // causes no log line either.
    EXPECT_FALSE(prefs.hasKey("FromANewerBuild"));
    EXPECT_TRUE(prefs.persistent());
    PreferenceStore::close();
  }
  Preferences& prefs = reopen();  // now from the upgraded file
  EXPECT_EQ(prefs.getInt("UnlockLevel"), 6);
  EXPECT_EQ(prefs.getFloat("Volume"), 0.75f);
  EXPECT_EQ(prefs.getString("GameOver"), "TimeUp");
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.lines().empty()) << log.texts().front();
}

TEST_F(PreferenceFormatTest, AValueWhoseChecksumFailsIsReportedOnceAndReadsAsItsDefault) {
  {
    Preferences& prefs = reopen();
    prefs.setString("GameOver", "LevelComplete");
    prefs.setInt("TotalCash", 250);
    prefs.setFloat("Time", 92.5f);
    ASSERT_TRUE(prefs.save());
    PreferenceStore::close();
  }
  // What a damaged page does without SQLite noticing: the value changes, its checksum does not.
  sql("UPDATE preferences SET value = 'LevelFailed' WHERE key = 'GameOver';"
      "UPDATE preferences SET value = 251 WHERE key = 'TotalCash';");
  LogCapture log;
  Preferences& prefs = reopen();
  EXPECT_FALSE(prefs.hasKey("GameOver"));
  // The default of -1 tells a rejected row apart from both the stored 250 and the altered 251.
  EXPECT_EQ(prefs.getInt("TotalCash", -1), -1);
  EXPECT_EQ(prefs.getFloat("Time"), 92.5f);
  // Two rows are damaged but one line covers both; the intact "Time" row is still loaded.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.containsError("2 damaged values read as the default")) << log.texts().front();
  EXPECT_TRUE(log.containsError("\"GameOver\"")) << log.texts().front();
  PreferenceStore::close();
  // Emptying the log first makes sure that a line found below comes from the second load.
  log.clear();
  reopen();
  EXPECT_TRUE(log.lines().empty());  // reported once: the damaged rows are gone
}

}  // namespace
}  // namespace gm
