#pragma once
#include <glm/glm.hpp>

#include "platform/physics/CollisionFlags.h"
#include "platform/physics/Collider.h"

namespace gm {

// The character mover: an upright capsule that moves only when told to,
// colliding and sliding along every solid collider outside its own
// hierarchy (dynamic bodies block it but are not pushed). It climbs steps up
// to stepOffset and slopes up to slopeLimit. It is a collider itself: ray
// casts and overlaps find it, triggers report it, and it is never a trigger.
class CharacterController : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }  // end to end, caps included
  void setHeight(float height);
  glm::vec3 center() const { return center_; }  // local offset of the capsule's middle
  void setCenter(const glm::vec3& center);
  float stepOffset = 0.3f;   // world units it may step up without jumping
  float slopeLimit = 45.0f;  // degrees: steeper ground is a wall
  float skinWidth = 0.02f;   // world units kept between the capsule and what it touches

  // Moves by velocity (units per second; its y is ignored) for this frame's
  // delta, adding the world's gravity to its own fall speed. Returns isGrounded.
  bool simpleMove(const glm::vec3& velocity);
  // Moves by a world displacement as far as the colliders allow, sliding along them.
  CollisionFlags move(const glm::vec3& displacement);

  bool isGrounded() const { return (collisionFlags_ & kCollidedBelow) != 0; }
  CollisionFlags collisionFlags() const { return collisionFlags_; }
  // Units per second of the last move.
  glm::vec3 velocity() const { return velocity_; }

  ColliderShape shape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  glm::vec3 center_{0.0f};
  CollisionFlags collisionFlags_ = kCollidedNone;
  glm::vec3 velocity_{0.0f};
  float fallSpeed_ = 0.0f;  // units per second, downward negative, for simpleMove
};

}  // namespace gm
