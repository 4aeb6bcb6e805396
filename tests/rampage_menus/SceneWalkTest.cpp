#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input_state/InputEvent.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/services/Screen.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiButton.h"
#include "platform/services/Application.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/Settings.h"
#include "platform/render/ui/UiEventSystem.h"
#include "rampage/DialogButton.h"
#include "rampage_menus/GameOverScript.h"
#include "rampage_menus/LevelSelectionScript.h"
#include "rampage_menus/Skip_Text.h"
#include "scenes/GameScenes.h"

using namespace rampage;

namespace {

using Prefs = gm::PreferenceStore;
const std::string kBackKey = "<back key>";
const std::string kSwipe = "<swipe left>";  // on the level strip, to bring the later pictures into view
constexpr int kMaxSwipes = 6;
const glm::vec2 kSwipeFrom(1000.0f, 500.0f);
constexpr std::size_t kMaxDepth = 3;
constexpr int kFramesAfterPress = 45;  // the consent answer moves on half a second later  // taps before the one tried:
                                       // deep enough for dialogs in dialogs

// What a screen shows and has done, to tell whether a press did anything.
struct Trace {
  std::string scene;
  std::vector<std::string> shown;  // active objects with their places
  std::size_t urls = 0;
  std::size_t sounds = 0;
  bool quit = false;
  std::string saved;
  friend bool operator==(const Trace&, const Trace&) = default;
};

// One try: a fresh engine on the scene, the taps of the road there, then one press.
class Walker {
 public:
  Walker() {
    engine_ = std::make_unique<gm::Engine>(gm::EngineConfig{});
    registerGameScenes(engine_->scenes());
    engine_->scenes().setGame("rampage");
  }

  bool open(const std::string& scene) {
    if (!engine_->scenes().loadNow(scene)) return false;
    steps(3);
    return true;
  }
  // Presses a button by name (or the back key); false when it is not on screen.
  bool press(const std::string& name) {
    if (name == kBackKey) {
      key(gm::InputEvent::Kind::KeyDown);
      steps(2);
      key(gm::InputEvent::Kind::KeyUp);
      steps(kFramesAfterPress);
      return true;
    }
    if (name == kSwipe) {
      swipeLeft();
      return true;
    }
    gm::SceneObject* target = engine_->find(name);
    if (target == nullptr) return false;
    const glm::vec2 at = screenPointOf(*target);
    finger(gm::InputEvent::Kind::FingerDown, at);
    steps(1);
    finger(gm::InputEvent::Kind::FingerUp, at);
    steps(kFramesAfterPress);
    return true;
  }
  // The buttons a player can press now, by name.
  std::vector<std::string> buttons() const {
    std::set<std::string> names;
    for (const auto& object : engine_->objects()) {
      if (object->activeInHierarchy() && isButton(*object) && uncovered(*object)) names.insert(object->name());
    }
    return {names.begin(), names.end()};
  }
  bool hasStrip() const { return !engine_->findObjectsOfType<LevelSelectionScript>().empty(); }
  // A swipe reaches the strip unless a UI panel (a question) lies over where it starts.
  bool canSwipe() const { return hasStrip() && !gm::UiEventSystem::coversPoint(kSwipeFrom); }
  std::string scene() { return engine_->scenes().activeScene().name(); }
  Trace trace() {
    Trace t;
    t.scene = scene();
    for (const auto& object : engine_->objects()) {
      if (!object->activeInHierarchy()) continue;
      const glm::vec3 p = object->transform().position();
      char place[64];
      std::snprintf(place, sizeof place, " %.2f %.2f", p.x, p.y);
      t.shown.push_back(object->name() + place);
    }
    t.urls = opener_->opened().size();
    t.sounds = gm::AudioSystem::find()->playLog().records().size();
    t.quit = engine_->quitRequested();
    t.saved = std::to_string(Prefs::getInt("Level")) + "/" + std::to_string(Prefs::getInt("RateUs"));
    return t;
  }
  void steps(int frames) {
    for (int i = 0; i < frames; ++i) engine_->step();
  }
  std::shared_ptr<gm::RecordingUrlOpener> opener() const { return opener_; }

