// A left-handed player's HUD in both games at the window shapes players use:
// the stick and the action buttons change sides, mirrored across the middle
// of the screen, the moment the setting changes and in every later scene;
// the rest of the HUD stays where it was.
#include <map>
#include <string>
#include <vector>

#include "platform/render/Handedness.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiButton.h"
#include "platform/services/Clock.h"
#include "scenes/GameScenes.h"
#include "state/GameConstants.h"
#include "state/ObjectivesState.h"
#include "tests/ads/AdsFixture.h"
#include "tests/layout/ScreenItems.h"

namespace {

// One row of the test. The names are those of scene objects, and rectsOf() fails the test for one
// it cannot find.
struct Play {
  const char* game;
  const char* scene;
  std::vector<std::string> swapped;  // the controls that change sides
  std::vector<std::string> kept;     // those that stay
};

const Play kPlays[] = {
    {"rampage", "GamePlay", {"JoyStick", "JumpButton", "BeetAnimationButton"}, {"PauseButton"}},
    {"hunt", "GamePlay", {"Stick", "Attack"}, {"PauseButton"}},
};

constexpr float kTolerance = 1.5f;  // pixels

class HandedLayoutTest : public AdsTest, public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    // Set before a scene is loaded, so that the HUD is built for this window shape from the start.
    gm::Screen::setResolution(GetParam().x, GetParam().y);
    registerGameScenes(engine.scenes());
  }
  // The game mode and the screen size are global and outlast the fixture, so both are put back for
  // the tests that follow.
  void TearDown() override {
    GameConstants::CurrentGameMode = GameMode::CareerMode;
    AdsTest::TearDown();
    gm::Screen::reset();
  }

  void open(const Play& play) {
    // Written on each open, because the test starts a new store for each game.
    gm::PreferenceStore::setInt("TermsShown", 1);
    gm::PreferenceStore::setInt("tutorial", 1);
    gm::PreferenceStore::setInt("CurrentLevel", 1);
    gm::PreferenceStore::setInt("Level", 0);  // free play, as the mode selection starts it
    gm::PreferenceStore::setString("LastDateTime", gm::Clock::now().toText());
    GameConstants::CurrentGameMode = GameMode::FreeMode;
    // Both games call their scene GamePlay, so the game has to be chosen before the load for the
    // name to mean the right one.
    engine.scenes().setGame(play.game);
    ASSERT_TRUE(engine.scenes().loadNow(play.scene));
    engine.runFrames(3);
    if (std::string(play.game) == "hunt") {
      // The hunt can start with a dialog in front of its HUD. It is closed if there, and the
      // frames after it let the HUD be drawn without it.
      if (gm::SceneObject* ok = engine.find("OK")) ok->getComponent<gm::UiButton>()->click();
      engine.runFrames(2);
    }
  }
  std::map<std::string, gm::Rect> rectsOf(const Play& play) {
    // Reads the last frame drawn, so the caller has to run frames after a change. The empty root
    // asks for the whole screen.
    const ScreenItems items = ScreenItems::of(engine, engine.system<gm::RenderSystem>().lastFrame(), "");
    std::map<std::string, gm::Rect> rects;
    for (const ScreenControl& control : items.controls) rects[control.object] = control.rect;
    for (const auto& names : {play.swapped, play.kept}) {
      for (const std::string& name : names) {
        if (rects.count(name) != 0) continue;
        // The hunt's stick is a drag area, not a button: where its ring lies.
        const gm::SceneObject* object = engine.find(name);
        const auto* rect = object != nullptr ? object->getComponent<gm::RectTransform>() : nullptr;
        // Does not stop the test at once, so other missing names are reported too. The name stays
        // out of the map, and at() in the test then throws instead of comparing an empty
        // rectangle.
        EXPECT_NE(rect, nullptr) << name << " is not drawn";
        if (rect != nullptr) rects[name] = rect->screenRect();
      }
    }
    return rects;
  }
  void expectMirrored(const gm::Rect& right, const gm::Rect& left, const std::string& what) {
    const float width = static_cast<float>(GetParam().x);
    // Mirroring turns the right edge into the left one. In a window 844 wide, a control from 700
    // to 800 must start at 844 - 800 = 44, with its height on screen and its size unchanged.
    EXPECT_NEAR(left.x, width - right.xMax(), kTolerance) << what;
    EXPECT_NEAR(left.y, right.y, kTolerance) << what;
    EXPECT_NEAR(left.width, right.width, kTolerance) << what;
    EXPECT_NEAR(left.height, right.height, kTolerance) << what;
  }
  void expectSame(const gm::Rect& before, const gm::Rect& after, const std::string& what) {
    EXPECT_NEAR(after.x, before.x, kTolerance) << what;
    EXPECT_NEAR(after.y, before.y, kTolerance) << what;
  }
};

TEST_P(HandedLayoutTest, TheStickAndTheActionButtonsChangeSidesAtOnceAndStayChanged) {
  for (const Play& play : kPlays) {
    SCOPED_TRACE(play.game);
    gm::PreferenceStore::openInMemory();
    open(play);
    const auto right = rectsOf(play);
    // Changed while the scene is running: `left` shows the HUD moving in place, and `built` below
    // shows a scene that is laid out this way from its start.
    gm::Handedness::setLeftHanded(true);
    engine.runFrames(2);
    const auto left = rectsOf(play);
    open(play);  // a scene built for a left-handed player
    const auto built = rectsOf(play);
    for (const std::string& name : play.swapped) {
      expectMirrored(right.at(name), left.at(name), name + " as the setting changes");
      expectMirrored(right.at(name), built.at(name), name + " in the next scene");
    }
    // Only the running scene is compared for these; `built` is used for the controls that change
    // sides.
    for (const std::string& name : play.kept) expectSame(right.at(name), left.at(name), name);
    // Checks the way back, and also leaves the setting right-handed for the next game, whose first
    // measurement is taken as the right-handed one.
    gm::Handedness::setLeftHanded(false);
    engine.runFrames(2);
    for (const std::string& name : play.swapped) expectSame(right.at(name), rectsOf(play).at(name), name + " back");
  }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, HandedLayoutTest,
                         ::testing::Values(glm::ivec2{720, 1280}, glm::ivec2{390, 844}, glm::ivec2{844, 390},
                                           glm::ivec2{1280, 720}, glm::ivec2{1920, 1080}, glm::ivec2{2340, 1080},
                                           glm::ivec2{1000, 700}),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                           // Test names may hold only letters, digits and underscores, hence
                           // 720x1280 for the shape.
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
