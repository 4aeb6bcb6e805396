/*
 * Runs FileSystem against real temporary folders: making nested folders, writing and reading
 * bytes, listing, and deleting a whole tree. A missing file reads as no value and a missing folder
 * lists as empty, so callers need not check for existence first.
 */
#include <gtest/gtest.h>

#include "platform/services/FileSystem.h"
#include "tests/support/TempFolder.h"

namespace gm {
namespace {

TEST(FileSystem, FoldersAndFilesAreMadeReadListedAndDeleted) {
  test::TempFolder temp;
  const auto folder = temp.path() / "CP Plugin" / "nested";
  ASSERT_TRUE(FileSystem::createFolders(folder));
  // Zero, 255 and the line-ending bytes 10 and 13 would show any text conversion or early stop at
  // a zero byte.
  const std::vector<std::uint8_t> bytes = {0, 1, 2, 255, 10, 13};
  ASSERT_TRUE(FileSystem::writeAllBytes(folder / "A.png.png", bytes));
  ASSERT_TRUE(FileSystem::writeAllBytes(folder / "b.PNG", {}));
  ASSERT_TRUE(FileSystem::writeAllBytes(folder / "notes", {'x'}));
  ASSERT_TRUE(FileSystem::createFolders(folder / "sub.png"));

  EXPECT_EQ(FileSystem::readAllBytes(folder / "A.png.png"), bytes);
  EXPECT_FALSE(FileSystem::readAllBytes(folder / "missing").has_value());
  const auto files = FileSystem::listFiles(folder);
  ASSERT_EQ(files.size(), 3u);  // the folder named sub.png is not a file
  // The listing order is relied on here: "A.png.png", "b.PNG", "notes". An extension is the last
  // one only, with its dot and its letter case kept.
  EXPECT_EQ(files[0].name, "A.png.png");
  EXPECT_EQ(files[0].extension, ".png");
  EXPECT_EQ(files[1].extension, ".PNG");
  EXPECT_EQ(files[2].extension, "");

  ASSERT_TRUE(FileSystem::deleteFolder(temp.path() / "CP Plugin"));
  EXPECT_FALSE(FileSystem::exists(folder));
  EXPECT_TRUE(FileSystem::listFiles(folder).empty());
  EXPECT_FALSE(FileSystem::writeAllBytes(folder / "x", bytes));  // no folder made on the way
}

TEST(FileSystem, DeletingAFolderLeavesWhatALinkInsideItPointsTo) {
  test::TempFolder temp;
  const auto outside = temp.path() / "keep";
  ASSERT_TRUE(FileSystem::createFolders(outside));
  ASSERT_TRUE(FileSystem::writeAllBytes(outside / "save.dat", {1}));
  ASSERT_TRUE(FileSystem::createFolders(temp.path() / "cache"));
  // Deletion must remove the link itself and not follow it, or the saved file outside the cache
  // would be lost.
  std::filesystem::create_directory_symlink(outside, temp.path() / "cache" / "link");
  ASSERT_TRUE(FileSystem::deleteFolder(temp.path() / "cache"));
  EXPECT_TRUE(FileSystem::exists(outside / "save.dat"));
}

}  // namespace
}  // namespace gm
