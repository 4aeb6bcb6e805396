// The ad privacy button in every scene of both games but the first: in the
// menus from the start, in play only with the pause panel (play stays clear);
// in each it opens the consent question.
#include <string>

#include "AdsFixture.h"
#include "hunt/GameController.h"
#include "platform/core/Scene.h"
#include "rampage/GamePlay.h"
#include "scenes/GameScenes.h"
#include "state/ObjectivesState.h"

using namespace rampage;

namespace {

// The value drives both the setup and the checks: Never also makes open() leave the terms
// unanswered, and WithPause expects no button until pause() has run.
enum class Shows { Never, Always, WithPause };

struct SceneCase {
  const char* game;
  const char* scene;
  Shows shows;
};

// The game name is the one given to setGame() and also picks the branch in pause(); the scene name
// must match a registered scene.
const SceneCase kScenes[] = {
    {"rampage", "Consent", Shows::Never},
    {"rampage", "Mainmenu2", Shows::Always},
    {"rampage", "Mode Selection", Shows::Always},
    {"rampage", "Level Selection", Shows::Always},
    {"rampage", "ViewScene", Shows::Always},
    {"rampage", "GamePlay", Shows::WithPause},
    {"rampage", "Game Over", Shows::Always},
    {"hunt", "Consent", Shows::Never},
    {"hunt", "Menu", Shows::Always},
    {"hunt", "GamePlay", Shows::WithPause},
};

class PrivacyButtonTest : public AdsTest {
 protected:
  // Preferences are written before loadNow() so that the scene already finds them when it starts.
  void open(const SceneCase& c) {
    gm::PreferenceStore::openInMemory();
    gm::PreferenceStore::setInt("TermsShown", c.shows == Shows::Never ? 0 : 1);
    gm::PreferenceStore::setInt("Level", 0);  // free play: nothing holds the pause
    gm::PreferenceStore::setInt("tutorial", 1);
    gm::PreferenceStore::setInt("CurrentLevel", 1);
    gm::PreferenceStore::setString("GameOver", "LevelComplete");
    engine.scenes().setGame(c.game);
    ASSERT_TRUE(engine.scenes().loadNow(c.scene));
    engine.runFrames(3);
    // Shared state that outlives the test, so TearDown() puts it back to 0.
    ObjectivesState::objective_chek = 1;
  }
  bool privacyShown() { return engine.find("AdPrivacyButton") != nullptr; }
  // Takes the first controller found, so the play scene of the named game must be loaded. The step
  // afterwards lets the panel change take hold before a lookup.
  void pause(const std::string& game, bool paused) {
    if (game == "rampage") {
      GamePlay& play = *engine.findObjectsOfType<GamePlay>().front();
      paused ? play.pauseGame() : play.resumeGame();
    } else {
      Kelvo::GameController& play = *engine.findObjectsOfType<Kelvo::GameController>().front();
      paused ? play.ShowPause() : play.ShowGameplay();
    }
    engine.step();
  }
  void TearDown() override {
    ObjectivesState::objective_chek = 0;
    // Time scale is global too; a value left by a paused scene would slow or stop the next test.
    gm::Time::setTimeScale(1.0f);
    AdsTest::TearDown();
  }
};

TEST_F(PrivacyButtonTest, EverySceneButTheFirstOffersIt) {
  registerGameScenes(engine.scenes());
  for (const SceneCase& c : kScenes) {
    SCOPED_TRACE(std::string(c.game) + " " + c.scene);
    open(c);
    // A WithPause scene must show no button here, because nothing has paused it yet.
    EXPECT_EQ(privacyShown(), c.shows == Shows::Always);
    if (c.shows == Shows::WithPause) {
      pause(c.game, true);
      EXPECT_TRUE(privacyShown()) << "with the pause panel";
    }
    // Without a button there is nothing to click, so the consent scenes end here.
    if (c.shows == Shows::Never) continue;
    click("AdPrivacyButton");
    engine.step();
    EXPECT_NE(engine.find("TermsPanel"), nullptr) << "the button opens the question";
    click("No");
    // The default of -1 tells a stored refusal, 0, from an answer that was never saved.
    EXPECT_EQ(gm::PreferenceStore::getInt("userConsent", -1), 0);
    EXPECT_EQ(engine.scenes().activeScene().name(), c.scene) << "answering keeps the scene";
    if (c.shows == Shows::WithPause) {
      pause(c.game, false);
      EXPECT_FALSE(privacyShown()) << "play itself stays clear";
    }
  }
}

}  // namespace
