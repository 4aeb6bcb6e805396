/*
 * Plays a level by pushing touch events into the engine and stepping it frame by frame. winLevel
 * taps OK, holds one finger on the stick, and on each pass picks an animal of the first unmet
 * kind, then attacks it or steers toward it. Each event goes through send, which records it with
 * its frame number before the engine gets it, so scriptJson can write out the same play. Frames
 * run through step, whose count limits the play.
 */
#include "tests/hunt/HuntAutopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "hunt/AnimalController.h"
#include "hunt/GameController.h"
#include "hunt/PlayerController.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/ScreenStick.h"

namespace {

constexpr int kStickFinger = 1;
constexpr int kTapFinger = 2;
constexpr float kBiteReach = 0.5f;  // world units from the bite ball to a body it can lunge into

glm::vec2 flat(glm::vec3 v) { return {v.x, v.z}; }

glm::vec2 centreOf(gm::Engine& engine, const char* name) {
  gm::SceneObject* object = engine.find(name);
  auto* rect = object ? object->getComponent<gm::RectTransform>() : nullptr;
  return rect ? rect->screenRect().center() : glm::vec2(0.0f);
}

// How far a point lies outside an animal's body box, on the ground.
float gapTo(const Kelvo::AnimalController& animal, glm::vec3 point) {
  const auto* body = animal.getComponent<gm::BoxCollider>();
  if (body == nullptr) return glm::distance(flat(animal.transform().position()), flat(point));
  const gm::Bounds b = body->bounds();
  // Clamping leaves a point inside the box where it is, so its gap is zero. A box from x = -0.5 to
  // 0.5 is 0.7 away from a point at x = 1.2 on its axis.
  const glm::vec3 nearest = glm::clamp(point, b.min(), b.max());
  return glm::distance(flat(nearest), flat(point));
}

// Degrees from the player's forward to the target, clockwise seen from above.
float bearing(const gm::Transform& player, glm::vec3 target) {
  const glm::vec2 to = flat(target - player.position());
  const glm::vec2 forward = flat(player.forward());
  // Facing +z, forward is (0, 1): a target toward +x gives atan2(1, 0), or 90 degrees, and one
  // toward -x gives -90.
  return glm::degrees(std::atan2(forward.y * to.x - forward.x * to.y, glm::dot(forward, to)));
}

}  // namespace

// The limit is checked between moves, not inside an attack, so a late attack can overrun maxFrames
// by its tap and its wait. frames_ is not reset here, so a second call goes on from the old count.
bool HuntAutopilot::winLevel(int maxFrames, const std::function<void(const std::string&)>& report) {
  Kelvo::GameController* game = Kelvo::GameController::Loaded();
  if (game == nullptr) return false;
  Kelvo::LevelController& level = game->levelController;
  auto* player = level.player ? level.player->getComponent<Kelvo::PlayerController>() : nullptr;
  if (player == nullptr) return false;
  stickCentre_ = centreOf(engine_, "Stick");
  // Scales the stick's radius from layout units to screen pixels by the ratio of drawn width to
  // sizeDelta, and stays 3% short of the rim. Radius 100 on a 200-wide rect drawn 300 wide gives
  // 145.5.
  stickRadius_ = 0.97f * engine_.find("Stick")->getComponent<gm::ScreenStick>()->radius *
                 engine_.find("Stick")->getComponent<gm::RectTransform>()->screenRect().width /
                 engine_.find("Stick")->getComponent<gm::RectTransform>()->sizeDelta.x;
  tap(centreOf(engine_, "OK"));
  stickAt_ = stickCentre_;
  finger(gm::InputEvent::Kind::FingerDown, kStickFinger, stickAt_);
  int kills = 0;
  while (frames_ < maxFrames && !level.currentLevel().LevelCompleteCheck()) {
    const auto& lines = *level.currentLevel().animalsRequire;
    // Dereferencing unmet relies on an incomplete level having at least one line short of its
    // requireKill.
    const auto unmet =
        std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.counter < l.requireKill; });
    Kelvo::AnimalController* target = nearestOf(unmet->type);
    if (target == nullptr || player->isAttacking) {
      steer(glm::vec2(0.0f));
      step();
    } else if (!pressAttackAt(*player, *target)) {
      const float angle = bearing(player->transform(), target->transform().position());
      // The sideways push grows with the angle and is full from 20 degrees on: 10 degrees gives
      // 0.5. From 50 degrees off, the forward push drops to zero until the target is nearer the
      // front.
      steer(glm::vec2(std::clamp(angle / 20.0f, -1.0f, 1.0f), std::abs(angle) < 50.0f ? 1.0f : 0.0f));
      step();
    }
    int killed = 0;
    // Kills are counted as the growth of all counters together, so a kill that two lines of one
    // kind both count is reported as two.
    for (const auto& l : lines) killed += l.counter;
    for (; kills < killed; ++kills) {
      char line[160];
      std::snprintf(line, sizeof line, "kill %d: %s at frame %d, %s", kills + 1,
                    std::string(Kelvo::AnimalTypeName(unmet->type)).c_str(), gm::Time::frameCount(),
                    Kelvo::LevelController::CounterText(*unmet).c_str());
      report(line);
    }
  }
  finger(gm::InputEvent::Kind::FingerUp, kStickFinger, stickAt_);
  // The lifted finger takes effect in the next frame, so one more must run before the result is
  // read.
  step();
  return level.currentLevel().LevelCompleteCheck();
}

