// A tap on the window's interstitial stand-in reaches nothing of the game under
// it, in every scene that opens one: sprite buttons hit by rays and canvas
// buttons alike. Its Close button closes it, and the next tap is the game's.
#include <algorithm>
#include <functional>
#include <span>
#include <string>

#include "AdsFixture.h"
#include "hunt/GameController.h"
#include "hunt_menus/MenuManager.h"
#include "platform/input_state/InputEvent.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ads/AdStandIn.h"
#include "platform/render/ui/UiGraphic.h"
#include "platform/services/Clock.h"
#include "rampage/DialogButton.h"
#include "rampage/GamePlay.h"
#include "scenes/GameScenes.h"
#include "state/ObjectivesState.h"

using namespace rampage;

namespace {

struct TapCase {
  const char* name;
  const char* game;
  const char* scene;
  bool phone;                                // taps with a finger; the mouse otherwise
  const char* opener;                        // tapped to bring the advert up; empty: the test asks for one
  const char* button;                        // what lies under the advert
  std::function<bool(gm::Engine&)> pressed;  // whether the button did its work
};

template <class T>
T& the(gm::Engine& engine) {
  return *engine.findObjectsOfType<T>().front();
}

bool sceneLeft(gm::Engine& engine, const char* scene) { return engine.scenes().activeScene().name() != scene; }

class StandInTapTest : public AdsTest, public ::testing::WithParamInterface<TapCase> {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    ads->setShowStandIns(true);
    gm::Application::setPlatform(GetParam().phone ? gm::RuntimePlatform::Phone : gm::RuntimePlatform::Desktop);
    gm::PreferenceStore::setInt("TermsShown", 1);
    gm::PreferenceStore::setInt("userConsent", 1);
    gm::PreferenceStore::setString("LastDateTime", gm::Clock::now().toText());  // no daily reward in the way
    gm::PreferenceStore::setInt("CurrentLevel", 1);
    gm::PreferenceStore::setString("GameOver", "LevelComplete");
    gm::PreferenceStore::setInt("Level", 1);
    gm::PreferenceStore::setInt("UnlockedLevel", 1);
    registerGameScenes(engine.scenes());
    engine.scenes().setGame(GetParam().game);
    ASSERT_TRUE(engine.scenes().loadNow(GetParam().scene));
    engine.runFrames(2);
    startCareerPlay();
  }
  // Play has started: the objectives panel, modal, is gone and the pause button pauses.
  void startCareerPlay() {
    gm::SceneObject* play = engine.find("PlayButton");
    if (std::string(GetParam().game) != "rampage" || std::string(GetParam().scene) != "GamePlay" || play == nullptr) {
      return;
    }
    play->getComponent<DialogButton>()->TouchDown_Click_Event.invoke(*play);
    engine.step();
  }
  void TearDown() override {
    gm::Application::setPlatform(gm::RuntimePlatform::Desktop);
    ObjectivesState::objective_chek = 0;
    AdsTest::TearDown();
  }

  // Where the object shows on screen: a canvas element's rect, or a sprite
  // through the camera its rays come from.
  glm::vec2 pointOf(const std::string& name) {
    gm::SceneObject& target = object(name);
    if (const auto* graphic = target.getComponent<gm::UiGraphic>()) return graphic->screenRect().center();
    const gm::Camera* camera = gm::Camera::main();
    if (const auto* button = target.getComponent<DialogButton>(); button != nullptr && button->cam) {
      camera = button->cam.get();
    }
    return glm::vec2(camera->worldToScreenPoint(target.transform().position()));
  }
  void tap(glm::vec2 at) {
    const bool phone = GetParam().phone;
    gm::InputEvent down{phone ? gm::InputEvent::Kind::FingerDown : gm::InputEvent::Kind::MouseDown};
    down.fingerId = 4;
    down.position = at;
    engine.input().push(down);
    engine.step();
    gm::InputEvent up = down;
    up.kind = phone ? gm::InputEvent::Kind::FingerUp : gm::InputEvent::Kind::MouseUp;
    engine.input().push(up);
    engine.runFrames(3);  // a scene load happens on a later frame
  }
  bool advertShown() {
    const gm::AdStandIn* standIn = ads->standIn();
    return standIn != nullptr && standIn->interstitialShown();
  }
  bool pressed() { return GetParam().pressed(engine); }
};

