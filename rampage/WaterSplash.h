#pragma once
#include <array>
#include <tuple>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace rampage {

// On the gorilla's model: where it stands in water a darker ripple spreads
// round its feet on the surface, and while it wades, drops splash up and out.
// On dry ground (or high above the water in a jump) neither is drawn.
class WaterSplash : public gm::Behaviour {
 public:
  static constexpr std::size_t kDrops = 8;

  gm::Ref<gm::MeshRenderer> ripple;                     // a flat disc, child of the model
  std::array<gm::Ref<gm::MeshRenderer>, kDrops> drops;  // small spheres, children of the model
  float rippleSeconds = 0.8f;                           // one ring's spread
  float dropSeconds = 0.45f;                            // one drop's flight
  float wadingSpeed = 0.5f;                             // units per second above which drops fly

  void onFirstFrame() override;
  void onLateFrame() override;
  bool inWater() const { return inWater_; }
  auto references() { return std::tie(ripple, drops); }

 private:
  void show(gm::MeshRenderer* renderer, bool shown);
  void spreadRipple(float surface);
  void flyDrops(float surface, bool wading);

  bool inWater_ = false;
  float clock_ = 0.0f;
  glm::vec3 lastPosition_{0.0f};
  glm::vec3 rippleScale_{1.0f};
  float rippleAlpha_ = 0.5f;
};

}  // namespace rampage
