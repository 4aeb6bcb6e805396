#pragma once
#include <cstdint>
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/tasks/ResumableTask.h"

namespace rampage {

// Everything the gorilla runs into goes through here: the tag filter, the
// close-up attack on enemies, the points of the hit, the floating points popup,
// the death of a hit animal, and the announcement of every new hit.
class GorrilaCollisionScript : public gm::Behaviour {
 public:
  // Raised with the hit body object once per newly hit collider object. It
  // outlives every scene: listeners must unsubscribe when they go.
  static inline gm::Event<gm::SceneObject&> GoatCollisionWithObjectType_;

  gm::Ref<gm::SceneObject> scoreObject;  // popup template: a text mesh and a renderer, may stay hidden
  gm::Ref<gm::Camera> cam1;              // the gameplay camera
  gm::Ref<gm::Camera> cam2;              // the close-up camera of an attack

  void onContactBegin(const gm::Contact& contact) override;

  void goatCollidedWithObjectType(const std::string& tag);
  void DisplayTextOnCollision();
  gm::ResumableTask Collision_Cam_Delay();

  std::int32_t currentScore() const { return score; }
  auto references() { return std::tie(scoreObject, cam1, cam2, lastHitObject); }

 private:
  static bool passesFilter(const std::string& colliderTag);
  void reactToEnemy(gm::SceneObject& colliderObject, gm::SceneObject& body);
  void announceNewHit(gm::SceneObject& colliderObject, gm::SceneObject& body);
  static void playDeath(gm::SceneObject& colliderObject);
  void showHit(gm::SceneObject& struck);
  void setMovementEnabled(bool enabled);

  std::int32_t score = 0;  // points of the latest hit worth any; not reset by hits worth none
  gm::Ref<gm::SceneObject> lastHitObject;
};

}  // namespace rampage
