/*
 * Moves an agent straight towards its destination once per frame, ignoring height, and turns it by
 * a limited angle. Arriving does not clear the path; resetPath does.
 */
#include "platform/physics/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace gm {
namespace {

glm::vec3 flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

}  // namespace

bool NavAgent::setDestination(const glm::vec3& target) {
  destination_ = target;
  hasPath_ = true;
  isStopped_ = false;  // a new destination sets a stopped agent walking again
  return true;
}

void NavAgent::resetPath() {
  hasPath_ = false;
  velocity_ = glm::vec3(0.0f);
}

// Measured to the destination itself, so an agent halted by a stopping distance of 2 still reports
// about 2.
float NavAgent::remainingDistance() const {
  if (!hasPath_) return 0.0f;
  return glm::length(flat(destination_ - transform().position()));
}

void NavAgent::warp(const glm::vec3& position) { transform().setPosition(position); }

void NavAgent::onFrame() { advance(Time::deltaTime()); }

void NavAgent::advance(float seconds) {
  // Cleared first, so every early return below leaves the agent reporting no motion.
  velocity_ = glm::vec3(0.0f);
  if (!hasPath_ || isStopped_ || seconds <= 0.0f) return;
  Transform& t = transform();
  const glm::vec3 position = t.position();
  const glm::vec3 toTarget = flat(destination_ - position);
  const float remaining = glm::length(toTarget);
  const float left = remaining - std::max(stoppingDistance, 0.0f);
  if (left <= 0.0f) return;  // arrived: stands within the stopping distance
  const glm::vec3 direction = toTarget / remaining;
  // Capped so the agent does not overshoot: at speed 3.5 for 0.1 s it could go 0.35, but with 0.2
  // left it goes 0.2 and reports velocity 2.
  const float travel = std::min(std::max(speed, 0.0f) * seconds, left);
  t.setPosition(position + direction * travel);
  velocity_ = direction * (travel / seconds);
  if (updateRotation) turnTowards(direction, seconds);
}

void NavAgent::turnTowards(const glm::vec3& direction, float seconds) {
  Transform& t = transform();
  const glm::vec3 forward = flat(t.forward());
  // Looking straight up or down gives no heading to turn from, so it faces the direction at once.
  if (glm::length(forward) < 1e-6f) {
    t.setRotation(lookRotation(direction));
    return;
  }
  const float current = std::atan2(forward.x, forward.z);
  const float wanted = std::atan2(direction.x, direction.z);
  // Wrapped below to take the shorter way round: from 170 to -170 degrees gives -340, which
  // becomes 20.
  float delta = glm::degrees(wanted - current);
  while (delta > 180.0f) delta -= 360.0f;
  while (delta < -180.0f) delta += 360.0f;
  const float limit = std::max(angularSpeed, 0.0f) * seconds;
  const float turn = std::clamp(delta, -limit, limit);
  t.rotate(glm::vec3(0.0f, 1.0f, 0.0f), turn, Space::World);
}

}  // namespace gm
