#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "hunt/GameController.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/ui/UiText.h"
#include "tests/hunt_menus/HuntRunFixture.h"

// The window run of the hunt game, taps only, so that its input script plays
// the same run in a window: every menu screen, a character bought and chosen,
// a level unlocked by the stand-in video, level 1 started with that
// character, paused, its time run out, revived by a video, and home again.
// The script lives in docs/hunt_window_run.json; set GRAVMOOR_HUNT_WINDOW_SCRIPT
// to a path to write it again (and, beside it, the frames worth a screenshot).
class HuntWindowRunTest : public HuntRunTest {
 protected:
  // A screen worth a picture, half a second after it opened.
  void shot(const std::string& name) {
    engine.runFrames(30);
    shots.emplace_back(gm::Time::frameCount(), name);
    engine.runFrames(10);
  }
  // A tap, then the interstitial it may bring up closed as a player would
  // (the first one seen gets its picture).
  void press(const std::string& name) {
    tap(name);
    engine.runFrames(5);
    closeInterstitial();
  }
  void closeInterstitial() {
    if (!shown("InterstitialAd")) return;
    if (interstitials++ == 0) shot("interstitial-stand-in");
    tap("InterstitialAdClose");
    engine.runFrames(5);
  }
  bool reach(const std::string& scene, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond) && sceneName() != scene; ++frame) {
      engine.step();
    }
    engine.runFrames(3);
    return sceneName() == scene;
  }
  std::vector<std::pair<int, std::string>> shots;
  int interstitials = 0;
};

TEST_F(HuntWindowRunTest, EveryScreenByTapsAlone) {
  open("Consent");
  shot("consent");
  press("Yes");
  ASSERT_TRUE(reach("Menu", 1.0f));
  closeInterstitial();
  ASSERT_TRUE(shown("DailyRewardPanel"));
  shot("daily-reward");
  press("DailyRewardClose");
  shot("main-menu");

  press("SettingButton");
  press("Musicbtn");
  shot("settings-music-off");
  press("SettingBack");

  press("StoreButton");
  shot("store-lion-owned");
  press("Next");
  shot("store-cheetah-locked");
  press("btnBuy");
  shot("store-purchased");
  press("btnBuy");
  shot("store-cheetah-selected");
  press("StoreBack");
  EXPECT_EQ(pref("SelectedPlayer"), 1);
  EXPECT_EQ(pref("TotalCash"), 0);

  press("QuitButton");
  shot("quit");
  press("NoButton");

  press("PlayButton");
  shot("level-selection");
  press("Level5");
  ASSERT_TRUE(shown("WatchVideoAdPanel"));
  shot("unlock-offer");
  press("WatchVideo");
  ASSERT_TRUE(shown("RewardedVideoAd"));
  shot("rewarded-video-stand-in");
  runSeconds(4.0f);
  EXPECT_EQ(pref("UnlockLevel"), 2);
  shot("level-selection-two-unlocked");
  press("Level1");
  press("LevelNext");
  shot("loading");
  ASSERT_TRUE(reach("GamePlay", 4.5f));
  shot("gameplay-objective");
  press("OK");
  press("PauseButton");
  shot("pause");
  press("Resume");
  shot("gameplay");

  // Two minutes of hunting nothing: the time is up, and a revive is offered.
  for (int second = 0; second < 125 && !shown("WatchVideoAdPanel"); ++second) runSeconds(1.0f);
  ASSERT_TRUE(shown("WatchVideoAdPanel"));
  EXPECT_EQ(component<gm::UiText>("TitleText").text, "Revive");
  shot("revive-offer");
  press("WatchVideo");
  shot("revive-video-stand-in");
  runSeconds(4.0f);
  EXPECT_FALSE(shown("WatchVideoAdPanel"));
  EXPECT_EQ(component<Kelvo::GameController>("GameController").levelController.Timer->seconds, 180.0f);
  shot("revived");
  press("PauseButton");
  press("PauseHome");
  ASSERT_TRUE(reach("Menu", 1.0f));
  closeInterstitial();
  shot("home");
  EXPECT_TRUE(shown("MenuPanel"));
  EXPECT_EQ(pref("IsMusicAuio"), 0);

  if (const char* path = std::getenv("GRAVMOOR_HUNT_WINDOW_SCRIPT")) {
    std::ofstream(path) << scriptJson();
    std::ofstream frames(std::string(path) + ".shots");
    for (const auto& [frame, name] : shots) frames << frame << " " << name << "\n";
    frames << gm::Time::frameCount() << " end\n";
  }
}

// The checked-in script, replayed headless as the window plays it, ends where the taps ended.
TEST_F(HuntWindowRunTest, TheCheckedInScriptPlaysTheSameRun) {
  gm::ScriptedInputSource::Loaded loaded =
      gm::ScriptedInputSource::fromFile(std::string(GRAVMOOR_SOURCE_DIR) + "/docs/hunt_window_run.json");
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  engine.input().addSource(loaded.source);
  ASSERT_TRUE(engine.scenes().loadNow("Consent"));
  const int last = loaded.source->timeline().back().frame;
  engine.runFrames(last + 60);
  EXPECT_TRUE(loaded.source->finished());
  EXPECT_EQ(sceneName(), "Menu");
  EXPECT_TRUE(shown("MenuPanel"));
  EXPECT_EQ(pref("SelectedPlayer"), 1);
  EXPECT_EQ(pref("TotalCash"), 0);
  EXPECT_EQ(pref("UnlockLevel"), 2);
  EXPECT_EQ(pref("CurrentLevel"), 2);  // the menu selects the highest unlocked level again
  EXPECT_EQ(pref("IsMusicAuio"), 0);
}
