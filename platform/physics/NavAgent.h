#pragma once
#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

namespace gm {

// Walks its object towards a destination every frame, in a straight line on
// the ground plane (its height stays its own), turning to face the way it goes.
// stop() halts it; setting a new destination resumes a stopped agent.
class NavAgent : public Behaviour {
 public:
  float speed = 3.5f;             // units per second
  float angularSpeed = 120.0f;    // degrees per second of turning towards the motion
  float stoppingDistance = 0.0f;  // ground-plane units short of the destination where it halts
  bool updateRotation = true;

  glm::vec3 destination() const { return destination_; }
  // Sets the target and resumes the agent; returns true.
  bool setDestination(const glm::vec3& target);
  void resetPath();
  bool hasPath() const { return hasPath_; }
  bool isStopped() const { return isStopped_; }
  void setIsStopped(bool stopped) { isStopped_ = stopped; }
  void stop() { isStopped_ = true; }
  void resume() { isStopped_ = false; }
  // Ground-plane distance to the destination; 0 without a path.
  float remainingDistance() const;
  glm::vec3 velocity() const { return velocity_; }  // units per second of the last frame
  // Moves the agent at once, keeping its path.
  void warp(const glm::vec3& position);

  void onFrame() override;

 private:
  void advance(float seconds);
  void turnTowards(const glm::vec3& direction, float seconds);

  glm::vec3 destination_{0.0f};
  bool hasPath_ = false;
  bool isStopped_ = false;
  glm::vec3 velocity_{0.0f};
};

}  // namespace gm
