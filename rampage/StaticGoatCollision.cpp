/*
 * Filters contacts by the other body's tag, then swaps the prop's clip for the death clip and
 * plays it.
 */
#include "rampage/StaticGoatCollision.h"

#include "platform/animation/Animation.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Contact.h"

namespace rampage {

void StaticGoatCollision::onContactBegin(const gm::Contact& contact) {
  const gm::SceneObject* body = contact.bodyObject();
  if (body == nullptr || !body->compareTag("Goat")) return;
  auto* animation = getComponent<gm::Animation>();
  if (animation == nullptr || !dieAnimation) {
    gm::Log::error("StaticGoatCollision: the prop needs an Animation and a dieAnimation clip");
    return;
  }
  // Set before play(), which is given no clip and so relies on the current one.
  animation->setClip(*dieAnimation);
  animation->play();
}

}  // namespace rampage
