#pragma once
#include <array>
#include <cstddef>
#include <random>
#include <tuple>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace rampage {

// On a prop the gorilla smashes (a pole, a fence board, a crate, a car). Its
// pieces are made with the scene and wait asleep, weightless and unseen below
// the ground, so a break creates nothing: the prop's own mesh and collider go,
// and the pieces take their places inside it and tumble away from the blow
// under physics, flashing, with dust and splinters round them. A few seconds
// later they shrink and go back to sleep below the ground.
class BreakableProp : public gm::Behaviour {
 public:
  static constexpr std::size_t kPieces = 4;

  struct Piece {
    gm::Ref<gm::Rigidbody> body;     // a box collider the piece's size on the same object
    gm::Ref<gm::MeshRenderer> mesh;  // on a child, scaled to the piece's size
    glm::vec3 offset{0.0f};          // its centre in the prop's own space
    auto references() { return std::tie(body, mesh); }
  };
  std::array<Piece, kPieces> pieces;
  float pieceSeconds = 3.0f;  // scaled time the pieces lie about
  float throwSpeed = 4.5f;    // units per second away from the blow
  float burstSize = 1.0f;     // the dust and splinters' spread

  void onFirstFrame() override;
  void onLateFrame() override;

  // Breaks the prop at the end of this frame (never inside a physics report);
  // from is where the blow came from. A broken prop breaks no more.
  void breakOpen(const glm::vec3& from);
  bool broken() const { return broken_; }
  bool piecesOut() const { return age_ >= 0.0f; }
  auto references() { return std::tie(pieces); }

 private:
  void scatter();
  void park();
  float next(float lowest, float highest);

  std::array<glm::vec3, kPieces> parkedAt_{};
  std::array<glm::vec3, kPieces> meshScale_{};
  glm::vec3 from_{0.0f};
  float age_ = -1.0f;  // scaled seconds since the pieces came out; below 0 while parked
  bool pending_ = false;
  bool broken_ = false;
  std::minstd_rand random_{7};  // its own: the game's random sequence stays as it was
};

}  // namespace rampage
