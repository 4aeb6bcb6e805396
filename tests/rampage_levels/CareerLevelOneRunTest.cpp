#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/Camera.h"
#include "rampage/JoyStick.h"
#include "rampage/ScoreScript.h"
#include "tests/rampage_levels/CareerSceneFixture.h"

namespace {

// The script both runs play: docs/rampage_career_level1_window.json, also
// replayed in the window under Xvfb.
const std::string kScript = std::string(GRAVMOOR_SOURCE_DIR) + "/docs/rampage_career_level1_window.json";

class CareerLevelOneRunTest : public CareerSceneTest {
 protected:
  // Prints each kill and its score as the gorilla makes it.
  void printKills() {
    listener = GorrilaCollisionScript::GoatCollisionWithObjectType_.add([this](gm::SceneObject& body) {
      const gm::Transform* parent = body.transform().parent();
      kills.push_back(parent != nullptr ? parent->sceneObject().tag() : "");
      std::printf("frame %d: killed %s (%s)\n", gm::Time::frameCount(), body.name().c_str(), kills.back().c_str());
    });
  }
  void TearDown() override {
    GorrilaCollisionScript::GoatCollisionWithObjectType_.remove(listener);
    CareerSceneTest::TearDown();
  }
  std::uint64_t listener = 0;
  std::vector<std::string> kills;
};

TEST_F(CareerLevelOneRunTest, TheScriptWinsLevelOneByKillingTheLionAndTwoDeer) {
  auto loaded = gm::ScriptedInputSource::fromFile(kScript);
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  if (loaded.source->platform()) gm::Application::setPlatform(*loaded.source->platform());
  engine.input().addSource(loaded.source);
  printKills();
  startLevel(1);
  int frames = 0;
  while (sceneName() == "GamePlay" && frames++ < 60 * 150) engine.step();
  std::printf("outcome after %d frames: %s, earning %d, score %d\n", gm::Time::frameCount(),
              gm::PreferenceStore::getString("GameOver").c_str(), gm::PreferenceStore::getInt("Earning"),
              gm::PreferenceStore::getInt("scoreValue"));
  EXPECT_EQ(std::count(kills.begin(), kills.end(), "lion"), 1);
  EXPECT_EQ(std::count(kills.begin(), kills.end(), "deer"), 2);
  EXPECT_EQ(gm::PreferenceStore::getString("GameOver"), "LevelComplete");
  EXPECT_EQ(gm::PreferenceStore::getInt("Earning"), gm::PreferenceStore::getInt("scoreValue"));
  EXPECT_EQ(sceneName(), "Game Over");
}

// Writes the script above by steering like a player: a finger on the
// joystick toward the lion, a deer, past a hunter and a soldier in view, and
// the other deer. Runs only when GRAVMOOR_RECORD_CAREER_SCRIPT is set.
class CareerScriptRecorder : public CareerLevelOneRunTest {
 protected:
  static constexpr float kPixelsPerHudUnit = 72.0f;  // 720 pixels over the HUD's 10 units

