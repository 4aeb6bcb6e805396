#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "hunt/AnimalTypes.h"
#include "platform/input_state/InputEvent.h"

namespace gm {
class Engine;
}
namespace Kelvo {
class AnimalController;
class PlayerController;
}  // namespace Kelvo

// Plays a loaded hunt level with the on-screen controls as a player would:
// taps OK, holds the stick to run at the nearest animal of the level's first
// unmet kind, taps Attack when it stands before it, and keeps every event it
// sent, so the same play can be replayed as an input script.
class HuntAutopilot {
 public:
  explicit HuntAutopilot(gm::Engine& engine) : engine_(engine) {}

  // Steps until the level's lines are all met or maxFrames have run; says
  // each kill through report. True when the level was completed.
  bool winLevel(int maxFrames, const std::function<void(const std::string&)>& report);
  // The events sent so far as an input script for the phone platform.
  std::string scriptJson() const;
  int framesPlayed() const { return frames_; }

 private:
  struct Sent {
    int frame;
    gm::InputEvent event;
  };
  void send(gm::InputEvent event);
  void finger(gm::InputEvent::Kind kind, int id, glm::vec2 at);
  void step();
  void tap(glm::vec2 at);
  void steer(glm::vec2 stick);
  Kelvo::AnimalController* nearestOf(Kelvo::AnimalTypes type) const;
  Kelvo::AnimalController* nearestAny() const;
  bool pressAttackAt(Kelvo::PlayerController& player, const Kelvo::AnimalController& target);

  gm::Engine& engine_;
  std::vector<Sent> sent_;
  glm::vec2 stickCentre_{0.0f};
  float stickRadius_ = 0.0f;  // pixels of a full push
  glm::vec2 stickAt_{0.0f};
  int frames_ = 0;
};
