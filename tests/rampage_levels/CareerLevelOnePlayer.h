#pragma once
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input_state/InputEvent.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "rampage/GorrilaCollisionScript.h"
#include "rampage/JoyStick.h"

// Plays career level 1 like a player on a phone: taps play, then holds the
// joystick and steers toward the lion, a deer, past a hunter and a soldier in
// view, and the other deer, waiting out each close-up. Every touch it makes
// is kept as a line of an input script, so a window can replay the run.
// Headless, on an engine whose "GamePlay" has just been loaded as level 1.
class CareerLevelOnePlayer {
 public:
  explicit CareerLevelOnePlayer(gm::Engine& engine) : engine_(engine) {
    listener_ = rampage::GorrilaCollisionScript::GoatCollisionWithObjectType_.add([this](gm::SceneObject& body) {
      const gm::Transform* parent = body.transform().parent();
      kills.push_back(parent != nullptr ? parent->sceneObject().tag() : "");
      std::printf("frame %d: killed %s (%s)\n", gm::Time::frameCount(), body.name().c_str(), kills.back().c_str());
    });
  }
  ~CareerLevelOnePlayer() { rampage::GorrilaCollisionScript::GoatCollisionWithObjectType_.remove(listener_); }
  CareerLevelOnePlayer(const CareerLevelOnePlayer&) = delete;
  CareerLevelOnePlayer& operator=(const CareerLevelOnePlayer&) = delete;

  // False, with the reason, when a target is not reached.
  bool play(std::string& failure) {
    engine_.runFrames(40);  // the dialog is read
    const glm::vec2 playButton = screenPointOf("PlayButton");
    push(gm::InputEvent::Kind::FingerDown, 7, playButton, "down");
    engine_.step();
    push(gm::InputEvent::Kind::FingerUp, 7, playButton, "up");
    engine_.step();
    engine_.runFrames(20);
    knob_ = screenPointOf("JoyStick");
    push(gm::InputEvent::Kind::FingerDown, 1, knob_, "down");
    engine_.step();
    gm::SceneObject& lion = animalTagged("lion", 0);
    gm::SceneObject& nearDeer = animalTagged("deer", 1);
    gm::SceneObject& farDeer = animalTagged("deer", 0);
    if (!kill(lion, "lion", failure)) return false;
    reach(glm::vec3(8.0f, 0.0f, 30.0f));  // round the row of poles
    if (!kill(nearDeer, "deer", failure)) return false;
    reach(glm::vec3(38.0f, 0.0f, 10.0f));   // the hunter at (48, 2) ahead on the right
    reach(glm::vec3(38.0f, 0.0f, -18.0f));  // the soldier at (44, -28) ahead
    if (!kill(farDeer, "deer", failure)) return false;
    for (int frame = 0; frame < 120 && inGamePlay(); ++frame) engine_.step();
    return true;
  }

  // The touches made, as a phone's input script.
  std::string script() const {
    std::string out = "{\"platform\": \"phone\",\n \"events\": [\n";
    for (std::size_t i = 0; i < lines_.size(); ++i) out += lines_[i] + (i + 1 < lines_.size() ? ",\n" : "\n");
    return out + "]}\n";
  }
  int lastFrame() const { return lastFrame_; }

  std::vector<std::string> kills;  // parent tags, in order

 private:
  static constexpr float kPixelsPerHudUnit = 72.0f;  // 720 pixels over the HUD's 10 units

  bool inGamePlay() { return engine_.scenes().activeScene().name() == "GamePlay"; }
  gm::SceneObject& find(const std::string& name) { return *engine_.find(name); }
  glm::vec2 screenPointOf(const std::string& name) {
    const auto* camera = find("HUDCamera").getComponent<gm::Camera>();
    return glm::vec2(camera->worldToScreenPoint(find(name).transform().position()));
  }
  gm::SceneObject& animalTagged(const std::string& tag, int index) {
    return engine_.findAllWithTag(tag)[static_cast<std::size_t>(index)]->transform().child(0)->sceneObject();
  }
  void push(gm::InputEvent::Kind kind, int finger, glm::vec2 at, const char* action) {
    gm::InputEvent event{kind};
    event.fingerId = finger;
    event.position = at;
    engine_.input().push(event);
    char line[160];
    std::snprintf(line, sizeof line, R"(  {"frame": %d, "touch": "%s", "finger": %d, "x": %.1f, "y": %.1f})",
                  gm::Time::frameCount(), action, finger, at.x, at.y);
    lines_.emplace_back(line);
  }
  // Forward, turning by the angle to the target, in whole steps so that the
  // script only changes when the steering does; almost on the spot when the
  // target is well off to one side.
  glm::vec2 steerToward(glm::vec3 target) {
    const gm::Transform& gorilla = find("Gorilla Player").transform();
    glm::vec3 to = target - gorilla.position();
    to.y = 0.0f;
    const glm::vec3 facing = gorilla.forward();
    const float angle = glm::degrees(std::atan2(glm::cross(facing, to).y, glm::dot(facing, to)));
    const float turn = std::round(std::clamp(angle / 10.0f, -1.0f, 1.0f) * 4.0f) / 4.0f;
    const float push = std::abs(angle) > 25.0f ? 0.35f : 1.0f;
    const float radius = find("JoyStick").getComponent<rampage::JoyStick>()->radius * kPixelsPerHudUnit;
    return glm::vec2(turn * 0.8f, push) * radius * 0.99f;
  }
  void steerTo(glm::vec3 target, const std::function<bool()>& done) {
    for (int frame = 0; frame < 60 * 40 && inGamePlay() && !done(); ++frame) {
      const glm::vec2 at = knob_ + steerToward(target);
      if (at != last_) push(gm::InputEvent::Kind::FingerMove, 1, at, "move");
      last_ = at;
      engine_.step();
      lastFrame_ = gm::Time::frameCount();
    }
  }
  void reach(glm::vec3 waypoint) {
    steerTo(waypoint, [&] {
      glm::vec3 d = waypoint - find("Gorilla Player").transform().position();
      d.y = 0.0f;
      return glm::length(d) < 3.0f;
    });
  }
  bool kill(gm::SceneObject& animal, const std::string& kind, std::string& failure) {
    const auto before = std::count(kills.begin(), kills.end(), kind);
    const auto killed = [&] { return std::count(kills.begin(), kills.end(), kind) > before; };
    steerTo(animal.transform().position(), killed);
    if (!killed()) {
      failure = "no hit on " + animal.name();
      return false;
    }
    for (int frame = 0; frame < 6 * 60 && inGamePlay(); ++frame) engine_.step();  // the close-up
    lastFrame_ = gm::Time::frameCount();
    return true;
  }

  gm::Engine& engine_;
  std::uint64_t listener_ = 0;
  std::vector<std::string> lines_;
  glm::vec2 knob_{0.0f};
  glm::vec2 last_{0.0f};
  int lastFrame_ = 0;
};
