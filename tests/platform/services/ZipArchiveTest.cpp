/*
 * Builds small archives with libzip, unpacks them with ZipArchive::extract() and looks at both the
 * result and the disk. The fixture gives each test a temporary folder holding the archive and,
 * beside it, the target folder, so an entry that climbs one level out would land where the test
 * can see it. Refusal is all or nothing: one bad entry keeps the good ones from being written too.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <string>
#include <vector>

#include "platform/services/FileSystem.h"
#include "platform/services/ZipArchive.h"
#include "tests/support/TempFolder.h"

namespace gm {
namespace {

struct ZipEntry {
  std::string name;
  std::string content;
  bool symlink = false;
};

// Writes an archive with exactly the names given: libzip stores them as they are.
void makeZip(const std::filesystem::path& file, const std::vector<ZipEntry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const ZipEntry& e : entries) {
    // The last argument 0 leaves the buffer with the caller, and libzip reads it only in
    // zip_close(), so the entries must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, e.content.data(), e.content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, e.name.c_str(), source, ZIP_FL_ENC_RAW);
    ASSERT_GE(index, 0) << e.name;
    if (e.symlink) {
      // Unix keeps the file mode in the upper 16 bits of the external attributes, hence the shift.
      // For a link the entry's content is the path it points to.
      zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
  }
  ASSERT_EQ(zip_close(archive), 0);
}

class ZipArchiveTest : public ::testing::Test {
 protected:
  std::filesystem::path zip() const { return temp.path() / "promo.zip"; }
  std::filesystem::path target() const { return temp.path() / "CP Plugin"; }
  test::TempFolder temp;
};

TEST_F(ZipArchiveTest, UnpacksFilesAndFoldersIntoTheFolder) {
  makeZip(zip(), {{"com.gravmoor.hunt.png", "png-bytes"}, {"pics/", ""}, {"pics/b.jpg", "jpg"}, {"readme.txt", "hi"}});
  const ZipResult result = ZipArchive::extract(zip(), target());
  ASSERT_TRUE(result.ok) << result.error;
  // The folder entry "pics/" is not listed: written names files only, in archive order.
  EXPECT_EQ(result.written, (std::vector<std::string>{"com.gravmoor.hunt.png", "pics/b.jpg", "readme.txt"}));
  const auto bytes = FileSystem::readAllBytes(target() / "pics" / "b.jpg");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "jpg");
}

TEST_F(ZipArchiveTest, AHostileEntryRefusesTheWholeArchiveAndWritesNothing) {
  struct Case {
    ZipEntry hostile;
    const char* error;
  };
  const Case cases[] = {
      {{"../escaped.txt", "x"}, "refused entry \"../escaped.txt\": it leads out of the folder"},
      {{"pics/../../escaped.txt", "x"}, "leads out of the folder"},
      {{"..\\escaped.txt", "x"}, "leads out of the folder"},
      {{(temp.path() / "escaped.txt").string(), "x"}, "has an absolute path"},
      {{"C:/escaped.txt", "x"}, "has an absolute path"},
      {{"link.png", "/etc/passwd", true}, "refused entry \"link.png\": it is a symbolic link"},
  };
  for (const Case& c : cases) {
    // The good entry comes first, so an extractor that checked entries one by one while writing
    // would leave first.png behind and fail below.
    makeZip(zip(), {{"first.png", "ok"}, c.hostile});
    const ZipResult result = ZipArchive::extract(zip(), target());
    EXPECT_FALSE(result.ok) << c.hostile.name;
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    EXPECT_FALSE(FileSystem::exists(target() / "first.png")) << c.hostile.name;
    EXPECT_FALSE(FileSystem::exists(temp.path() / "escaped.txt")) << c.hostile.name;
  }
}

TEST_F(ZipArchiveTest, AnArchiveLargerThanTheLimitOrNotAZipIsRefused) {
  makeZip(zip(), {{"big.png", std::string(4096, 'a')}});
  // 4096 equal letters deflate to far less than 1000 bytes, so the limit has to count unpacked
  // bytes, not the size of the archive.
  EXPECT_FALSE(ZipArchive::extract(zip(), target(), 1000).ok);
  FileSystem::writeAllBytes(zip(), {'n', 'o', 't'});
  const ZipResult result = ZipArchive::extract(zip(), target());
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("cannot read the archive"), std::string::npos);
}

}  // namespace
}  // namespace gm
