#pragma once
#include <array>
#include <tuple>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshRenderer.h"

namespace rampage {

// On the gorilla's model: puffs of dust kicked up behind its feet while it
// runs on dry ground, and a ring of them where it lands from a jump. Each
// puff rises a little, swells and fades; only the drawing changes.
class DustPuffs : public gm::Behaviour {
 public:
  static constexpr std::size_t kPuffs = 12;

  std::array<gm::Ref<gm::MeshRenderer>, kPuffs> puffs;  // small see-through balls, children of the model
  float runningSpeed = 3.0f;                            // units per second above which the feet raise dust
  float stepSeconds = 0.11f;                            // between two puffs of a run
  float puffSeconds = 0.7f;                             // one puff's life

  void onFirstFrame() override;
  void onLateFrame() override;
  int shown() const;  // puffs drawn now
  auto references() { return std::tie(puffs); }

 private:
  struct Puff {
    glm::vec3 at{0.0f};
    glm::vec3 drift{0.0f};
    float age = 0.0f;
    float size = 1.0f;
    bool live = false;
  };
  void emit(glm::vec3 at, glm::vec3 drift, float size);
  void age(float dt);

  std::array<Puff, kPuffs> state_;
  std::size_t next_ = 0;
  glm::vec3 lastPosition_{0.0f};
  float sinceStep_ = 0.0f;
  bool airborne_ = false;
  int step_ = 0;
  float alpha_ = 0.5f;
  float scale_ = 1.0f;
};

}  // namespace rampage
