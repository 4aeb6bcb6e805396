/*
 * Serves the promotion download a series of archives, each with one forbidden trait, and checks
 * that the whole archive is refused. Many cases put a good picture before the hostile entry, so
 * unpacking entry by entry would leave good.png behind and fail the folder check. After the
 * refusal the test looks for files in the data folder and outside it, then opens the menu again to
 * see that its button stays hidden.
 */
#include <sys/stat.h>

#include <string>
#include <vector>

#include "PromotionFixture.h"

namespace {

using adstest::RawEntry;

struct HostileCase {
  const char* name;
  std::string zip;  // empty: an entry with an absolute path into the test's own folder, made by the test
};

const std::string kPicture = adstest::pngPicture(4, 4, 9);
// A zip entry made on Unix keeps its file mode in the upper 16 bits of the external attributes:
// 0xA000 | 0x1FF gives 0xA1FF, shifted to 0xA1FF0000. The cast comes before the shift because that
// value does not fit a signed 32-bit int.
constexpr std::uint32_t kSymlink = static_cast<std::uint32_t>(S_IFLNK | 0777) << 16;

std::string withGoodFirst(RawEntry hostile) {
  return adstest::rawZip({{"good.png", kPicture, "", 0, 0}, std::move(hostile)});
}

std::string manyEntries(int count) {
  std::vector<adstest::ZipFile> files;
  // The names p0.png, p1.png and so on all differ, so the number of entries is the only trait
  // under test.
  for (int i = 0; i < count; ++i) files.push_back({std::string("p").append(std::to_string(i)).append(".png"), "x"});
  return adstest::honestZip(files);
}

std::vector<HostileCase> corpus() {
  // NulInName passes its length, 10 + 1 + 4 = 15, since a plain literal would end at the NUL.
  // DuplicateName holds a different picture from good.png. RatioBomb and HonestBomb are built
  // alike and differ in size, 8 MiB of zeros against 40 MiB.
  return {
      {"DotDotSlash", withGoodFirst({"../escaped.png", kPicture, "", 0, 0})},
      {"DotDotBackslash", withGoodFirst({"..\\escaped.png", kPicture, "", 0, 0})},
      {"DeepDotDot", withGoodFirst({"pics/../../escaped.png", kPicture, "", 0, 0})},
      {"AbsolutePath", ""},
      {"AbsoluteBackslash", withGoodFirst({"\\escaped.png", kPicture, "", 0, 0})},
      {"DriveLetter", withGoodFirst({"C:/escaped.png", kPicture, "", 0, 0})},
      {"DriveRelative", withGoodFirst({"C:escaped.png", kPicture, "", 0, 0})},
      {"ControlCharacter", withGoodFirst({"bell\a.png", kPicture, "", 0, 0})},
      {"NulInName", withGoodFirst({std::string("hidden.png\0.txt", 15), kPicture, "", 0, 0})},
      {"DuplicateName", withGoodFirst({"good.png", adstest::pngPicture(4, 4, 200), "", 0, 0})},
      {"LocalNameDiffers", withGoodFirst({"innocent.png", kPicture, "../escaped.png", 0, 0})},
      {"SymbolicLink", withGoodFirst({"link.png", "/etc/passwd", "", 0, kSymlink})},
      {"Encrypted", withGoodFirst({"secret.png", kPicture, "", 1, 0})},
      {"TooManyEntries", manyEntries(300)},
      {"RatioBomb", adstest::honestZip({{"bomb.png", std::string(8u << 20, '\0')}}, true)},
      {"HonestBomb", adstest::honestZip({{"bomb.png", std::string(40u << 20, '\0')}}, true)},
      {"LyingBomb", adstest::lyingZip(8u << 20, 1000)},
  };
}

// GoogleTest finds this by overload and prints the case name in its messages instead of the bytes
// of the struct.
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

class HostileZipTest : public PromotionTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileZipTest, IsRefusedWholeAndNothingIsWrittenOutsideOrKept) {
  const std::filesystem::path absolute = ownFolder / "absolute-escaped.png";
  serveZip(GetParam().zip.empty() ? withGoodFirst({absolute.string(), kPicture, "", 0, 0}) : GetParam().zip);
  openMenu();
  EXPECT_FALSE(settle());
  // The text has to match the log exactly, including the missing space in "in60".
  EXPECT_EQ(log.count("************* CPK: Retrying in60 seconds"), 1);
  EXPECT_EQ(dataTree(), emptyFolderOnly());
  EXPECT_FALSE(std::filesystem::exists(absolute));
  EXPECT_FALSE(std::filesystem::exists(ownFolder / "escaped.png"));
  openMenu();  // the button finds nothing to show and stays hidden
  engine.step();
  EXPECT_FALSE(object("PromotionCanvas").transform().children().front()->sceneObject().activeSelf());
}

// Test names may hold only letters, digits and underscores and must be unique, which binds the
// names in the corpus too.
INSTANTIATE_TEST_SUITE_P(Corpus, HostileZipTest, ::testing::ValuesIn(corpus()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