  glm::vec2 screenPointOf(const std::string& name) {
    const auto& camera = component<gm::Camera>("HUDCamera");
    return glm::vec2(camera.worldToScreenPoint(object(name).transform().position()));
  }
  void push(gm::InputEvent::Kind kind, int finger, glm::vec2 at, const char* action) {
    gm::InputEvent event{kind};
    event.fingerId = finger;
    event.position = at;
    engine.input().push(event);
    char line[160];
    std::snprintf(line, sizeof line, R"(  {"frame": %d, "touch": "%s", "finger": %d, "x": %.1f, "y": %.1f})",
                  gm::Time::frameCount(), action, finger, at.x, at.y);
    lines.emplace_back(line);
  }
  // Forward, turning by the angle to the target, in whole steps so that
  // the script only changes when the steering does.
  glm::vec2 steerToward(glm::vec3 target) {
    const gm::Transform& gorilla = object("Gorilla Player").transform();
    glm::vec3 to = target - gorilla.position();
    to.y = 0.0f;
    const glm::vec3 forward = gorilla.forward();
    const float angle = std::atan2(glm::cross(forward, to).y, glm::dot(forward, to));
    const float turn = std::round(std::clamp(glm::degrees(angle) / 10.0f, -1.0f, 1.0f) * 4.0f) / 4.0f;
    const float radius = component<JoyStick>("JoyStick").radius * kPixelsPerHudUnit;
    const float push = std::abs(glm::degrees(angle)) > 25.0f ? 0.35f : 1.0f;  // turn almost on the spot, then run
    return glm::vec2(turn * 0.8f, push) * radius * 0.99f;
  }
  void steerTo(glm::vec3 target, const std::function<bool()>& done) {
    for (int frame = 0; frame < 60 * 40 && !done(); ++frame) {
      const glm::vec2 at = knob + steerToward(target);
      if (at != last) push(gm::InputEvent::Kind::FingerMove, 1, at, "move");
      last = at;
      engine.step();
      if (std::getenv("GRAVMOOR_TRACE") && frame % 60 == 0) {
        const glm::vec3 p = object("Gorilla Player").transform().position();
        std::printf("  at (%.1f, %.1f) to (%.1f, %.1f) enabled %d\n", p.x, p.z, target.x, target.z, gorilla().enabled());
      }
    }
  }
  void reach(glm::vec3 waypoint) {
    steerTo(waypoint, [&] {
      glm::vec3 d = waypoint - object("Gorilla Player").transform().position();
      d.y = 0.0f;
      return glm::length(d) < 3.0f;
    });
  }
  void kill(gm::SceneObject& animal, const std::string& kind) {
    const auto before = std::count(kills.begin(), kills.end(), kind);
    steerTo(animal.transform().position(), [&] { return std::count(kills.begin(), kills.end(), kind) > before; });
    ASSERT_GT(std::count(kills.begin(), kills.end(), kind), before) << "no hit on " << animal.name();
    for (int frame = 0; frame < 6 * 60 && sceneName() == "GamePlay"; ++frame) engine.step();  // the close-up
  }
  gm::SceneObject& animalTagged(const std::string& tag, int skip) {
    return engine.findAllWithTag(tag)[static_cast<std::size_t>(skip)]->transform().child(0)->sceneObject();
  }

  std::vector<std::string> lines;
  glm::vec2 knob{0.0f};
  glm::vec2 last{0.0f};
};

TEST_F(CareerScriptRecorder, RecordsTheLevelOneScript) {
  if (std::getenv("GRAVMOOR_RECORD_CAREER_SCRIPT") == nullptr) GTEST_SKIP() << "set GRAVMOOR_RECORD_CAREER_SCRIPT to record";
  printKills();
  startLevel(1);
  engine.runFrames(40);  // the dialog is read
  const glm::vec2 play = screenPointOf("PlayButton");
  push(gm::InputEvent::Kind::FingerDown, 7, play, "down");
  engine.step();
  push(gm::InputEvent::Kind::FingerUp, 7, play, "up");
  engine.step();
  engine.runFrames(20);
  knob = screenPointOf("JoyStick");
  push(gm::InputEvent::Kind::FingerDown, 1, knob, "down");
  engine.step();
  gm::SceneObject& lion = animalTagged("lion", 0);
  gm::SceneObject& nearDeer = animalTagged("deer", 1);
  gm::SceneObject& farDeer = animalTagged("deer", 0);
  kill(lion, "lion");
  reach(glm::vec3(8.0f, 0.0f, 30.0f));  // round the row of poles
  kill(nearDeer, "deer");
  reach(glm::vec3(38.0f, 0.0f, 10.0f));   // the hunter at (48, 2) ahead on the right
  reach(glm::vec3(38.0f, 0.0f, -18.0f));  // the soldier at (44, -28) ahead
  kill(farDeer, "deer");
  for (int frame = 0; frame < 120 && sceneName() == "GamePlay"; ++frame) engine.step();
  EXPECT_EQ(sceneName(), "Game Over");
  std::ofstream out(kScript);
  out << "{\"platform\": \"phone\",\n \"events\": [\n";
  for (std::size_t i = 0; i < lines.size(); ++i) out << lines[i] << (i + 1 < lines.size() ? ",\n" : "\n");
  out << "]}\n";
  std::printf("wrote %zu events to %s\n", lines.size(), kScript.c_str());
}

}  // namespace