 private:
  bool isButton(const gm::SceneObject& object) const {
    if (const auto* button = object.getComponent<DialogButton>(); button != nullptr && button->isActive) return true;
    if (object.getComponent<Skip_Text>() != nullptr) return true;
    if (const auto* button = object.getComponent<gm::UiButton>();
        button != nullptr && button->interactable && button->isActiveAndEnabled())
      return true;
    for (const auto* results : engine_->findObjectsOfType<GameOverScript>()) {
      for (const auto* plate : {&results->restartButton, &results->mainMenuButton, &results->nextButton,
                                &results->dialogYesButton, &results->dialogNoButton}) {
        if (plate->get() == &object) return true;
      }
    }
    return false;
  }
  // No dialog lies over it: a ray through its middle meets it first.
  static bool uncovered(const gm::SceneObject& target) {
    if (target.getComponent<gm::RectTransform>() != nullptr) return true;
    const gm::Camera* camera = cameraOf(target);
    if (camera == nullptr) return false;
    const glm::vec2 at = screenPointOf(target);
    const bool onScreen = at.x >= 0.0f && at.y >= 0.0f && at.x < static_cast<float>(gm::Screen::width()) &&
                          at.y < static_cast<float>(gm::Screen::height());
    if (!onScreen || gm::UiEventSystem::coversPoint(at)) return false;  // a UI panel takes the tap
    const auto hit = gm::Physics::raycast(camera->screenPointToRay(screenPointOf(target)), gm::Physics::kUnlimited,
                                          gm::Physics::kAllLayers);
    return hit && hit->sceneObject() == &target;
  }
  static const gm::Camera* cameraOf(const gm::SceneObject& target) {
    const gm::Camera* camera = gm::Camera::main();
    if (const auto* button = target.getComponent<DialogButton>(); button != nullptr && button->cam)
      camera = button->cam.get();
    if (const auto* skip = target.getComponent<Skip_Text>(); skip != nullptr && skip->cam) camera = skip->cam.get();
    return camera;
  }
  static glm::vec2 screenPointOf(const gm::SceneObject& target) {
    if (const auto* rect = target.getComponent<gm::RectTransform>()) return rect->screenRect().center();
    const gm::Camera* camera = cameraOf(target);
    return camera != nullptr ? glm::vec2(camera->worldToScreenPoint(target.transform().position())) : glm::vec2(0.0f);
  }
  void swipeLeft() {
    glm::vec2 at = kSwipeFrom;
    finger(gm::InputEvent::Kind::FingerDown, at);
    steps(1);
    at.x -= 25.0f;  // one fast frame: a fling of about two pictures
    finger(gm::InputEvent::Kind::FingerMove, at);
    steps(1);
    finger(gm::InputEvent::Kind::FingerUp, at);
    steps(70);  // the fling settles
  }
  void finger(gm::InputEvent::Kind kind, glm::vec2 at) {
    gm::InputEvent event{kind};
    event.fingerId = 5;
    event.position = at;
    engine_->input().push(event);
  }
  void key(gm::InputEvent::Kind kind) {
    gm::InputEvent event{kind};
    event.key = gm::Key::Escape;
    engine_->input().push(event);
  }

