/*
 * Runs the promotion download end to end against a loopback server and judges it by what it leaves
 * behind: log lines, the data folder, preferences and the menu button. A test gives the server its
 * answer, opens the menu and calls settle(), which steps frames until the initializer succeeds or
 * logs a new retry line. A failed attempt is not the end, since the initializer then waits a
 * minute and asks again, so tests of that wait step through it. The answer can be swapped between
 * attempts, and the server's request count shows whether a second fetch took place.
 */
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PromotionFixture.h"
#include "platform/services/Clock.h"

namespace {

using adstest::PromotionServer;
using Mode = PromotionServer::Mode;

// The picture's file name carries the promoted app: com.example.other.png without its extension
// becomes the id in the store address. The text file is unpacked too but must not be listed as a
// picture.
TEST_F(PromotionTest, AGoodZipIsShownOnTheButtonWhichOpensThePromotedAppsStorePage) {
  serveZip(adstest::honestZip({{"com.example.other.png", adstest::pngPicture(32, 24, 200)}, {"readme.txt", "hi"}}));
  openMenu();
  EXPECT_TRUE(log.containsError("******** Cross Promotion Kit Not Initialized"));
  ASSERT_TRUE(settle());
  EXPECT_TRUE(log.contains("************* CPK: Downloading"));
  EXPECT_TRUE(log.contains("************* CPK: Download Complete"));
  // The downloaded archive stays in the folder beside the entries unpacked from it.
  EXPECT_EQ(dataTree(), (std::vector<std::string>{"CP Plugin/", "CP Plugin/com.example.other.png",
                                                  "CP Plugin/com.gravmoor.rampage.zip", "CP Plugin/readme.txt"}));

  // The menu again: its initializer is a copy that goes without downloading, its button shows the picture.
  openMenu();
  stepSeconds(1.0f);
  // Still one request after the second openMenu(), so the pictures came from disk.
  EXPECT_EQ(server.requestsFor(kZipPath), 1);
  EXPECT_EQ(plugin().fileNames, std::vector<std::string>{"com.example.other.png"});
  ASSERT_TRUE(plugin().adImage->texture);
  EXPECT_EQ(plugin().adImage->texture->width(), 32);
  EXPECT_EQ(plugin().adImage->texture->height(), 24);
  EXPECT_TRUE(object("PromotionButton").activeInHierarchy());
  click("PromotionPicture");
  EXPECT_EQ(opener->opened(),
            std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.other"});
}

// One way for the server to fail, with the log lines expected from it.
struct FailureCase {
  const char* name;
  PromotionServer::Answer answer;
  const char* error;  // a fragment of the error line
  const char* retryLine;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

// The two texts differ by the space before 60, and the cases below rely on it: error statuses log
// the spaced one, other failures this one. The fixture's failures() matches only the part up to
// "in", so it counts both.
const char* const kNetworkRetry = "************* CPK: Retrying in60 seconds";
const char* const kHttpRetry = "************* CPK: Retrying in 60 seconds";

class FailedDownloadTest : public PromotionTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedDownloadTest, LeavesNothingThatCountsAsDownloadedAndRetriesInAMinute) {
  const FailureCase& c = GetParam();
  server.set(kZipPath, c.answer);
  openMenu();
  // False means a new retry line was logged; running out of time also returns false but records a
  // test failure of its own.
  EXPECT_FALSE(settle());
  EXPECT_TRUE(log.containsError(c.error)) << ::testing::PrintToString(log.texts());
  EXPECT_EQ(log.count(c.retryLine), 1);
  EXPECT_EQ(dataTree(), emptyFolderOnly());
  EXPECT_FALSE(initializer()->downloadedSuccessfully);
  // An initializer that waits to retry still counts as running.
  EXPECT_TRUE(initializer()->downloadRunning());  // the retry waits
}

// Shared by several tests. Half of it serves as the truncated case: a zip keeps its central
// directory at the end, so the cut loses it.
const std::string kGoodZip = adstest::honestZip({{"a.png", adstest::pngPicture(4, 4, 1)}});

// Trickle sends up to 200 bytes, one every 100 ms, about 20 seconds, so the fixture's 1500 ms
// deadline ends it while the 3 second stall limit never fires. Endless offers up to 4096 chunks of
// 64 KiB, 256 MiB in all, against a limit of 1 MiB.
INSTANTIATE_TEST_SUITE_P(
    EveryWayAServerFails, FailedDownloadTest,
    ::testing::Values(
        FailureCase{"NotFound", {404, "no", Mode::Whole}, "HTTP error 404", kHttpRetry},
        FailureCase{"ServerError", {500, "broken", Mode::Whole}, "HTTP error 500", kHttpRetry},
        FailureCase{"Trickle", {200, "", Mode::Trickle}, "the download took longer than", kNetworkRetry},
        FailureCase{"EndlessBody", {200, "", Mode::Endless}, "larger than", kNetworkRetry},
        FailureCase{"RedirectToAFile", {302, "file:///etc/passwd", Mode::Redirect}, "", kNetworkRetry},
        FailureCase{"RedirectToAnotherScheme", {302, "ftp://127.0.0.1/x.zip", Mode::Redirect}, "", kNetworkRetry},
        FailureCase{"TruncatedZip", {200, kGoodZip.substr(0, kGoodZip.size() / 2), Mode::Whole}, "", kNetworkRetry},
        FailureCase{"NotAZip", {200, "<html>hello</html>", Mode::Whole}, "", kNetworkRetry}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PromotionTest, AFailedDownloadIsTriedAgainSixtySecondsLaterAndThenSucceeds) {
  server.set(kZipPath, {404, "not yet", Mode::Whole});
  openMenu();
  EXPECT_FALSE(settle());
  EXPECT_EQ(server.requestsFor(kZipPath), 1);
  // Swapped while the retry waits, so the second request gets the good zip.
  serveZip(kGoodZip);
  // Just short of the minute nothing may have been asked again; the 2.5 seconds further down bring
  // the total to 60.5 and cross it.
  stepSeconds(58.0f);
  EXPECT_EQ(server.requestsFor(kZipPath), 1);
  EXPECT_EQ(log.count("************* CPK: Downloading"), 1);
  stepSeconds(2.5f);
  EXPECT_EQ(log.count("************* CPK: Downloading"), 2);
  EXPECT_TRUE(settle());
  EXPECT_EQ(server.requestsFor(kZipPath), 2);
  EXPECT_TRUE(std::filesystem::exists(dataFolder / "CP Plugin" / "a.png"));
}

TEST_F(PromotionTest, WithoutANetworkEachRetryIsLoggedOnceAndPlayGoesOn) {
  gm::Settings settings;
  settings.promotionServer = "http://127.0.0.1:1/";  // nothing listens there
  gm::Settings::setCurrent(settings);
  openMenu();
  EXPECT_FALSE(settle());
  // settle() takes its failure count anew on each call, so this one steps through the whole wait
  // until the second attempt fails.
  EXPECT_FALSE(settle());
  EXPECT_EQ(log.count(kNetworkRetry), 2);
  EXPECT_EQ(dataTree(), emptyFolderOnly());
}

TEST_F(PromotionTest, TheWeeklyRedownloadReplacesThePicturesAndRunsOneDownloadAtATime) {
  serveZip(adstest::honestZip({{"old.png", adstest::pngPicture(4, 4, 1)}}));
  openMenu();
  ASSERT_TRUE(settle());
  serveZip(adstest::honestZip({{"new.png", adstest::pngPicture(4, 4, 2)}}));
  initializer()->DeleteAndRedownload();
  initializer()->DeleteAndRedownload();  // while the first runs: ignored
  // The flag must drop at once, or settle() would return true for the old download. Two requests
  // in total then mean one for the menu and one for both calls.
  EXPECT_FALSE(initializer()->downloadedSuccessfully);
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.requestsFor(kZipPath), 2);
  EXPECT_EQ(dataTree(),
            (std::vector<std::string>{"CP Plugin/", "CP Plugin/com.gravmoor.rampage.zip", "CP Plugin/new.png"}));
}

TEST_F(PromotionTest, AWeekAfterTheLastRefreshTheNextRunFetchesThePicturesAgain) {
  serveZip(adstest::honestZip({{"old.png", adstest::pngPicture(4, 4, 1)}}));
  openMenu();
  ASSERT_TRUE(settle());
  gm::PreferenceStore::setInt("DailyCounter", 0);
  // The stored date lies more than a week before the fixed clock set next, which makes the refresh
  // due.
  gm::PreferenceStore::setString("weeklyUpdateDate", "12/01/2026 10:00:00");
  gm::Clock::setFixed(*gm::LocalDateTime::parse("12/09/2026 10:00:00"));
  serveZip(adstest::honestZip({{"new.png", adstest::pngPicture(4, 4, 2)}}));

  // The initializer outlives a menu reload, so without this the new menu's copy would give way to
  // it and no new run would begin. The step completes the destruction before the scene loads.
  engine.destroy(object("CPPluginInitializer"));  // the run ends; the next one starts on the menu
  engine.step();
  openMenu();
  // The fixed time covers only the scene load; the day counter must already have moved by then.
  gm::Clock::useSystemClock();
  EXPECT_EQ(gm::PreferenceStore::getInt("DailyCounter"), 1);
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.requestsFor(kZipPath), 2);
  EXPECT_EQ(dataTree(),
            (std::vector<std::string>{"CP Plugin/", "CP Plugin/com.gravmoor.rampage.zip", "CP Plugin/new.png"}));
}

TEST_F(PromotionTest, AMissingOrUnwritableDataFolderOnlyCostsARetry) {
  // A regular file cannot have children, so creating the data folder beneath it fails.
  const std::filesystem::path blocker = dataFolder / "not-a-folder";
  adstest::writeFile(blocker, "a file where the data folder should be");
  gm::ApplicationConfig app;
  app.identifier = "com.gravmoor.rampage";
  app.dataFolder = blocker / "data";
  app.urlOpener = opener;
  gm::Application::configure(app);
  serveZip(kGoodZip);
  openMenu();
  int folderErrors = 0;
  // Searching backwards from position 0 tests for a prefix, and the comparison adds 1 or 0.
  for (const gm::LogLine& line : log.lines()) folderErrors += line.text.rfind("CPK: cannot create the folder", 0) == 0;
  EXPECT_EQ(folderErrors, 1);
  // The server's answer is good, so this failure comes from the disk alone.
  EXPECT_FALSE(settle());
  EXPECT_TRUE(log.containsError("cannot write"));
  EXPECT_EQ(dataTree(), std::vector<std::string>{"not-a-folder"});
  stepSeconds(1.0f);  // play goes on
}

// An entry that cannot be moved up (it is named as the unpacking folder is)
// refuses the zip after some pictures were moved: they are all put back.
TEST_F(PromotionTest, AZipRefusedWhileItsPicturesMoveIntoPlaceLeavesTheFolderAsItWas) {
  std::filesystem::create_directories(dataFolder / "CP Plugin");
  // Shares its name with an entry of the zip, so the move has to displace an existing file and the
  // rollback has to bring it back.
  adstest::writeFile(dataFolder / "CP Plugin" / "p3.png", "an older picture");
  std::vector<adstest::ZipFile> files{{".unpacking", "in the way"}};
  for (int i = 0; i < 10; ++i) {
    // The red value differs per picture, so no two have the same content.
    files.push_back({"p" + std::to_string(i) + ".png", adstest::pngPicture(4, 4, static_cast<std::uint8_t>(i))});
  }
  serveZip(adstest::honestZip(files));
  openMenu();
  EXPECT_FALSE(settle());
  EXPECT_EQ(dataTree(), (std::vector<std::string>{"CP Plugin/", "CP Plugin/p3.png"}));
  // The tree shows only names; reading the content proves that this is the older file and not the
  // zip's p3.png.
  std::ifstream kept(dataFolder / "CP Plugin" / "p3.png");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "an older picture");
}

}  // namespace
