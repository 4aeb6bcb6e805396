/*
 * Feeds hand-built and libzip-made archives to the unpacker and checks that a bad one is refused
 * as a whole, with the folders around it left as they were. Each test writes promo.zip beside the
 * target folder, extracts it, then looks at the result and at the disk itself. An "outside" folder
 * next to the target is where an escaping path would land, so it has to stay empty. The later
 * tests cover size limits, links, replacing files, undoing half-made moves and clearing up after a
 * kill.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/services/FileSystem.h"
#include "platform/services/ZipArchive.h"
#include "platform/services/ZipStaging.h"
#include "tests/support/TempFolder.h"
#include "tests/reliability/RawZip.h"

namespace gm {
namespace {

using test::RawZip;

class ZipCorpusTest : public ::testing::Test {
 protected:
  // The file in the target has to survive each unpack, and "outside" must exist because a write
  // through an escaping path could otherwise fail merely for want of its folder.
  void SetUp() override {
    std::filesystem::create_directories(target());
    std::ofstream(target() / "keep.zip") << "the download itself";
    std::filesystem::create_directories(temp.path() / "outside");
  }
  std::filesystem::path zip() const { return temp.path() / "promo.zip"; }
  std::filesystem::path target() const { return temp.path() / "CP Plugin"; }
  // Replaces the archive from the round before, and the temporary stream closes it before extract
  // opens it.
  void write(const std::string& bytes) const { std::ofstream(zip(), std::ios::binary) << bytes; }

  // The target holds only what it held before, nothing was written beside
  // it, and no temporary folder is left.
  void expectUntouched(const std::string& label) const {
    // The walk lists folders as well as files, so even an empty folder left behind breaks the
    // comparison.
    std::vector<std::string> inTarget;
    for (const auto& e : std::filesystem::recursive_directory_iterator(target())) {
      inTarget.push_back(e.path().lexically_relative(target()).string());
    }
    EXPECT_EQ(inTarget, std::vector<std::string>{"keep.zip"}) << label;
    std::vector<std::string> beside;
    for (const auto& e : std::filesystem::directory_iterator(temp.path())) beside.push_back(e.path().filename());
    // Directory order is unspecified, so the names are sorted before they are compared. The list
    // is exact and includes dot files, so a staging folder left beside the target fails here too.
    std::sort(beside.begin(), beside.end());
    EXPECT_EQ(beside, (std::vector<std::string>{"CP Plugin", "outside", "promo.zip"})) << label;
    EXPECT_TRUE(std::filesystem::is_empty(temp.path() / "outside")) << label;
  }

  test::TempFolder temp;
};

// A harmless entry by default; the cases below start from it and spoil one property, so a refusal
// can be traced to that property.
RawZip::Entry plain(std::string name, std::string data = "x") {
  RawZip::Entry e;
  e.name = std::move(name);
  e.data = std::move(data);
  return e;
}

TEST_F(ZipCorpusTest, EveryHostileArchiveIsRefusedAndLeavesTheFolderAsItWas) {
  struct Case {
    const char* label;
    std::vector<RawZip::Entry> entries;
    const char* error;
  };
  // For a symbolic link the entry's data is the path it points to. From pics, two steps up lead to
  // the folder that holds the target, and so into "outside".
  RawZip::Entry link = plain("pics/link.png", "../../outside/x");
  link.unixMode = S_IFLNK | 0777;
  RawZip::Entry differs = plain("good.png");
  // Only the name in the local header is hostile; the one in the central directory looks harmless.
  // An unpacker that checked one and used the other would be fooled.
  differs.localName = "../x.png";
  RawZip::Entry encrypted = plain("secret.png", "xxxxxxxxxxxxxxxx");
  encrypted.encrypted = true;
  RawZip::Entry badCrc = plain("damaged.png", "some bytes");
  badCrc.badChecksum = true;
  // The entry holds 5000 bytes but declares 100, so a limit worked out from declared sizes alone
  // would not notice it.
  RawZip::Entry lying = plain("small.png", std::string(5000, 'a'));
  lying.declaredSize = 100;
  RawZip::Entry wrap = plain("huge.png", "a");
  // A size this large does not fit the 32-bit field, hence zip64. The declared size is 2^64 - 501;
  // adding the partner's 1000 gives 499 in 64-bit arithmetic, which a plain sum would take for a
  // tiny archive.
  wrap.zip64 = true;
  wrap.declaredSize = ~0ull - 500;  // with the first entry's size the sum wraps to almost nothing
  RawZip::Entry wrapPartner = plain("a.png", std::string(1000, 'a'));
  // Nearly every case puts a good entry first, so refusing only the bad entry is not enough: the
  // good one must not be left in the folder either.
  const std::vector<Case> cases = {
      {"dot-dot slash", {plain("first.png"), plain("../outside/x")}, "leads out of the folder"},
      {"dot-dot backslash", {plain("first.png"), plain("pics\\..\\..\\outside\\x")}, "leads out of the folder"},
      {"absolute", {plain("first.png"), plain((temp.path() / "outside" / "x").string())}, "has an absolute path"},
      {"absolute backslash", {plain("first.png"), plain("\\\\server\\x")}, "has an absolute path"},
      {"drive letter", {plain("first.png"), plain("C:\\x")}, "has an absolute path"},
      {"drive-relative", {plain("first.png"), plain("c:x")}, "has an absolute path"},
      {"symbolic link", {plain("first.png"), link}, "is a symbolic link"},
      {"newline in name", {plain("first.png"), plain("a\nb.png")}, "control character"},
      {"escape in name", {plain("first.png"), plain("a\x1b[2J.png")}, "control character"},
      {"duplicate", {plain("first.png"), plain("a.png"), plain("a.png")}, "already exists"},
      {"duplicate by slash style", {plain("first.png"), plain("p/a.png"), plain("p\\a.png")}, "same name"},
      {"file then folder of that name", {plain("first.png"), plain("p"), plain("p/a.png")}, "is not a folder"},
      {"local and central names differ", {plain("first.png"), differs}, "cannot read the archive"},
      {"encrypted", {plain("first.png"), encrypted}, "is encrypted"},
      {"bad checksum", {plain("first.png"), badCrc}, "damaged.png"},
      {"lying size", {plain("first.png"), lying}, "small.png"},
      {"zip64 size wrap", {wrapPartner, wrap}, "unpacks to more than"},
  };
  // The cases share one folder, so the check at the end of each round also makes sure that the
  // next one starts from a clean state.
  for (const Case& c : cases) {
    RawZip raw;
    for (const RawZip::Entry& e : c.entries) raw.add(e);
    write(raw.bytes());
    const ZipResult result = ZipArchive::extract(zip(), target());
    EXPECT_FALSE(result.ok) << c.label;
    // The reason is compared as well, since an archive refused for some unrelated fault would
    // otherwise pass.
    EXPECT_NE(result.error.find(c.error), std::string::npos) << c.label << ": " << result.error;
    EXPECT_TRUE(result.written.empty()) << c.label;
    expectUntouched(c.label);
  }
}

TEST_F(ZipCorpusTest, ANulInANameNeverReachesTheFileSystemAsACut) {
  RawZip raw;
  // The length is given because the literal would otherwise end at the NUL: 5 bytes of a.png, the
  // NUL and 16 more make 22. Read with a space in its place, the first ".." undoes the "a.png "
  // folder and the second leaves the target.
  raw.add(plain(std::string("a.png\0/../../outside/x", 22)));
  write(raw.bytes());
  const ZipResult result = ZipArchive::extract(zip(), target());
  // libzip shows the NUL as a space; the rest of the name is then checked as any other.
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("leads out of the folder"), std::string::npos) << result.error;
  expectUntouched("nul");
}

TEST_F(ZipCorpusTest, EveryTruncationOfAGoodArchiveIsRefused) {
  RawZip raw;
  raw.add(plain("a.png", std::string(300, 'a')));
  raw.add(plain("pics/b.jpg", std::string(200, 'b')));
  const std::string whole = raw.bytes();
  // Starts with an empty file and cuts at every seventh byte, through headers, data and the
  // directory at the end. The full length is never reached in the loop.
  for (std::size_t cut = 0; cut < whole.size(); cut += 7) {
    write(whole.substr(0, cut));
    EXPECT_FALSE(ZipArchive::extract(zip(), target()).ok) << cut;
    expectUntouched("cut at " + std::to_string(cut));
  }
  // The uncut archive has to unpack, which shows that the refusals above came from the cuts and
  // not from the archive.
  write(whole);
  EXPECT_TRUE(ZipArchive::extract(zip(), target()).ok);
}

// A real deflated bomb: zeros pack about 1000:1.
void writeBomb(const std::filesystem::path& file, std::size_t bytes, int copies) {
  // libzip is told not to free this buffer and reads it only in zip_close, so it must outlive that
  // call. All the entries share it, which keeps the memory needed at one copy.
  const std::string zeros(bytes, '\0');
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (int i = 0; i < copies; ++i) {
    zip_source_t* source = zip_source_buffer(archive, zeros.data(), zeros.size(), 0);
    const std::string name = "zeros" + std::to_string(i) + ".png";
    ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_RAW), 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

TEST_F(ZipCorpusTest, BombsStopAtTheRatioOrTheCapAndLeaveNothing) {
  // 32 MiB of zeros pack to roughly 32 KiB at about 1000:1, and 200 times that is near 6.5 MB, so
  // the declared size is well over the limit.
  writeBomb(zip(), 32u << 20, 1);
  // The limit in the message is 200 times the size of the archive file, so it is measured here,
  // before the file is replaced.
  const auto packed = std::filesystem::file_size(zip());
  const auto started = std::chrono::steady_clock::now();
  const ZipResult byRatio = ZipArchive::extract(zip(), target());
  const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_FALSE(byRatio.ok);
  EXPECT_NE(byRatio.error.find("unpacks to more than " + std::to_string(packed * 200)), std::string::npos)
      << byRatio.error;
  expectUntouched("honest bomb");
  EXPECT_EQ(byRatio.unpackedBytes, 0u);  // its declared size gave it away before a byte was written
  std::printf("honest bomb: %ju bytes packed, refused in %.3f s\n", static_cast<std::uintmax_t>(packed), took);

  // Many honest entries, each within the ratio, together over the cap.
  writeBomb(zip(), 512u << 10, 40);
  ZipArchive::Limits limits;
  limits.maxBytes = 2u << 20;
  const ZipResult byCap = ZipArchive::extract(zip(), target(), limits);
  EXPECT_FALSE(byCap.ok);
  EXPECT_NE(byCap.error.find("unpacks to more than 2097152 bytes"), std::string::npos) << byCap.error;
  // Unlike the first bomb, this one may be refused after some bytes were written, but not after
  // more than the cap.
  EXPECT_LE(byCap.unpackedBytes, limits.maxBytes);
  expectUntouched("many entries");

  limits.maxEntries = 10;
  // The byte cap goes back to its default so that the count of entries, 40 against 10, is what
  // stops the same archive.
  limits.maxBytes = ZipArchive::kDefaultMaxBytes;
  const ZipResult byCount = ZipArchive::extract(zip(), target(), limits);
  EXPECT_NE(byCount.error.find("more than 10 entries"), std::string::npos) << byCount.error;
}

// Hundreds of small entries, each within the ratio and the cap: the ratio of
// the whole file stops them, from the declared sizes, before a byte is written.
TEST_F(ZipCorpusTest, ManySmallEntriesStopAtTheWholeFilesRatioAndLeaveNothing) {
  // 300 entries of 1 MiB declare 314572800 bytes, so the ratio of 200 refuses the archive as long
  // as it packs below 1572864 bytes.
  writeBomb(zip(), 1u << 20, 300);
  const auto packed = std::filesystem::file_size(zip());
  const auto started = std::chrono::steady_clock::now();
  const ZipResult result = ZipArchive::extract(zip(), target());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("unpacks to more than " + std::to_string(packed * 200) + " bytes"), std::string::npos)
      << result.error;
  EXPECT_EQ(result.unpackedBytes, 0u);
  expectUntouched("many small entries");
  std::printf("many small entries: %ju bytes packed, %ju bytes written before it was refused, %.2f s\n",
              static_cast<std::uintmax_t>(packed), static_cast<std::uintmax_t>(result.unpackedBytes), seconds);
}

TEST_F(ZipCorpusTest, ALinkPlantedInTheFolderIsNotWrittenThrough) {
  // The link is in place before the unpack and the archive's own path is harmless, so checking
  // entry names cannot catch this; the folder on disk has to be looked at.
  std::filesystem::create_directory_symlink(temp.path() / "outside", target() / "pics");
  RawZip raw;
  raw.add(plain("pics/b.jpg"));
  write(raw.bytes());
  const ZipResult result = ZipArchive::extract(zip(), target());
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("is not a folder"), std::string::npos) << result.error;
  // expectUntouched would not fit here, because the planted link itself is an extra entry in the
  // target.
  EXPECT_TRUE(std::filesystem::is_empty(temp.path() / "outside"));
}

TEST_F(ZipCorpusTest, AGoodArchiveReplacesFilesAndKeepsTheRestOfTheFolder) {
  std::ofstream(target() / "a.png") << "old";
  RawZip raw;
  raw.add(plain("a.png", "new"));
  raw.add(plain("pics/", ""));
  raw.add(plain("pics\\b.jpg", "b"));
  write(raw.bytes());
  // The last component of such a path is empty, so a staging name or parent folder taken directly
  // from it would come out wrong.
  const ZipResult result = ZipArchive::extract(zip(), target() / "");  // a trailing slash names the same folder
  ASSERT_TRUE(result.ok) << result.error;
  // Names are reported as the archive spells them, backslash included, while the file lands in
  // pics/b.jpg. The bare folder entry "pics/" is not listed.
  EXPECT_EQ(result.written, (std::vector<std::string>{"a.png", "pics\\b.jpg"}));
  EXPECT_EQ(FileSystem::readAllBytes(target() / "a.png"), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
  EXPECT_TRUE(FileSystem::exists(target() / "pics" / "b.jpg"));
  EXPECT_TRUE(FileSystem::exists(target() / "keep.zip"));
  for (const auto& e : std::filesystem::directory_iterator(temp.path())) {
    EXPECT_EQ(e.path().filename().string().find(".unpack-"), std::string::npos) << e.path();
  }
}

// A refused archive leaves every file as it was, however far the moves had got.
TEST_F(ZipCorpusTest, AnArchiveRefusedWhileMovingIntoPlaceLeavesEveryFileAsItWas) {
  std::ofstream(target() / "f.txt") << "old";
  // A file cannot replace this folder, so g.txt is bound to fail. It comes last in the archive,
  // after one entry that replaces a file and one that needs new folders, which gives the undo both
  // kinds of work.
  std::filesystem::create_directories(target() / "g.txt" / "inside");  // a folder where the archive has a file
  RawZip raw;
  raw.add(plain("f.txt", "new"));
  raw.add(plain("deep/er/h.txt", "new"));
  raw.add(plain("g.txt", "new"));
  write(raw.bytes());
  const ZipResult result = ZipArchive::extract(zip(), target());
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("g.txt"), std::string::npos) << result.error;
  EXPECT_EQ(FileSystem::readAllBytes(target() / "f.txt"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  // The parents made for h.txt have to go as well, not just the file.
  EXPECT_FALSE(FileSystem::exists(target() / "deep"));
  EXPECT_TRUE(std::filesystem::is_directory(target() / "g.txt" / "inside"));
  for (const auto& e : std::filesystem::directory_iterator(temp.path())) {
    EXPECT_EQ(e.path().filename().string().find(".unpack-"), std::string::npos) << e.path();
    EXPECT_EQ(e.path().filename().string().find(".replaced-"), std::string::npos) << e.path();
  }
}

// What a kill in the middle of an unpack leaves is gone by the next start.
TEST_F(ZipCorpusTest, StagingFoldersAKillLeftAreRemovedByTheNextStart) {
  // One leftover lies beside the target and two lie inside it, yet the cleanup is given only the
  // parent folder, so it has to look a level further down as well.
  const std::filesystem::path stale[] = {temp.path() / ".CP Plugin.unpack-Ab12Cd",
                                         target() / "..unpacking.unpack-Zz99Yy", target() / ".replaced-Q1w2E3"};
  for (const auto& folder : stale) {
    std::filesystem::create_directories(folder / "pics");
    std::ofstream(folder / "pics" / "a.png") << "half";
  }
  // The name carries the staging mark but belongs to a regular file, so matching on the name alone
  // would delete something of the player's.
  std::ofstream(target() / ".unpack-notes.txt") << "a file of the player's, not a folder of ours";
  ZipStaging::removeLeftovers(temp.path());
  for (const auto& folder : stale) EXPECT_FALSE(FileSystem::exists(folder)) << folder;
  EXPECT_TRUE(FileSystem::exists(target() / "keep.zip"));
  EXPECT_TRUE(FileSystem::exists(target() / ".unpack-notes.txt"));
}

}  // namespace
}  // namespace gm
