/*
 * Plays the mode selection scene and checks where each choice leads and which level it saves.
 * Career must save 1 and open the level selection, free mode must save 0 and go straight to the
 * game. Both tests store another level first, so the expected value can only come from the tap.
 */
#include "platform/render/SpriteRenderer.h"
#include "rampage_menus/ModeSelectionScript.h"
#include "tests/rampage_menus/MenuSceneFixture.h"

using namespace rampage;

namespace {

using Prefs = gm::PreferenceStore;

class ModeSelectionTest : public MenuSceneTest {};

TEST_F(ModeSelectionTest, CareerStoresLevelOneWhateverWasPlayedAndOpensTheLevelSelection) {
  Prefs::setInt("Level", 9);
  start("Mode Selection");
  tapObject("CareerButton");
  EXPECT_EQ(Prefs::getInt("Level"), 1);
  EXPECT_EQ(sceneName(), "Level Selection");
  EXPECT_EQ(audio().oneShotCount("buttonClick"), 1);
}

TEST_F(ModeSelectionTest, FreeModeStoresZeroAndStartsTheGameWithoutTheLevelSelection) {
  Prefs::setInt("Level", 4);
  start("Mode Selection");
  tapObject("FreeModeButton");
  EXPECT_EQ(Prefs::getInt("Level"), 0);
  EXPECT_EQ(sceneName(), "GamePlay");
  EXPECT_EQ(audio().oneShotCount("buttonClick"), 1) << "a phone clicks";
}

TEST_F(ModeSelectionTest, FreeModeCoversTheScreenWithTheLoadingPictureAndOnADesktopDoesNotClick) {
  gm::Application::setPlatform(gm::RuntimePlatform::Desktop);
  start("Mode Selection");
  auto& script = component<ModeSelectionScript>("ModeSelectionController");
  // Called directly because a tap steps frames and the scene would be gone: the loading picture
  // can be seen only between this call and the next step.
  script.FreeMode();
  const auto& background = component<gm::SpriteRenderer>("Background");
  EXPECT_EQ(background.sprite, script.backGroundSpriteLoading);
  EXPECT_EQ(background.sortingOrder, 100);
  engine.step();
  EXPECT_EQ(sceneName(), "GamePlay");
  EXPECT_EQ(audio().oneShotCount("buttonClick"), 0);
}

TEST_F(ModeSelectionTest, BackAndTheBackKeyReturnToTheMainMenu) {
  start("Mode Selection");
  tapObject("BackButton");
  EXPECT_EQ(sceneName(), "Mainmenu2");
  start("Mode Selection");
  // Switched to desktop after loading, as the back key must work here off a phone too, unlike the
  // main menu's exit dialog.
  gm::Application::setPlatform(gm::RuntimePlatform::Desktop);
  key(gm::InputEvent::Kind::KeyDown);
  engine.step();
  EXPECT_EQ(sceneName(), "Mainmenu2") << "on every platform";
}

}  // namespace