TEST_P(StandInTapTest, ATapOnTheAdvertPressesNothingUnderItAndAfterCloseTheNextTapDoes) {
  const TapCase& c = GetParam();
  if (*c.opener != '\0') {
    tap(pointOf(c.opener));
  } else {
    ads->showInterstitial(1);
    engine.step();
  }
  ASSERT_TRUE(advertShown());
  const glm::vec2 under = pointOf(c.button);
  ASSERT_TRUE((gm::Rect{0.0f, 0.0f, static_cast<float>(gm::Screen::width()), static_cast<float>(gm::Screen::height())})
                  .contains(under))
      << c.button << " is on screen, under the advert";

  tap(under);
  EXPECT_FALSE(pressed()) << "a tap on the advert reached " << c.button;
  EXPECT_TRUE(advertShown());

  tap(pointOf("InterstitialAdClose"));
  EXPECT_FALSE(advertShown()) << "Close closes it";
  EXPECT_FALSE(pressed()) << "and presses nothing under it";

  tap(under);
  EXPECT_TRUE(pressed()) << "the next tap reaches " << c.button;
}

const TapCase kCases[] = {
    {"RampageMainMenu", "rampage", "Mainmenu2", false, "", "PlayButton",
     [](gm::Engine& e) { return sceneLeft(e, "Mainmenu2"); }},
    {"RampagePause", "rampage", "GamePlay", true, "PauseButton", "ResumeButton",
     [](gm::Engine& e) { return !the<GamePlay>(e).isGamePaused(); }},
    {"RampageResults", "rampage", "Game Over", true, "", "RestartButton",
     [](gm::Engine& e) { return sceneLeft(e, "Game Over"); }},
    {"HuntMenu", "hunt", "Menu", false, "", "PlayButton",
     [](gm::Engine& e) { return the<Kelvo::MenuManager>(e).LevelSelectionPanel->activeSelf(); }},
    {"HuntPause", "hunt", "GamePlay", true, "PauseButton", "Resume",
     [](gm::Engine& e) { return !the<Kelvo::GameController>(e).PausePanel->activeSelf(); }},
};

INSTANTIATE_TEST_SUITE_P(EveryAdvertScene, StandInTapTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

// The level's time bar is immediate-mode GUI, drawn after every canvas of the
// scene: the stand-in must still come after it.
using StandInDrawTest = AdsTest;

TEST_F(StandInDrawTest, TheInterstitialIsDrawnAfterTheTimeBarOfTheLevel) {
  ads->setShowStandIns(true);
  gm::PreferenceStore::setInt("TermsShown", 1);
  registerGameScenes(engine.scenes());
  engine.scenes().setGame("rampage");
  ASSERT_TRUE(engine.scenes().loadNow("GamePlay"));
  engine.runFrames(2);
  ads->showInterstitial(2);
  engine.step();

  const gm::FrameRecord& frame = engine.system<gm::RenderSystem>().lastFrame();
  ASSERT_NE(frame.guiTexture("timebar"), nullptr) << "the time bar shows";
  const auto named = [](std::span<const gm::UiItem> items, std::string_view name) {
    return std::any_of(items.begin(), items.end(), [name](const gm::UiItem& item) { return item.object == name; });
  };
  for (const char* part : {"InterstitialAd", "InterstitialAdText", "InterstitialAdClose"}) {
    EXPECT_TRUE(named(frame.uiOverGui(), part)) << part << " after the GUI";
    EXPECT_FALSE(named(frame.uiUnderGui(), part)) << part;
  }
}

}  // namespace
