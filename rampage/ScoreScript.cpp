/*
 * Keeps a running total fed by collision announcements. The first frame subscribes and stores a
 * zero, each announcement adds points and saves the new total, and disabling unsubscribes.
 */
#include "rampage/ScoreScript.h"

#include <string>

#include "platform/prefs/PreferenceStore.h"
#include "platform/render/TextMesh.h"
#include "rampage/GorrilaCollisionScript.h"
#include "rampage/PointsTable.h"
#include "rampage/SceneQueries.h"

namespace rampage {

void ScoreScript::onFirstFrame() {
  GorrilaCollisionScript::GoatCollisionWithObjectType_.add(this, &ScoreScript::goatCollidedWithObjectType);
  gm::PreferenceStore::setInt("scoreValue", 0);
  gm::PreferenceStore::save();
}

void ScoreScript::onDisable() {
  GorrilaCollisionScript::GoatCollisionWithObjectType_.remove(this, &ScoreScript::goatCollidedWithObjectType);
}

void ScoreScript::goatCollidedWithObjectType(gm::SceneObject& collisionObject) {
  // The tag of the hit object's parent decides the points; a tag the table does not know adds 0.
  score += PointsTable::pointsFor(SceneQueries::parentTagOf(collisionObject)).value_or(0);
  if (auto* text = getComponent<gm::TextMesh>()) text->text = std::to_string(score);
  gm::PreferenceStore::setInt("scoreValue", score);
  gm::PreferenceStore::save();
}

}  // namespace rampage