std::string HuntAutopilot::scriptJson() const {
  std::string json = "{\"platform\": \"phone\",\n \"events\": [";
  for (std::size_t i = 0; i < sent_.size(); ++i) {
    const Sent& s = sent_[i];
    const char* act = s.event.kind == gm::InputEvent::Kind::FingerDown   ? "down"
                      : s.event.kind == gm::InputEvent::Kind::FingerMove ? "move"
                                                                         : "up";
    char line[160];
    // A lifted finger is written without a position; the other two kinds carry x and y.
    if (s.event.kind == gm::InputEvent::Kind::FingerUp) {
      std::snprintf(line, sizeof line, "{\"frame\": %d, \"touch\": \"up\", \"finger\": %d}", s.frame, s.event.fingerId);
    } else {
      std::snprintf(line, sizeof line, "{\"frame\": %d, \"touch\": \"%s\", \"finger\": %d, \"x\": %.2f, \"y\": %.2f}",
                    s.frame, act, s.event.fingerId, s.event.position.x, s.event.position.y);
    }
    json += (i == 0 ? "" : ",\n  ") + std::string(line);
  }
  return json + "]}\n";
}

void HuntAutopilot::send(gm::InputEvent event) {
  // Pushed events apply at the start of the next frame, the one the counter names now.
  sent_.push_back(Sent{gm::Time::frameCount(), event});
  engine_.input().push(event);
}

// Rounding before the event is sent gives the live play the very coordinates a replay will read:
// 123.456 becomes 123.46 in both.
void HuntAutopilot::finger(gm::InputEvent::Kind kind, int id, glm::vec2 at) {
  gm::InputEvent event{kind};
  event.fingerId = id;
  event.position = glm::round(at * 100.0f) / 100.0f;  // as the script writes it
  send(event);
}

void HuntAutopilot::step() {
  engine_.step();
  ++frames_;
}

// Press and release fall in separate frames, so the control sees a frame with the finger down. The
// tap has its own finger id, which lets the stick finger stay held.
void HuntAutopilot::tap(glm::vec2 at) {
  finger(gm::InputEvent::Kind::FingerDown, kTapFinger, at);
  step();
  finger(gm::InputEvent::Kind::FingerUp, kTapFinger, at);
  step();
}

// Queues a move but runs no frame; the caller must step. Targets are whole pixels, and a push
// landing on the same pixel sends nothing, which keeps the script short.
void HuntAutopilot::steer(glm::vec2 stick) {
  const glm::vec2 at = glm::round(stickCentre_ + stick * stickRadius_);
  if (at == stickAt_) return;
  stickAt_ = at;
  finger(gm::InputEvent::Kind::FingerMove, kStickFinger, at);
}

// Gives null when no living animal of the kind is left; winLevel then stands still and lets frames
// pass. On a tie the first one found stays.
Kelvo::AnimalController* HuntAutopilot::nearestOf(Kelvo::AnimalTypes type) const {
  const glm::vec3 from = Kelvo::GameController::Loaded()->levelController.player->transform().position();
  Kelvo::AnimalController* best = nullptr;
  for (Kelvo::AnimalController* a : engine_.findObjectsOfType<Kelvo::AnimalController>()) {
    if (a->isDead || a->myType != type || a->isDestroyed()) continue;
    if (best == nullptr ||
        glm::distance(a->transform().position(), from) < glm::distance(best->transform().position(), from)) {
      best = a;
    }
  }
  return best;
}

// Looks at all kinds, so pressAttackAt can hold back while another animal is closer: killing a
// kind that is no objective fails the level.
Kelvo::AnimalController* HuntAutopilot::nearestAny() const {
  const glm::vec3 from = Kelvo::GameController::Loaded()->levelController.player->transform().position();
  Kelvo::AnimalController* best = nullptr;
  for (Kelvo::AnimalController* a : engine_.findObjectsOfType<Kelvo::AnimalController>()) {
    if (a->isDead || a->isDestroyed()) continue;
    if (best == nullptr ||
        glm::distance(a->transform().position(), from) < glm::distance(best->transform().position(), from)) {
      best = a;
    }
  }
  return best;
}

// Stands still and taps Attack when the target is before the bite and no
// other animal is nearer; waits out the attack.
bool HuntAutopilot::pressAttackAt(Kelvo::PlayerController& player, const Kelvo::AnimalController& target) {
  const gm::Collider* bite = player.HitColliders.empty() ? nullptr : player.HitColliders.front().get();
  if (bite == nullptr) return false;
  const glm::vec3 ball = bite->transform().position();
  // The gap is measured from the ball's centre and the angle from the player's position. With the
  // ball at z = 1 and a body starting at z = 1.4, the gap is 0.4 and the bite may go.
  if (gapTo(target, ball) > kBiteReach || std::abs(bearing(player.transform(), target.transform().position())) > 35.0f)
    return false;
  if (nearestAny() != &target) return false;
  steer(glm::vec2(0.0f));
  tap(centreOf(engine_, "Attack"));
  const Kelvo::LevelController& level = Kelvo::GameController::Loaded()->levelController;
  // Waits at most 300 frames, five seconds at 60 a frame-second. The completion check ends the
  // wait even if isAttacking stays set after the last kill.
  for (int wait = 0; wait < 60 * 5 && player.isAttacking && !level.currentLevel().LevelCompleteCheck(); ++wait) step();
  return true;
}
