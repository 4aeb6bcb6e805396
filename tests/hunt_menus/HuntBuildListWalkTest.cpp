#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input_state/InputEvent.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ads/LocalAdService.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiGraphic.h"
#include "platform/services/AdService.h"
#include "platform/services/Application.h"
#include "platform/services/Clock.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/Screen.h"
#include "platform/services/Settings.h"
#include "scenes/GameScenes.h"

// Every scene of the hunt build list, every button of it (hidden panels
// opened for it), and the back key: nothing crashes, nothing logs an error,
// and every scene can be left. Each press gets an engine of its own, since a
// press may quit the game.
class HuntBuildListWalkTest : public ::testing::Test {
 protected:
  static constexpr int kSettleFrames = 270;  // past the menu's four-second loading pause

  void SetUp() override {
    gm::Screen::reset();
    gm::Log::setEcho(false);
    gm::PreferenceStore::openInMemory();
    gm::Clock::setFixed({2026, 3, 10, 12, 0, 0});
    gm::Application::setUrlOpener(std::make_shared<gm::RecordingUrlOpener>());
    // The promotion download finds no server here (a closed local port), and says so.
    gm::Settings settings;
    settings.promotionServer = "http://127.0.0.1:9/";
    gm::Settings::setCurrent(settings);
  }
  void TearDown() override {
    gm::Settings::setCurrent(gm::Settings{});
    engine.reset();
    gm::AdService::switchOff();
    gm::Clock::useSystemClock();
    gm::Log::setEcho(true);
  }

  // A new engine on the scene, with fresh data and the consent answered.
  void start(const std::string& scene) {
    engine.reset();
    engine = std::make_unique<gm::Engine>();
    auto ads = std::make_shared<gm::LocalAdService>();
    ads->setRewardedVideoSeconds(0.0f);
    ads->setShowStandIns(true);  // the advert stand-ins' buttons are pressed too
    gm::AdService::install(ads);
    gm::PreferenceStore::deleteAll();
    gm::PreferenceStore::setInt("TermsShown", 1);
    gm::PreferenceStore::setString("LastDateTime", gm::Clock::now().toText());
    gm::Time::setTimeScale(1.0f);
    engine->system<gm::RenderSystem>().uiEvents().setPointerInput(gm::PointerInput::Touches);
    registerGameScenes(engine->scenes());
    engine->scenes().setGame("hunt");
    ASSERT_TRUE(engine->scenes().loadNow(scene));
    engine->runFrames(2);
  }
  std::vector<gm::UiButton*> buttons() const {
    std::vector<gm::UiButton*> found;
    for (const auto& object : engine->objects()) {
      if (object->isDestroyed()) continue;
      for (gm::UiButton* button : object->getComponents<gm::UiButton>()) found.push_back(button);
    }
    return found;
  }
  static std::string pathOf(const gm::SceneObject& object) {
    std::string path = object.name();
    for (const gm::Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
      path = t->sceneObject().name() + "/" + path;
    }
    return path;
  }
  void finger(gm::InputEvent::Kind kind, glm::vec2 at) {
    engine->input().push(gm::InputEvent{.kind = kind, .fingerId = 4, .position = at});
    engine->step();
  }
  // Opens every hidden panel above the button, then taps it where it is drawn
  // (or clicks it when something else lies over it).
  void press(gm::UiButton& button) {
    for (gm::Transform* t = &button.transform(); t != nullptr; t = t->parent()) t->sceneObject().setActive(true);
    gm::Ref<gm::UiButton> pressed(button);
    engine->step();
    if (!pressed) return;
    const gm::Rect r = pressed->graphic() != nullptr ? pressed->graphic()->screenRect() : gm::Rect{};
    const glm::vec2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    int clicks = 0;
    const auto id = pressed->onClick.addListener([&clicks] { ++clicks; });
    finger(gm::InputEvent::Kind::FingerDown, centre);
    finger(gm::InputEvent::Kind::FingerUp, centre);
    if (pressed) pressed->onClick.removeListener(id);
    if (clicks == 0 && pressed) pressed->click();
  }
  void pressBack() {
    engine->input().push(gm::InputEvent{.kind = gm::InputEvent::Kind::KeyDown, .key = gm::Key::Escape});
    engine->step();
    engine->input().push(gm::InputEvent{.kind = gm::InputEvent::Kind::KeyUp, .key = gm::Key::Escape});
    engine->step();
  }
  bool left(const std::string& scene) {
    return engine->quitRequested() || engine->scenes().activeScene().name() != scene;
  }
  // The promotion's own report that its server cannot be reached is expected here.
  static bool promotionOffline(const std::string& text) {
    return text == "******** Cross Promotion Kit Not Initialized" ||
           text.find("Failed to connect to 127.0.0.1 port 9") != std::string::npos;
  }
  void expectNoErrors(const std::string& what) {
    for (const gm::LogLine& line : log.lines()) {
      if (line.level == gm::LogLevel::Error && !promotionOffline(line.text)) ADD_FAILURE() << what << ": " << line.text;
    }
    log.clear();
  }

  gm::LogCapture log;
  std::unique_ptr<gm::Engine> engine;
};

TEST_F(HuntBuildListWalkTest, EveryButtonOfEverySceneWorksAndEverySceneCanBeLeft) {
  start("Menu");
  const std::vector<std::string> scenes = engine->scenes().sceneNames();
  ASSERT_GE(scenes.size(), 3u);
  EXPECT_EQ(scenes[0], "Consent");
  EXPECT_EQ(scenes[1], "Menu");
  for (const std::string& scene : scenes) {
    start(scene);
    const std::size_t count = buttons().size();
    std::set<std::string> exits;
    for (std::size_t i = 0; i < count; ++i) {
      start(scene);
      std::vector<gm::UiButton*> all = buttons();
      ASSERT_EQ(all.size(), count) << scene;
      const std::string name = pathOf(all[i]->sceneObject());
      press(*all[i]);
      engine->runFrames(kSettleFrames);
      if (left(scene)) exits.insert(name);
      expectNoErrors(scene + " " + name);
    }
    start(scene);
    pressBack();
    engine->runFrames(kSettleFrames);
    if (left(scene)) exits.insert("back key");
    expectNoErrors(scene + " back key");
    EXPECT_FALSE(exits.empty()) << scene << " cannot be left";
  }
}
