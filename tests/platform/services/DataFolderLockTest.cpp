/*
 * Checks that a data folder has one holder at a time and that the lock is released along with the
 * object that holds it.
 */
#include "platform/services/DataFolderLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// The process id keeps parallel runs apart, and leftovers are removed first. The returned folder
// does not exist yet, so acquire has to create it and its parent.
std::filesystem::path freshFolder() {
  const auto folder = std::filesystem::temp_directory_path() / ("gravmoor-lock-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  return folder / "nested";
}

TEST(DataFolderLock, OneHolderAtATimeAndTheLockGoesWithItsHolder) {
  const std::filesystem::path folder = freshFolder();
  std::string error;
  auto first = gm::DataFolderLock::acquire(folder, error);
  ASSERT_TRUE(first) << error;
  EXPECT_TRUE(std::filesystem::exists(folder / gm::DataFolderLock::kFileName));
  EXPECT_FALSE(gm::DataFolderLock::acquire(folder, error));
  EXPECT_NE(error.find("another copy"), std::string::npos) << error;
  // Destroying the holder releases the lock, though the folder stays, so the next acquire can
  // succeed.
  first.reset();
  EXPECT_TRUE(gm::DataFolderLock::acquire(folder, error)) << error;
  std::filesystem::remove_all(folder.parent_path());
}

}  // namespace
