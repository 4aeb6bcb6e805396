/*
 * Turns its object by one input axis and moves it by the other on every frame, scaled by the frame
 * time, and logs its position at a fixed count of frames.
 */
#include "scenes/demo/DemoWalker.h"

#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

void DemoWalker::onFrame() {
  if (gm::Input::getKeyDown(gm::Key::Escape)) engine().requestQuit();  // the back key leaves the demo
  const float turn = gm::Input::getAxis("Horizontal");
  const float move = gm::Input::getAxis("Vertical");
  gm::Transform& t = transform();
  // Turning comes first, so the move below already follows this frame's new facing.
  t.rotate(glm::vec3(0, 1, 0), turn * turnSpeed * gm::Time::deltaTime());
  t.translate(t.forward() * (move * speed * gm::Time::deltaTime()), gm::Space::World);
  // Counts frames, not time, and logEveryFrames must not be zero because the modulo divides by it.
  if (++frames_ % logEveryFrames == 0) logPosition();
}

void DemoWalker::logPosition() const {
  const glm::vec3 p = transform().position();
  char line[128];
  // Text beyond 127 characters is cut off, so a very long object name costs the numbers at the
  // end.
  std::snprintf(line, sizeof line, "Demo: %s at %.4f %.4f %.4f yaw %.3f", name().c_str(), p.x, p.y, p.z,
                transform().eulerAngles().y);
  gm::Log::debug(line);
}
