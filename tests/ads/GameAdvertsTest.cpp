/*
 * Opens the real scenes of both games with consent already given and reads from the advert
 * service's log which placements they ask for. A test enters a scene through open(), acts on the
 * one component it gets from the(), and compares the filtered log or the current banner placement.
 * The log keeps growing across scenes, so it is cleared before a step that is measured alone. The
 * interstitials expected are 1 for level selection, 2 for pause, 3 for a completed level, 4 for a
 * lost one and 6 for quitting.
 */
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/CPPlugin.h"
#include "ads/HandleNativeAd.h"
#include "hunt/GameController.h"
#include "hunt/WatchVideoAdHandler.h"
#include "hunt_menus/LevelSelection.h"
#include "hunt_menus/MenuManager.h"
#include "platform/input_state/InputEvent.h"
#include "rampage/GamePlay.h"
#include "rampage_menus/MainMenuScript.h"
#include "scenes/GameScenes.h"

using namespace rampage;

namespace {

using Kind = gm::LocalAdService::CallKind;

// The games' own scenes, entered after the consent question was answered.
class GameAdvertsTest : public AdsTest {
 protected:
  // Preferences go in before the load, so the scene starts as one entered after the answer. A test
  // may call this again to move on to another scene.
  void open(const std::string& game, const std::string& scene) {
    gm::PreferenceStore::setInt("TermsShown", 1);
    gm::PreferenceStore::setInt("userConsent", 1);
    registerGameScenes(engine.scenes());
    engine.scenes().setGame(game);
    ASSERT_TRUE(engine.scenes().loadNow(scene));
    engine.runFrames(2);
  }
  // Returns requests in the order they were made, repeats included. A request that the service's
  // cap refuses is in the log as well, so this does not tell what was shown.
  std::vector<int> interstitials() const {
    std::vector<int> placements;
    for (const auto& call : ads->calls()) {
      if (call.kind == Kind::ShowInterstitial) placements.push_back(call.placement);
    }
    return placements;
  }
  template <class T>
  T& the() {
    // The scene must hold such a component: EXPECT_EQ reports a wrong count but carries on, and
    // front() on an empty vector is undefined.
    std::vector<T*> found = engine.findObjectsOfType<T>();
    EXPECT_EQ(found.size(), 1u);
    return *found.front();
  }
};

TEST_F(GameAdvertsTest, TheRampageResultsAskOnlyForTheInterstitialOfTheirOutcome) {
  struct Case {
    const char* outcome;
    int placement;
  };
  // Only a completed level has placement 3; the two other outcomes share 4.
  for (const Case c : {Case{"LevelComplete", 3}, Case{"TimeUp", 4}, Case{"over", 4}}) {
    SCOPED_TRACE(c.outcome);
    ads->clearCalls();
    gm::PreferenceStore::setString("GameOver", c.outcome);
    gm::PreferenceStore::setInt("Level", 1);
    gm::PreferenceStore::setInt("UnlockedLevel", 1);
    open("rampage", "Game Over");
    EXPECT_TRUE(interstitials().empty()) << "the results are seen first";
    // The two frames run by open() already count towards the wait, so this step ends just past it.
    stepSeconds(HandleNativeAd::kResultsSeenSeconds);
    EXPECT_EQ(interstitials(), std::vector<int>{c.placement});
    EXPECT_EQ(ads->bannerPlacement(), 6);
  }
}

TEST_F(GameAdvertsTest, TheRampageLevelSelectionAndPauseAskForTheirInterstitials) {
  open("rampage", "Level Selection");
  EXPECT_EQ(interstitials(), std::vector<int>{1});
  // Drops the 1 of the level selection, so the pause is compared with {2} alone.
  ads->clearCalls();
  open("rampage", "GamePlay");
  the<GamePlay>().pauseGame();
  EXPECT_EQ(interstitials(), std::vector<int>{2});
  EXPECT_EQ(ads->bannerPlacement(), 6);
  the<GamePlay>().resumeGame();
  EXPECT_EQ(ads->bannerPlacement(), 0);
}

TEST_F(GameAdvertsTest, TheRampageExitDialogAsksForTheQuitInterstitial) {
  open("rampage", "Mainmenu2");
  EXPECT_TRUE(interstitials().empty());
  // No frame is stepped before the check: activating the dialog has to make the request itself.
  the<MainMenuScript>().exitDialog->setActive(true);
  EXPECT_EQ(interstitials(), std::vector<int>{6});
  EXPECT_NE(engine.find("AdPrivacyButton"), nullptr);
}

TEST_F(GameAdvertsTest, TheHuntLevelSelectionAsksForItsInterstitialAndHidesThePromotion) {
  open("hunt", "Menu");
  EXPECT_EQ(ads->bannerPlacement(), 0);
  EXPECT_TRUE(interstitials().empty());
  the<Kelvo::MenuManager>().ShowLevelSelection();
  EXPECT_EQ(interstitials(), std::vector<int>{1});
  EXPECT_EQ(engine.find("PromotionButton"), nullptr);
  EXPECT_NE(engine.find("AdPrivacyButton"), nullptr);
}

TEST_F(GameAdvertsTest, TheHuntBackKeyAndRewardedVideoUseTheirPlacements) {
  open("hunt", "Menu");
  gm::InputEvent back{gm::InputEvent::Kind::KeyDown};
  back.key = gm::Key::Escape;
  // The event is only queued here; the step after it lets the menu react.
  engine.input().push(back);
  engine.step();
  EXPECT_EQ(interstitials(), std::vector<int>{6});
  ads->clearCalls();
  the<Kelvo::LevelSelection>().videoADhandler->WatchVideoAd();
  // Guards back(), which is undefined on an empty vector. Only the last call is compared, so
  // others may come before it.
  ASSERT_FALSE(ads->calls().empty());
  EXPECT_EQ(ads->calls().back(), (gm::LocalAdService::Call{Kind::ShowRewardedVideo, 5, ""}));
}

TEST_F(GameAdvertsTest, TheHuntLevelPanelsAskForTheirInterstitialsAndPlayStaysClearOfThePromotion) {
  gm::PreferenceStore::setInt("CurrentLevel", 1);
  open("hunt", "GamePlay");
  EXPECT_TRUE(interstitials().empty());
  EXPECT_EQ(engine.find("PromotionButton"), nullptr);  // play itself stays clear
  Kelvo::GameController& game = the<Kelvo::GameController>();
  game.ShowPause();
  EXPECT_EQ(interstitials(), std::vector<int>{2});
  EXPECT_EQ(ads->bannerPlacement(), 6);
  game.ShowGameplay();
  EXPECT_EQ(ads->bannerPlacement(), 0);
  // Removes the pause's 2, so the failed level has to account for the whole list.
  ads->clearCalls();
  game.ShowLevelFailed();
  EXPECT_TRUE(interstitials().empty()) << "the results are seen first, in real time while time stands still";
  stepSeconds(HandleNativeAd::kResultsSeenSeconds);
  EXPECT_EQ(interstitials(), std::vector<int>{4});
  // The time scale is global and the failed level stops time, so it is put back for the tests that
  // follow in the same process.
  gm::Time::setTimeScale(1.0f);
}

}  // namespace
