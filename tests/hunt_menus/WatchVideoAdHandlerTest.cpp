/*
 * Tests the offer of a reward for watching a video: which of its two actions, reward or cancel,
 * runs and how often. Each test starts in the loaded menu, makes an offer through
 * CallWatchVideoAd() and mostly answers it with the panel's WatchVideo or Cancel button, while
 * counters record the actions. Whether a video is available matters twice, when the offer is made
 * and again when the player presses WatchVideo, and the two moments have different outcomes.
 */
#include "hunt/WatchVideoAdHandler.h"
#include "platform/render/ui/UiText.h"
#include "tests/hunt_menus/HuntSceneFixture.h"

using Kind = gm::LocalAdService::CallKind;

// The offer panel of the menu, driven directly.
class WatchVideoAdHandlerTest : public HuntSceneTest {
 protected:
  void SetUp() override {
    HuntSceneTest::SetUp();
    openMenu();
  }
  Kelvo::WatchVideoAdHandler& offer() { return component<Kelvo::WatchVideoAdHandler>("WatchVideoAdPanel"); }
  // The actions keep the pointers, so the counters have to outlive the offer. This name also hides
  // the fixture's open() for scenes inside this class.
  void open(int* done, int* cancelled) {
    offer().CallWatchVideoAd(
        "Revive", "Watch video ad to Continue!", [done] { ++*done; }, [cancelled] { ++*cancelled; });
    engine.step();
  }
  std::string rewardText() { return component<gm::UiText>("RewardforText").text; }
};

TEST_F(WatchVideoAdHandlerTest, CancelRunsItsActionOncePerOfferHoweverManyOffersCameBefore) {
  int done = 0, cancelled = 0;
  // Three rounds tell replaced actions from piled-up ones: if each offer added its cancel to the
  // earlier ones, the count would go 1, 3, 6 instead of 1, 2, 3.
  for (int offers = 1; offers <= 3; ++offers) {
    open(&done, &cancelled);
    ASSERT_TRUE(shown("WatchVideoAdPanel"));
    tap("Cancel");
    EXPECT_FALSE(shown("WatchVideoAdPanel"));
    EXPECT_EQ(cancelled, offers);
  }
  EXPECT_EQ(done, 0);
}

TEST_F(WatchVideoAdHandlerTest, ASecondOfferWhileOneIsOpenIsRefusedAndTheFirstKeepsItsActions) {
  int firstDone = 0, firstCancelled = 0, secondDone = 0, secondCancelled = 0;
  open(&firstDone, &firstCancelled);
  EXPECT_FALSE(offer().CallWatchVideoAd(
      "Free Coins", "y", [&secondDone] { ++secondDone; }, [&secondCancelled] { ++secondCancelled; }));
  EXPECT_EQ(component<gm::UiText>("TitleText").text, "Revive");
  tap("WatchVideo");
  engine.runFrames(3);
  EXPECT_EQ(firstDone, 1);
  EXPECT_FALSE(shown("WatchVideoAdPanel"));
  // The same again with Cancel as the answer, since a refused offer could have replaced one action
  // and not the other.
  open(&firstDone, &firstCancelled);
  EXPECT_FALSE(offer().CallWatchVideoAd(
      "Free Coins", "y", [&secondDone] { ++secondDone; }, [&secondCancelled] { ++secondCancelled; }));
  tap("Cancel");
  EXPECT_EQ(firstCancelled, 1);
  EXPECT_EQ(secondDone + secondCancelled, 0);
  EXPECT_TRUE(offer().CallWatchVideoAd("Free Coins", "y", nullptr, nullptr));  // closed: the next one opens
}

TEST_F(WatchVideoAdHandlerTest, AWatchedVideoRunsTheRewardOnceAndClosesThePanel) {
  int done = 0, cancelled = 0;
  open(&done, &cancelled);
  EXPECT_EQ(component<gm::UiText>("TitleText").text, "Revive");
  EXPECT_EQ(rewardText(), "Watch video ad to Continue!");
  tap("WatchVideo");
  engine.runFrames(3);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_FALSE(shown("WatchVideoAdPanel"));
  // Shown on placement 5, the one the handler loads its own videos for, so the placement cannot
  // tell them apart: the reward action has to be gone once it has run.
  ads->showRewardedVideo(5);  // a later video, for someone else, pays nothing here
  engine.runFrames(3);
  EXPECT_EQ(done, 1);
}

TEST_F(WatchVideoAdHandlerTest, WithoutAVideoTheOfferIsSkippedAndCancelRunsAtOnce) {
  int done = 0, cancelled = 0;
  ads->setRewardedVideoAvailable(false);
  open(&done, &cancelled);
  EXPECT_FALSE(shown("WatchVideoAdPanel"));
  EXPECT_EQ(cancelled, 1);
  // The count staying at 1 also shows that the earlier offer's cancel action is not run a second
  // time.
  offer().CallWatchVideoAd(
      "Unlock Level", "x", [&done] { ++done; }, nullptr);  // no cancel given: nothing runs
  EXPECT_EQ(cancelled, 1);
}

TEST_F(WatchVideoAdHandlerTest, WatchWithNoVideoSaysSoForOneRealSecondThenAsksForANewOne) {
  int done = 0, cancelled = 0;
  open(&done, &cancelled);
  // Withdrawn only once the panel is open; any earlier and the offer would be skipped, as in the
  // test above.
  ads->setRewardedVideoAvailable(false);
  const int loadsBefore = calls(Kind::LoadRewardedVideo, 5);
  // With game time stopped, the notice can go away only if it is timed in real seconds: it still
  // stands after 0.8 and is gone after 1.1.
  gm::Time::setTimeScale(0.0f);
  tap("WatchVideo");
  EXPECT_EQ(rewardText(), "Video Ad not available");
  runSeconds(0.8f);
  EXPECT_EQ(rewardText(), "Video Ad not available");
  runSeconds(0.3f);
  EXPECT_EQ(rewardText(), "Watch video ad to Continue!");
  EXPECT_EQ(calls(Kind::LoadRewardedVideo, 5), loadsBefore + 1);
  EXPECT_TRUE(shown("WatchVideoAdPanel"));
}
