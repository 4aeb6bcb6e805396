/*
 * Moves an upright capsule by sweeping it through the physics scene and stopping a skin's width
 * short of what it hits. simpleMove turns a velocity and its own fall speed into a displacement
 * for move. move frees the capsule from overlaps, then has a MoverStep lift it, slide it across
 * and bring it down, and finally writes the result to the scene and the transform. The flags from
 * one move decide whether the next may step up and whether the fall speed restarts, so the order
 * of calls matters.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/PhysicsWorld.h"

namespace gm {
namespace {

// Limits the surfaces one slide can turn along; motion left after the last pass is dropped.
constexpr int kSlideIterations = 4;
constexpr float kMinimumMove = 1e-5f;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

// One mover call: the capsule's centre, the flags gathered and the rules it moves by.
class MoverStep {
 public:
  // walkable_ is the smallest upward part of a normal that counts as ground: a limit of 45 degrees
  // gives about 0.707, so a 30 degree slope (0.866) is walkable and a 60 degree one (0.5) is not.
  MoverStep(PhysicsScene& scene, ColliderEntry& entry, const CharacterController& controller)
      : scene_(scene),
        entry_(entry),
        skin_(std::max(controller.skinWidth, 1e-4f)),
        walkable_(std::cos(glm::radians(std::clamp(controller.slopeLimit, 0.0f, 90.0f)))) {}

  glm::vec3 centre{0.0f};
  std::uint8_t flags = kCollidedNone;

  // Straight up or down by distance; returns how far it went.
  float vertical(float distance) {
    if (std::abs(distance) < kMinimumMove) return 0.0f;
    const glm::vec3 direction = distance > 0.0f ? kUp : -kUp;
    const float length = std::abs(distance);
    // The sweep looks a skin's width beyond the move, so a surface just past its end still keeps
    // its gap. With length 0.10, skin 0.02 and a hit at 0.11, travel is 0.09. The clamp to 0 stops
    // a capsule already inside the gap from being moved backwards.
    const auto hit = scene_.sweepMover(entry_, centre, direction, length + skin_);
    const float travel = hit ? std::clamp(hit->distance - skin_, 0.0f, length) : length;
    centre += direction * travel;
    if (hit && distance > 0.0f) flags |= kCollidedAbove;
    return travel;
  }

  // Along motion, sliding over what it meets. Landing on walkable ground ends a downward slide.
  void slide(glm::vec3 motion, bool downward) {
    for (int i = 0; i < kSlideIterations; ++i) {
      const float length = glm::length(motion);
      if (length < kMinimumMove) return;
      const glm::vec3 direction = motion / length;
      const auto hit = scene_.sweepMover(entry_, centre, direction, length + skin_);
      if (!hit) {
        centre += motion;
        return;
      }
      const float travel = std::clamp(hit->distance - skin_, 0.0f, length);
      centre += direction * travel;
      motion -= direction * travel;
      const glm::vec3 n = hit->normal;
      if (n.y >= walkable_) {
        flags |= kCollidedBelow;
        // Stopping here keeps a standing character from creeping down a slope it can walk on.
        if (downward) return;
        // Removes the part of the motion that points into the slope. On a 30 degree rise, (1, 0,
        // 0) becomes about (0.75, 0.43, 0).
        motion -= glm::dot(motion, n) * n;  // walk up the slope
      } else if (n.y <= -walkable_) {
        flags |= kCollidedAbove;
        motion -= glm::dot(motion, n) * n;
      } else {
        flags |= kCollidedSides;
        // Too steep to walk: a wall for walking, a chute when falling.
        glm::vec3 wall = downward ? n : glm::vec3(n.x, 0.0f, n.z);
        const float size = glm::length(wall);
        // With a slope limit near 0, an almost vertical normal can get here; its flattened form is
        // too short to normalise, so the full normal is used.
        wall = size > 1e-4f ? wall / size : n;
        motion -= glm::dot(motion, wall) * wall;
      }
    }
  }

 private:
  PhysicsScene& scene_;
  ColliderEntry& entry_;
  float skin_;
  float walkable_;
};

}  // namespace

void CharacterController::setRadius(float radius) {
  radius_ = std::max(radius, 1e-3f);
  shapeChanged();
}

void CharacterController::setHeight(float height) {
  height_ = std::max(height, 0.0f);
  shapeChanged();
}

void CharacterController::setCenter(const glm::vec3& center) {
  center_ = center;
  shapeChanged();
}

ColliderShape CharacterController::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center_;
  s.radius = radius_;
  // A capsule can't be shorter than its two caps: radius 0.5 with height 0.6 is treated as height
  // 1, a sphere. height() still returns 0.6.
  s.height = std::max(height_, 2.0f * radius_);
  s.direction = 1;
  return s;
}

bool CharacterController::simpleMove(const glm::vec3& velocity) {
  const float seconds = Time::deltaTime();
  PhysicsWorld* world = engine().findSystem<PhysicsWorld>();
  const float gravity = world != nullptr ? world->gravity().y : -9.81f;
  // Without this, fall speed would build up while standing. The gravity added next still presses
  // down a little each frame, which lets move find the ground again.
  if (isGrounded()) fallSpeed_ = 0.0f;
  fallSpeed_ += gravity * seconds;
  move(glm::vec3(velocity.x, fallSpeed_, velocity.z) * seconds);
  return isGrounded();
}

CollisionFlags CharacterController::move(const glm::vec3& displacement) {
  Transform& t = transform();
  const float seconds = Time::deltaTime();
  PhysicsWorld* world = engine().findSystem<PhysicsWorld>();
  ColliderEntry* entry = physicsEntry();
  if (world == nullptr || entry == nullptr) {
    // Not in a world (disabled or no physics): nothing to collide with.
    t.setPosition(t.position() + displacement);
    collisionFlags_ = kCollidedNone;
    velocity_ = seconds > 0.0f ? displacement / seconds : glm::vec3(0.0f);
    return collisionFlags_;
  }
  PhysicsScene& scene = world->scene();
  // The sweeps must use the current shape, so a changed collider is registered again first. Its
  // entry is then fetched anew, as the old pointer may no longer be the right one.
  if (entry->shapeDirty) {
    scene.removeCollider(*this);
    scene.addCollider(*this);
    entry = physicsEntry();
  }
  // The scene works with the capsule's centre, the transform with the object's origin; this offset
  // converts between them and is taken off again at the end.
  const glm::vec3 offset = t.rotation() * entry->scaledCenter;
  const glm::vec3 start = t.position() + offset;

  MoverStep step(scene, *entry, *this);
  step.centre = scene.depenetrateMover(*entry, start);
  const glm::vec3 across(displacement.x, 0.0f, displacement.z);
  // Only a grounded character that is moving sideways is lifted, so steps can't be climbed in
  // mid-air.
  const bool stepping = isGrounded() && glm::length(across) > kMinimumMove;
  const float lift = stepping ? std::max(stepOffset, 0.0f) : 0.0f;

  // Up by the step height (and any upward motion), across, then back down.
  const float rose = step.vertical(lift + std::max(displacement.y, 0.0f));
  step.slide(across, false);
  // Takes back the lift but keeps the requested height change. Lift 0.3 and a jump of 0.2 rise 0.5
  // and drop 0.3; if a ceiling stops the rise at 0.1, drop is negative and the downward slide is
  // skipped.
  const float drop = rose - displacement.y;
  if (drop > kMinimumMove) step.slide(glm::vec3(0.0f, -drop, 0.0f), true);

  scene.placeMover(*entry, step.centre);
  t.setPosition(step.centre - offset);
  entry->syncedChanges = t.changeCount();  // placed already: the next sync need not push it
  collisionFlags_ = static_cast<CollisionFlags>(step.flags);
  // Measured from the distance really covered, including any push out of an overlap, so a blocked
  // character reports less than it asked for.
  velocity_ = seconds > 0.0f ? (step.centre - start) / seconds : glm::vec3(0.0f);
  return collisionFlags_;
}

}  // namespace gm
