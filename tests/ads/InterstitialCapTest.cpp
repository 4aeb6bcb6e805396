// The advert service's interstitial cap: none early in a run, none soon after
// the last one, one per scene change; a refused request shows nothing and
// holds nothing up.
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/HandleNativeAd.h"
#include "platform/core/Scene.h"
#include "platform/render/ads/AdStandIn.h"
#include "rampage/GamePlay.h"
#include "scenes/GameScenes.h"

using namespace rampage;

namespace {

class InterstitialCapTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    ads->setInterstitialCap(gm::Settings{}.interstitialCap);
    ads->setShowStandIns(true);
  }
  // One long frame: real time moves on by that much, as while a player reads.
  void passRealSeconds(float seconds) { engine.step(seconds); }
  gm::AdStandIn* standIn() {
    gm::SceneObject* holder = engine.find("AdStandIn");
    return holder != nullptr ? holder->getComponent<gm::AdStandIn>() : nullptr;
  }
  bool interstitialShows() { return standIn() != nullptr && standIn()->interstitialShown(); }
  int requests() const {
    int count = 0;
    for (const auto& call : ads->calls()) count += call.kind == gm::LocalAdService::CallKind::ShowInterstitial;
    return count;
  }
};

TEST_F(InterstitialCapTest, NoneEarlyInARunNoneSoonAfterTheLastAndOnePerSceneChange) {
  engine.scenes().registerScene("test", "Plain", [](gm::Scene&) {});
  engine.scenes().setGame("test");
  ASSERT_TRUE(engine.scenes().loadNow("Plain"));
  struct Step {
    float waitSeconds;  // real time passing before the request
    bool newScene;      // a scene loads first
    bool shows;
    const char* why;
  };
  const Step steps[] = {
      {0.0f, false, false, "the first three minutes of a run are quiet"},
      {179.0f, false, false, "still inside them"},
      {2.0f, false, true, "after them, the first one shows"},
      {10.0f, true, false, "within 90 s of the last, even in a new scene"},
      {81.0f, true, true, "91 s later, in a new scene"},
      {91.0f, false, false, "the scene has had its one"},
      {1.0f, true, true, "a scene change and 92 s: the next"},
  };
  std::vector<int> expected;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.why);
    passRealSeconds(step.waitSeconds);
    if (step.newScene) {
      ASSERT_TRUE(engine.scenes().loadNow("Plain"));
    }
    ads->showInterstitial(2);
    if (step.shows) expected.push_back(2);
    EXPECT_EQ(ads->shownInterstitials(), expected);
    EXPECT_EQ(interstitialShows(), step.shows);
    if (interstitialShows()) click("InterstitialAdClose");
  }
  EXPECT_EQ(requests(), 7) << "every request is still seen by the service";
}

TEST_F(InterstitialCapTest, TheCapIsASetting) {
  const gm::SettingsResult settings = gm::Settings::parse(
      R"({"interstitialGapSeconds": 5, "interstitialQuietStartSeconds": 0, "interstitialsPerScene": 3})", "test");
  ASSERT_TRUE(settings.ok()) << settings.error;
  ads->setInterstitialCap(settings.settings->interstitialCap);
  engine.scenes().registerScene("test", "Plain", [](gm::Scene&) {});
  engine.scenes().setGame("test");
  ASSERT_TRUE(engine.scenes().loadNow("Plain"));
  for (const float wait : {0.0f, 6.0f, 1.0f, 6.0f, 6.0f}) {
    passRealSeconds(wait);
    ads->showInterstitial(1);
  }
  // At 0, 6, 13 in one scene; 7 is too soon after 6; 19 is the scene's fourth.
  EXPECT_EQ(ads->shownInterstitials(), (std::vector<int>{1, 1, 1}));
}

// A player pauses, finishes the level and enters the level selection within
// 90 s: one interstitial, and the capped ones leave the game going at once.
TEST_F(InterstitialCapTest, APauseAResultAndALevelSelectionWithin90SecondsShowOne) {
  gm::PreferenceStore::setInt("TermsShown", 1);
  gm::PreferenceStore::setInt("Level", 0);  // free play: no targets dialog holds the pause
  gm::PreferenceStore::setInt("UnlockedLevel", 1);
  registerGameScenes(engine.scenes());
  engine.scenes().setGame("rampage");
  ASSERT_TRUE(engine.scenes().loadNow("GamePlay"));
  engine.runFrames(2);
  passRealSeconds(185.0f);  // past the quiet start of the run
  std::vector<GamePlay*> play = engine.findObjectsOfType<GamePlay>();
  ASSERT_EQ(play.size(), 1u);
  play.front()->pauseGame();
  EXPECT_EQ(ads->shownInterstitials(), std::vector<int>{2});
  ASSERT_TRUE(interstitialShows());
  click("InterstitialAdClose");
  play.front()->resumeGame();
  passRealSeconds(20.0f);

  gm::PreferenceStore::setInt("Level", 1);
  gm::PreferenceStore::setString("GameOver", "LevelComplete");
  ASSERT_TRUE(engine.scenes().loadNow("Game Over"));
  engine.runFrames(2);
  stepSeconds(HandleNativeAd::kResultsSeenSeconds + 0.5f);
  EXPECT_EQ(requests(), 2) << "the results asked for theirs";
  EXPECT_FALSE(interstitialShows()) << "capped: nothing covers the results";
  EXPECT_EQ(engine.scenes().activeScene().name(), "Game Over");

  passRealSeconds(20.0f);
  ASSERT_TRUE(engine.scenes().loadNow("Level Selection"));
  engine.runFrames(2);
  EXPECT_EQ(requests(), 3) << "the level selection asked for its own";
  EXPECT_FALSE(interstitialShows());
  EXPECT_EQ(ads->shownInterstitials(), std::vector<int>{2}) << "one interstitial in those 45 s";
}

}  // namespace
