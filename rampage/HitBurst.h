#pragma once
#include <array>
#include <cstddef>
#include <random>
#include <tuple>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/MeshRenderer.h"

namespace rampage {

// Dust and splinters thrown out where a prop breaks. The scene holds one of
// these with a fixed set of bits (thin boxes for splinters, soft balls for
// dust) that wait switched off; a burst takes the oldest. Splinters fly,
// fall and lie a moment; dust swells and fades. Only the drawing moves: no
// physics, no allocation.
class HitBurst : public gm::Behaviour {
 public:
  static constexpr std::size_t kSplinters = 16;
  static constexpr std::size_t kDust = 12;

  // A burst round centre in the scene's HitBurst, its splinters in color; nothing when the scene has none.
  static void burst(const glm::vec3& centre, const gm::Color& color, float size);

  std::array<gm::Ref<gm::MeshRenderer>, kSplinters> splinters;
  std::array<gm::Ref<gm::MeshRenderer>, kDust> dust;
  float splinterSeconds = 1.4f;  // scaled time
  float dustSeconds = 0.9f;

  void onFirstFrame() override;
  void onEnable() override;
  void onDisable() override;
  void onLateFrame() override;

  void throwOut(const glm::vec3& centre, const gm::Color& color, float size);
  int flying() const;  // bits drawn now
  auto references() { return std::tie(splinters, dust); }

 private:
  struct Bit {
    glm::vec3 at{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec3 spin{0.0f};  // degrees per second about each axis
    float age = 0.0f;
    float floor = 0.0f;  // the ground height under the burst
    float size = 1.0f;
    bool live = false;
  };
  void moveSplinter(Bit& bit, gm::MeshRenderer& renderer, float dt);
  void moveDust(Bit& bit, gm::MeshRenderer& renderer, float dt);
  float next(float lowest, float highest);

  std::array<Bit, kSplinters> splinterBits_;
  std::array<Bit, kDust> dustBits_;
  std::array<glm::vec3, kSplinters> splinterScale_{};
  float dustScale_ = 1.0f;
  float dustAlpha_ = 0.6f;
  std::size_t nextSplinter_ = 0;
  std::size_t nextDust_ = 0;
  std::minstd_rand random_{23};  // its own: the game's random sequence stays as it was
};

}  // namespace rampage
