/*
 * Exercises the local ad and analytics services, which record what they are asked to do. The ad
 * tests install a new LocalAdService behind the shared AdService, call it directly or through the
 * shared instance, and read back its calls, its state and the number of completed videos. What is
 * installed is shared by the whole process, so the tests switch it off when they end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/render/ads/LocalAdService.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/LocalAnalyticsService.h"
#include "tests/support/TempFolder.h"

namespace gm {
namespace {

using Call = LocalAdService::Call;
using Kind = LocalAdService::CallKind;

class AdServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AdService::install(ads);
    ads->rewardedVideoCompleted.add([this] { ++completed; });
  }
  void TearDown() override { AdService::switchOff(); }

  std::shared_ptr<LocalAdService> ads = std::make_shared<LocalAdService>();
  int completed = 0;
};

TEST_F(AdServiceTest, RequestsAreRecordedInOrder) {
  AdService& service = *AdService::instance();
  service.registerTestDevice("TEST-ID");
  service.start(true);
  service.hideBanner();
  service.showBanner(6);
  service.showInterstitial(3);
  // Requests without a placement are recorded with -1, and the flag given to start as the text
  // "true".
  EXPECT_EQ(ads->calls(), (std::vector<Call>{{Kind::RegisterTestDevice, -1, "TEST-ID"},
                                             {Kind::Start, -1, "true"},
                                             {Kind::HideBanner, -1, ""},
                                             {Kind::ShowBanner, 6, ""},
                                             {Kind::ShowInterstitial, 3, ""}}));
  EXPECT_EQ(ads->bannerPlacement(), 6);
  EXPECT_TRUE(ads->consent());
}

TEST_F(AdServiceTest, ARewardedVideoCompletesOnceAfterItsCountdown) {
  Engine engine;
  ads->setRewardedVideoSeconds(1.0f);
  ASSERT_TRUE(ads->isRewardedVideoAvailable(5));
  ads->showRewardedVideo(5);
  EXPECT_FALSE(ads->isRewardedVideoAvailable(5));  // one at a time
  // The one second countdown advances with the engine's frames: it is still running after 50 and
  // over by 70. The 120 frames after that show that completion is not reported again.
  engine.runFrames(50);
  EXPECT_EQ(completed, 0);
  engine.runFrames(20);
  EXPECT_EQ(completed, 1);
  engine.runFrames(120);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(ads->isRewardedVideoAvailable(5));
}

TEST_F(AdServiceTest, TestsDecideWhetherAVideoIsAvailable) {
  ads->setRewardedVideoAvailable(false);
  EXPECT_FALSE(AdService::instance()->isRewardedVideoAvailable(5));
  // Showing a video while none is available starts nothing, so the completion that follows has
  // nothing to report.
  ads->showRewardedVideo(5);
  ads->completeRewardedVideo();
  EXPECT_EQ(completed, 0);  // nothing was playing

  ads->setRewardedVideoAvailable(true);
  ads->setRewardedVideoSeconds(-1.0f);  // ends only when the test says so
  ads->showRewardedVideo(5);
  EXPECT_TRUE(ads->rewardedVideoPlaying());
  ads->completeRewardedVideo();
  EXPECT_EQ(completed, 1);
}

TEST_F(AdServiceTest, EitherServiceCanBeSwitchedOff) {
  EXPECT_TRUE(AdService::exists());
  AdService::switchOff();
  EXPECT_FALSE(AdService::exists());
  EXPECT_EQ(AdService::instance(), nullptr);
  AnalyticsService::switchOff();
  EXPECT_FALSE(AnalyticsService::exists());
}

TEST(AnalyticsService, DesignEventsAreRecordedAndWrittenOnePerLine) {
  test::TempFolder temp;
  auto analytics = std::make_shared<LocalAnalyticsService>(temp.path() / "analytics.log");
  AnalyticsService::install(analytics);
  AnalyticsService::instance()->start();
  AnalyticsService::instance()->designEvent("LevelSelected:3", 0.0f);
  // The name holds quotes and a real line break. The log writes them escaped, so the event stays
  // on one line and the second getline reads all of it.
  AnalyticsService::instance()->designEvent("odd \"name\"\n", 1.5f);
  EXPECT_EQ(analytics->events(),
            (std::vector<LocalAnalyticsService::DesignEvent>{{"LevelSelected:3", 0.0f}, {"odd \"name\"\n", 1.5f}}));
  // The service is still installed and holds its log, so each event must have reached the file by
  // the time designEvent returned.
  std::ifstream in(temp.path() / "analytics.log");
  std::string first;
  std::string second;
  std::getline(in, first);
  std::getline(in, second);
  // The whole line is compared, so the order of the keys and the form 0.0 matter too.
  EXPECT_EQ(first, R"({"event":"LevelSelected:3","started":true,"value":0.0})");
  EXPECT_NE(second.find(R"("event":"odd \"name\"\n")"), std::string::npos) << second;
  AnalyticsService::switchOff();
}

}  // namespace
}  // namespace gm
