#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/Preferences.h"
#include "tests/support/TempFolder.h"

namespace gm {
namespace {

// The commit mode of builds without threads (the browser's), run here where a
// second connection can look at the file between frames.
class EndOfFrameCommitTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return folder.path() / PreferenceStore::kFileName; }
  std::unique_ptr<Preferences> open() {
    return Preferences::openFile(file(), PreferenceWriter::CommitMode::EndOfFrame);
  }
  // What another connection reads from the file right now.
  std::optional<int> onDisk(const char* key) const {
    sqlite3* db = nullptr;
    std::optional<int> value;
    if (sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* row = nullptr;
      sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?", -1, &row, nullptr);
      sqlite3_bind_text(row, 1, key, -1, SQLITE_STATIC);
      if (row != nullptr && sqlite3_step(row) == SQLITE_ROW) value = sqlite3_column_int(row, 0);
      sqlite3_finalize(row);
    }
    sqlite3_close(db);
    return value;
  }

  test::TempFolder folder;
};

TEST_F(EndOfFrameCommitTest, AFramesChangesAreOnDiskWhenTheFrameEndsAndNotBefore) {
  auto prefs = open();
  prefs->setInt("scoreValue", 1234);
  prefs->setInt("UnlockedLevel", 3);
  EXPECT_EQ(onDisk("scoreValue"), std::nullopt);  // set, but the frame has not ended
  prefs->flushFrame();
  EXPECT_EQ(onDisk("scoreValue"), 1234);
  EXPECT_EQ(onDisk("UnlockedLevel"), 3);
  const std::uint64_t commits = prefs->commitsOnDisk();
  EXPECT_GE(commits, 1u);

  prefs->flushFrame();  // a frame that changed nothing writes nothing
  EXPECT_EQ(prefs->commitsOnDisk(), commits);

  prefs->deleteKey("UnlockedLevel");
  prefs->setInt("scoreValue", 1500);
  EXPECT_TRUE(prefs->save());  // a save commits at once, mid-frame
  EXPECT_EQ(onDisk("scoreValue"), 1500);
  EXPECT_EQ(onDisk("UnlockedLevel"), std::nullopt);
  EXPECT_GT(prefs->commitsOnDisk(), commits);
}

TEST_F(EndOfFrameCommitTest, WhatWasSetButNotYetHandedOverIsCommittedWhenTheStoreCloses) {
  {
    auto prefs = open();
    prefs->setString("LastDateTime", "03/05/2024 10:00:00");
    prefs->flushFrame();
    prefs->setInt("Coins", 250);  // the store goes before this frame ends
  }
  auto again = open();
  EXPECT_EQ(again->getString("LastDateTime"), "03/05/2024 10:00:00");
  EXPECT_EQ(again->getInt("Coins"), 250);
}

}  // namespace
}  // namespace gm
