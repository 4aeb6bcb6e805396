#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Behaviour.h"

namespace rampage {

// The one way a hit shakes the view. CameraShake::shake starts a short,
// fading wobble that every enabled camera carrying this component shows: the
// camera turns a degree or so about its own axes. The wobble is taken off
// again before the next one is put on, so what else places or turns the
// camera keeps its say. Real time paces it, so slow motion does not drag it
// out; under reduced motion nothing shakes, and a shake under way stops.
class CameraShake : public gm::Behaviour {
 public:
  // strength 0..1; a weaker shake does not cut a stronger one short.
  static void shake(float strength);

  float degrees = 1.4f;  // the widest turn, at strength 1
  float seconds = 0.3f;  // real time a shake lasts

  void onLateFrame() override;
  void onDisable() override;

  // The turn shown now; identity when still.
  const glm::quat& offset() const { return applied_; }

 private:
  void apply(const glm::quat& offset);

  glm::quat applied_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace rampage
