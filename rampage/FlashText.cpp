/*
 * Rewrites a label with the points PointsTable gives for the parent tag of each object hit. The
 * collision event is static and can outlast the label, so the subscription made on the first frame
 * has to be removed on destroy.
 */
#include "rampage/FlashText.h"

#include <string>

#include "platform/render/TextMesh.h"
#include "rampage/GorrilaCollisionScript.h"
#include "rampage/PointsTable.h"
#include "rampage/SceneQueries.h"

namespace rampage {

void FlashText::onFirstFrame() {
  GorrilaCollisionScript::GoatCollisionWithObjectType_.add(this, &FlashText::goatCollidedWithObjectType);
}

// Only on destroy: a disabled label stays subscribed and keeps rewriting its text.
void FlashText::onDestroy() {
  GorrilaCollisionScript::GoatCollisionWithObjectType_.remove(this, &FlashText::goatCollidedWithObjectType);
}

void FlashText::goatCollidedWithObjectType(gm::SceneObject& collisionObject) {
  PointsTable::lookup(SceneQueries::parentTagOf(collisionObject), score);
  if (auto* text = getComponent<gm::TextMesh>()) text->text = std::to_string(score);
}

}  // namespace rampage
