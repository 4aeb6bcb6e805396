#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input_state/InputEvent.h"
#include "platform/input_state/Key.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ads/LocalAdService.h"
#include "platform/render/ui/UiGraphic.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/Application.h"
#include "platform/services/Clock.h"
#include "platform/services/LocalAnalyticsService.h"
#include "platform/services/Screen.h"
#include "scenes/GameScenes.h"
#include "tests/support/SceneSteps.h"

// The hunt game's scenes, headless at 1/60 s a frame, with an in-memory
// store, the local advert service answering at once, a fixed clock, and taps
// at the place a UI element is drawn.
class HuntSceneTest : public ::testing::Test {
 protected:
  static constexpr int kFramesPerSecond = 60;
  static gm::LocalDateTime day(int year, int month, int dayOfMonth) { return {year, month, dayOfMonth, 12, 0, 0}; }

  void SetUp() override {
    gm::Screen::reset();
    gm::Log::setEcho(false);
    gm::PreferenceStore::openInMemory();
    gm::Clock::setFixed(day(2026, 3, 10));
    ads->setRewardedVideoSeconds(0.0f);
    gm::AdService::install(ads);
    gm::AnalyticsService::install(analytics);
    engine.system<gm::RenderSystem>().uiEvents().setPointerInput(gm::PointerInput::Touches);
    registerGameScenes(engine.scenes());
    engine.scenes().setGame("hunt");
  }
  void TearDown() override {
    gm::Time::setTimeScale(1.0f);
    gm::AdService::switchOff();
    gm::AnalyticsService::switchOff();
    gm::Clock::useSystemClock();
    gm::Log::setEcho(true);
  }

  // The menu without the daily reward in the way, unless a test wants it.
  void openMenu(bool claimedToday = true) {
    if (claimedToday) gm::PreferenceStore::setString("LastDateTime", gm::Clock::now().toText());
    open("Menu");
  }
  void open(const std::string& scene) {
    ASSERT_TRUE(engine.scenes().loadNow(scene)) << scene;
    engine.runFrames(2);
  }
  std::string sceneName() { return engine.scenes().activeScene().name(); }

  // By name, shown or hidden; the first made when several share it.
  gm::SceneObject* findAny(const std::string& name) {
    for (const auto& o : engine.objects()) {
      if (!o->isDestroyed() && o->name() == name) return o.get();
    }
    return nullptr;
  }
  gm::SceneObject& object(const std::string& name) { return gm::test::found(findAny(name), name); }
  template <class T>
  T& component(const std::string& name) {
    return gm::test::component<T>(object(name));
  }
  bool shown(const std::string& name) {
    gm::SceneObject* found = findAny(name);
    return found != nullptr && found->activeInHierarchy();
  }

  // Pushed events apply at the start of the next frame, the one the counter names now.
  void send(const gm::InputEvent& event) {
    sent.emplace_back(gm::Time::frameCount(), event);
    engine.input().push(event);
  }
  void finger(gm::InputEvent::Kind kind, glm::vec2 at) {
    send(gm::InputEvent{.kind = kind, .fingerId = 4, .position = at});
    engine.step();
  }
  // A press and release at the centre of where the element is drawn.
  void tap(const std::string& name) {
    const gm::Rect r = component<gm::UiGraphic>(name).screenRect();
    const glm::vec2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    finger(gm::InputEvent::Kind::FingerDown, centre);
    finger(gm::InputEvent::Kind::FingerUp, centre);
  }
  void pressBack() {
    send(gm::InputEvent{.kind = gm::InputEvent::Kind::KeyDown, .key = gm::Key::Escape});
    engine.step();
    send(gm::InputEvent{.kind = gm::InputEvent::Kind::KeyUp, .key = gm::Key::Escape});
    engine.step();
  }
  // What was sent, as an input script for the phone platform.
  std::string scriptJson() const {
    std::string json = "{\"platform\": \"phone\",\n \"events\": [";
    for (std::size_t i = 0; i < sent.size(); ++i) {
      const auto& [frame, e] = sent[i];
      char line[160];
      if (e.kind == gm::InputEvent::Kind::KeyDown || e.kind == gm::InputEvent::Kind::KeyUp) {
        std::snprintf(line, sizeof line, "{\"frame\": %d, \"key\": \"%s\", \"name\": \"Escape\"}", frame,
                      e.kind == gm::InputEvent::Kind::KeyDown ? "down" : "up");
      } else if (e.kind == gm::InputEvent::Kind::FingerUp) {
        std::snprintf(line, sizeof line, "{\"frame\": %d, \"touch\": \"up\", \"finger\": %d}", frame, e.fingerId);
      } else {
        std::snprintf(line, sizeof line,
                      "{\"frame\": %d, \"touch\": \"down\", \"finger\": %d, \"x\": %.2f, \"y\": %.2f}", frame,
                      e.fingerId, e.position.x, e.position.y);
      }
      json += (i == 0 ? "" : ",\n  ") + std::string(line);
    }
    return json + "]}\n";
  }
  void runSeconds(float seconds) { gm::test::runSeconds(engine, seconds); }

  int calls(gm::LocalAdService::CallKind kind, int placement) const {
    int n = 0;
    for (const auto& call : ads->calls()) n += call.kind == kind && call.placement == placement ? 1 : 0;
    return n;
  }
  // A log line holding fragment.
  bool logged(std::string_view fragment) const {
    for (const gm::LogLine& line : log.lines()) {
      if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
  }
  static int pref(const char* key) { return gm::PreferenceStore::getInt(key); }

  std::vector<std::pair<int, gm::InputEvent>> sent;  // every input event, by the frame it applies in
  std::shared_ptr<gm::LocalAdService> ads = std::make_shared<gm::LocalAdService>();
  std::shared_ptr<gm::LocalAnalyticsService> analytics = std::make_shared<gm::LocalAnalyticsService>();
  gm::LogCapture log;
  gm::Engine engine{gm::EngineConfig{}};
};