  std::shared_ptr<gm::RecordingUrlOpener> opener_ = std::make_shared<gm::RecordingUrlOpener>();
  std::unique_ptr<gm::Engine> engine_;
};

// A player part way into the career, just past a level whose results ask for a rating.
void savedProgress() {
  Prefs::deleteAll();
  Prefs::setInt("UnlockedLevel", 4);
  Prefs::setInt("Level", 4);
  Prefs::setString("GameOver", "LevelComplete");
  Prefs::setInt("tutorial", 1);
}

struct PressResult {
  std::string from;  // the road: taps before this press
  std::string button;
  std::string ledTo;
  bool changedSomething = false;
  std::vector<std::string> errors;
};

class SceneWalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gm::Screen::reset();
    gm::Screen::setResolution(1280, 720);
    gm::Application::setPlatform(gm::RuntimePlatform::Phone);
    // The promotion download finds no server here (a closed local port), and says so.
    gm::Settings settings;
    settings.promotionServer = "http://127.0.0.1:9/";
    gm::Settings::setCurrent(settings);
    Prefs::openInMemory();
  }
  void TearDown() override {
    gm::Application::setPlatform(gm::RuntimePlatform::Desktop);
    gm::Application::setUrlOpener(nullptr);
    gm::Settings::setCurrent(gm::Settings{});
  }

  // The promotion's own report that its server cannot be reached is expected here.
  static bool promotionOffline(const std::string& text) {
    return text == "******** Cross Promotion Kit Not Initialized" ||
           text.find("Failed to connect to 127.0.0.1 port 9") != std::string::npos;
  }

  // A fresh try along a road; empty when a tap of the road is no longer on screen.
  std::unique_ptr<Walker> along(const std::string& scene, const std::vector<std::string>& road) {
    savedProgress();
    auto walker = std::make_unique<Walker>();
    gm::Application::setUrlOpener(walker->opener());
    if (!walker->open(scene)) return nullptr;
    for (const std::string& tap : road) {
      if (!walker->press(tap) || walker->scene() != scene) return nullptr;
    }
    return walker;
  }

  // Presses every button the scene shows, and those that pressing them shows.
  std::vector<PressResult> walk(const std::string& scene) {
    std::vector<PressResult> results;
    std::set<std::string> pressed;
    std::vector<std::vector<std::string>> roads{{}};
    for (std::size_t next = 0; next < roads.size(); ++next) {
      const std::vector<std::string> road = roads[next];
      std::vector<std::string> choices;
      bool swipeable = false;
      {
        auto here = along(scene, road);
        if (!here) continue;
        choices = here->buttons();
        swipeable = here->canSwipe();
      }
      // A press is tried once for each set of buttons on screen: the same
      // button may do more once a dialog has closed.
      std::string onScreen;
      for (const auto& choice : choices) onScreen += choice + ",";
      choices.push_back(kBackKey);
      const auto swipes = static_cast<int>(std::count(road.begin(), road.end(), kSwipe));
      if (swipeable && swipes < kMaxSwipes) choices.push_back(kSwipe);
      for (const std::string& button : choices) {
        if (!pressed.insert(onScreen + ":" + button).second) continue;
        gm::LogCapture log;
        auto walker = along(scene, road);
        if (!walker) continue;
        const Trace before = walker->trace();
        walker->press(button);
        const Trace after = walker->trace();
        PressResult result{joined(road), button, after.scene, !(before == after), {}};
        for (const gm::LogLine& line : log.lines()) {
          if (line.level == gm::LogLevel::Error && !promotionOffline(line.text)) result.errors.push_back(line.text);
        }
        const auto taps = road.size() - static_cast<std::size_t>(swipes);
        if (after.scene == scene && (button == kSwipe || taps < kMaxDepth)) {
          std::vector<std::string> deeper = road;
          deeper.push_back(button);
          roads.push_back(std::move(deeper));
        }
        results.push_back(std::move(result));
      }
    }
    return results;
  }
  bool hasStrip(const std::string& scene) {
    auto walker = along(scene, {});
    return walker && walker->hasStrip();
  }
  static std::string joined(const std::vector<std::string>& road) {
    std::string text;
    for (const auto& tap : road) text += tap + " > ";
    return text;
  }
};

TEST_F(SceneWalkTest, EveryButtonOfEveryRampageScreenDoesSomethingAndEveryScreenCanBeLeft) {
  const std::vector<std::string> scenes = {"Consent",   "Mainmenu2", "Mode Selection", "Level Selection",
                                           "ViewScene", "GamePlay",  "Game Over"};
  for (const std::string& scene : scenes) {
    const std::vector<PressResult> results = walk(scene);
    std::set<std::string> exits;
    for (const PressResult& r : results) {
      std::printf("%-16s %s%-22s -> %s%s\n", scene.c_str(), r.from.c_str(), r.button.c_str(), r.ledTo.c_str(),
                  r.changedSomething ? "" : "  (nothing)");
      EXPECT_TRUE(r.errors.empty()) << scene << ": " << r.from << r.button << ": " << r.errors.front();
      // Offline the promotion has no picture and no target yet: its button waits for the download.
      if (r.button != kBackKey && r.button != "PromotionPicture") {
        EXPECT_TRUE(r.changedSomething) << scene << ": " << r.from << r.button << " does nothing";
      }
      if (r.ledTo != scene) exits.insert(r.ledTo);
    }
    if (exits.empty()) {
      // A screen without a way out must move on by itself.
      auto walker = along(scene, {});
      ASSERT_TRUE(walker);
      for (int i = 0; i < 60 * 30 && walker->scene() == scene; ++i) walker->steps(1);
      EXPECT_NE(walker->scene(), scene) << scene << " cannot be left";
    }
  }
}

TEST_F(SceneWalkTest, EveryScreenButTheGameplayStartsAtRealSpeed) {
  for (const std::string scene : {"Mainmenu2", "Mode Selection", "Level Selection", "ViewScene", "Game Over"}) {
    savedProgress();
    Walker walker;
    gm::Time::setTimeScale(0.2f);  // a soldier's shot, just before the run ended
    ASSERT_TRUE(walker.open(scene));
    EXPECT_FLOAT_EQ(gm::Time::timeScale(), 1.0f) << scene;
  }
}

}  // namespace
