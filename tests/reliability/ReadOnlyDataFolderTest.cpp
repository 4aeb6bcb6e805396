/*
 * Prepares a data folder as its owner, takes away the write permission on it, and then opens it
 * from a child process running as another user. The child prints numbers to a report, which the
 * parent reads back in the same order and checks. The modes must be set before the child starts,
 * and the temporary parent folder must stay passable for the other user.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/core/LogCapture.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/DataFolderLock.h"
#include "tests/reliability/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace gm {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// What a copy of the game run by someone who may read the folder but not write
// it finds there.
struct Start {
  long locked = -1;
  long level = -1;
  long saidSavingOff = -1;
};

// Runs one start in a child process and returns what it saw; a field still at -1 was never
// reported.
Start startAsAnotherUser(const fs::path& dataFolder) {
  test::ChildProcess child([&](FILE* report) {
    // Root writes anywhere: the child becomes a user the folder's mode applies
    // to.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::_Exit(4);
    // Capturing starts before the store is opened, so that messages from the opening itself are
    // caught.
    LogCapture log;
    std::string error;
    auto lock = DataFolderLock::acquire(dataFolder, error);
    Preferences& prefs = PreferenceStore::open(dataFolder);
    std::fprintf(report, "%d %d %d\n", lock ? 1 : 0, prefs.getInt("level"), log.containsError("saving is off") ? 1 : 0);
    std::_Exit(0);
  });
  Start start;
  if (child.started() && child.next(start.locked) && child.next(start.level)) child.next(start.saidSavingOff);
  EXPECT_EQ(child.wait(), 0);
  return start;
}

class ReadOnlyDataFolder : public ::testing::TestWithParam<bool> {};

TEST_P(ReadOnlyDataFolder, TheGameStartsWithTheSavedValuesAndSavingOff) {
  const bool withLockFile = GetParam();
  test::TempFolder temp;
  fs::permissions(temp.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
  const fs::path dataFolder = temp.path() / "data";
  {
    // The lock's scope ends with this block and the store is closed in it, so the level is saved
    // before the child opens the folder.
    std::string error;
    auto lock = DataFolderLock::acquire(dataFolder, error);
    PreferenceStore::open(dataFolder).setInt("level", 7);
    PreferenceStore::close();
  }
  if (!withLockFile) fs::remove(dataFolder / DataFolderLock::kFileName);
  for (const auto& entry : fs::directory_iterator(dataFolder))
    fs::permissions(entry.path(),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  // The folder comes last, because removing the lock file above needs write permission on it.
  fs::permissions(dataFolder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const Start start = startAsAnotherUser(dataFolder);
  // A lock is expected in both variants, even where the lock file is gone and the folder's mode
  // forbids making one.
  EXPECT_EQ(start.locked, 1);
  EXPECT_EQ(start.level, 7);
  EXPECT_EQ(start.saidSavingOff, 1);
}

INSTANTIATE_TEST_SUITE_P(LockFile, ReadOnlyDataFolder, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithItsLockFile" : "WithoutALockFile"; });

TEST(ReadOnlyDataFolderLock, ASecondCopyStillFindsTheFirstHoldingTheLock) {
  test::TempFolder temp;
  fs::permissions(temp.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  const fs::path dataFolder = temp.path() / "data";
  std::string error;
  // first stays in scope to the end of the test, so the lock is held while the child tries for it.
  auto first = DataFolderLock::acquire(dataFolder, error);
  ASSERT_TRUE(first) << error;
  fs::permissions(dataFolder / DataFolderLock::kFileName,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  fs::permissions(dataFolder,
                  fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
  test::ChildProcess second([&](FILE* report) {
    // The group goes first, because after setuid() the process may no longer change it. When the
    // tests do not run as root the child stays the owner, whose own write bit on the folder is off
    // too.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::_Exit(4);
    std::string why;
    const bool locked = DataFolderLock::acquire(dataFolder, why) != nullptr;
    std::fprintf(report, "%d %d\n", locked ? 1 : 0, why.find("another copy") != std::string::npos ? 1 : 0);
    std::_Exit(0);
  });
  long locked = -1, saidWhy = -1;
  ASSERT_TRUE(second.next(locked) && second.next(saidWhy));
  EXPECT_EQ(second.wait(), 0);
  EXPECT_EQ(locked, 0);
  EXPECT_EQ(saidWhy, 1);
}

}  // namespace
}  // namespace gm
