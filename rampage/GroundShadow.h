#pragma once
#include <glm/glm.hpp>
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshRenderer.h"

namespace rampage {

// Keeps a model's shadow disc on the ground while the model is off it (a
// jump): the disc stays below on the ground, shrinking and fading with the
// height, so the player sees how high the model is.
class GroundShadow : public gm::Behaviour {
 public:
  float shrinkPerUnit = 0.15f;  // share of the size lost per unit of height
  float smallest = 0.45f;       // never below this share of the size

  void onFirstFrame() override;
  void onLateFrame() override;
  auto references() { return std::tie(disc_); }

 private:
  gm::Ref<gm::MeshRenderer> disc_;
  glm::vec3 restPosition_{0.0f};  // local, as the model builder placed it
  glm::vec3 restScale_{1.0f};
  float restAlpha_ = 1.0f;
  float restLift_ = 0.0f;  // above the ground, when the model stands
  glm::vec3 lastPlaced_{-1e9f};
  float lastHeight_ = -1.0f;
};

}  // namespace rampage
