#include <cstdlib>
#include <fstream>

#include "hunt/GameController.h"
#include "hunt/PlayerController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ui/UiText.h"
#include "tests/hunt_menus/HuntRunFixture.h"

// The hunt game from its first scene, as a player taps through it, with the
// advert stand-ins and the four-second video of a window run: consent, the
// daily reward, a character bought and chosen, level 1 won, next, level 2
// started, a death revived by a video, and a loss when time runs out. Set
// GRAVMOOR_HUNT_RUN_SCRIPT to a path to keep the taps as an input script.
class HuntEndToEndTest : public HuntRunTest {
 protected:
  // A tap, then the player closes the interstitial it brought up (the
  // stand-in covers the game until closed, as a real one would).
  void press(const std::string& name) {
    tap(name);
    closeInterstitial();
  }
  void closeInterstitial() {
    if (!shown("InterstitialAd")) return;
    tap("InterstitialAdClose");
  }
  // Steps until the scene is the named one, at most seconds long.
  bool reach(const std::string& scene, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) {
      if (sceneName() == scene) {
        engine.runFrames(2);
        return true;
      }
      engine.step();
    }
    return sceneName() == scene;
  }
  Kelvo::GameController& game() { return component<Kelvo::GameController>("GameController"); }
  // The animals report their kills; the kills of a level are the gameplay's own tests.
  void reportKillsOfLevel() {
    for (const Kelvo::RequireAnimals& line : *game().levelController.currentLevel().animalsRequire) {
      for (int i = 0; i < line.requireKill; ++i) game().levelController.UpdateResult(line.type);
    }
    engine.step();
    closeInterstitial();  // the result panel's
  }
};

TEST_F(HuntEndToEndTest, FromTheFirstSceneThroughTwoLevelsAReviveAndALoss) {
  open("Consent");
  press("Yes");
  ASSERT_TRUE(reach("Menu", 1.0f));
  closeInterstitial();
  ASSERT_TRUE(shown("DailyRewardPanel"));  // a first start
  press("DailyRewardClose");

  press("StoreButton");
  press("Next");
  press("btnBuy");  // the cheetah, for all 100 coins
  press("btnBuy");  // and chosen
  EXPECT_EQ(pref("TotalCash"), 0);
  EXPECT_EQ(pref("SelectedPlayer"), 1);
  press("StoreBack");

  press("PlayButton");
  ASSERT_TRUE(shown("LevelSelectionPanel"));
  EXPECT_EQ(pref("CurrentLevel"), 1);
  press("LevelNext");
  EXPECT_TRUE(shown("LoadingPanel"));
  ASSERT_TRUE(reach("GamePlay", 4.5f));
  EXPECT_EQ(game().levelController.currentLevelIndex(), 0);
  EXPECT_EQ(component<gm::AudioSource>("Player").clip->name(), "CheetahRoar");  // the chosen character plays

  press("OK");
  runSeconds(2.0f);
  reportKillsOfLevel();
  ASSERT_TRUE(shown("levelCompletePanel"));
  EXPECT_EQ(pref("UnlockLevel"), 2);
  press("Next");
  ASSERT_TRUE(reach("Menu", 1.0f));
  closeInterstitial();  // the level selection's
  EXPECT_TRUE(shown("LevelSelectionPanel"));
  EXPECT_EQ(pref("CurrentLevel"), 2);

  press("LevelNext");
  ASSERT_TRUE(reach("GamePlay", 4.5f));
  EXPECT_EQ(game().levelController.currentLevelIndex(), 1);
  press("OK");
  runSeconds(3.0f);

  auto& player = component<Kelvo::PlayerController>("Player");
  player.HealthBar->setFillAmount(0.001f);
  player.ReduceHealth(1.0f);  // the last blow of an animal
  engine.step();
  ASSERT_TRUE(shown("WatchVideoAdPanel"));
  EXPECT_EQ(component<gm::UiText>("TitleText").text, "Revive");
  press("WatchVideo");
  EXPECT_TRUE(shown("RewardedVideoAd"));  // the labelled stand-in plays
  EXPECT_EQ(gm::Time::timeScale(), 0.0f);
  runSeconds(4.1f);
  EXPECT_FALSE(shown("RewardedVideoAd"));
  EXPECT_FALSE(player.isDead());
  EXPECT_EQ(gm::Time::timeScale(), 1.0f);

  for (int second = 0; second < 160 && !shown("WatchVideoAdPanel"); ++second) runSeconds(1.0f);
  ASSERT_TRUE(shown("WatchVideoAdPanel"));  // the time is up: one more offer
  press("Cancel");
  EXPECT_TRUE(shown("levelFailedPanel"));
  closeInterstitial();
  EXPECT_EQ(gm::Time::timeScale(), 0.0f);
  EXPECT_EQ(pref("UnlockLevel"), 2);
  press("FailedHome");
  ASSERT_TRUE(reach("Menu", 1.0f));
  EXPECT_TRUE(shown("MenuPanel"));

  if (const char* path = std::getenv("GRAVMOOR_HUNT_RUN_SCRIPT")) std::ofstream(path) << scriptJson();
}
