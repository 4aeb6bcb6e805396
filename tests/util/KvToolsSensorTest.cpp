/*
 * Checks KvTools::Sensor, a sphere query that compares a tag with the one on the parent of the
 * collider it finds, using bodies placed in a live engine. Each test makes its bodies through the
 * fixture, steps the engine once and then queries.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Layers.h"
#include "platform/physics/SphereCollider.h"
#include "util/KvTools.h"

using Kelvo::KvTools;

namespace {

class KvToolsSensorTest : public ::testing::Test {
 protected:
  // A collider at position under a parent carrying tag (no parent when tag is empty).
  gm::SceneObject& body(const std::string& tag, glm::vec3 position, int layer = 0) {
    gm::Transform* parent = nullptr;
    if (!tag.empty()) {
      gm::SceneObject& holder = engine.createObject(tag + "Holder");
      holder.setTag(tag);
      parent = &holder.transform();
    }
    gm::SceneObject& o = engine.createObject("body", parent);
    o.setLayer(layer);
    o.transform().setPosition(position);
    o.addComponent<gm::SphereCollider>();
    return o;
  }
  gm::Engine engine;
};

TEST_F(KvToolsSensorTest, AnswersForTheFirstColliderFoundOnly) {
  body("Player", {0, 0, 0});
  body("Enemy", {0.5f, 0, 0});
  engine.step();
  EXPECT_TRUE(KvTools::Sensor(glm::vec3(0), 2, gm::Layers::kAllLayers, "Player"));
  // Both spheres lie within radius 2 of the query, at 0 and 0.5, yet a second match must not turn
  // the answer true.
  EXPECT_FALSE(KvTools::Sensor(glm::vec3(0), 2, gm::Layers::kAllLayers, "Enemy"));
}

TEST_F(KvToolsSensorTest, NothingOverlappingOrNoParentIsFalse) {
  gm::SceneObject& loose = body("", {0, 0, 0});
  body("Enemy", {20, 0, 0}, 8);
  engine.step();
  EXPECT_FALSE(KvTools::Sensor(glm::vec3(0, 10, 0), 1, gm::Layers::kAllLayers, "Enemy"));
  // The loose body does overlap, but without a parent there is no tag to compare, so even
  // "Untagged" fails.
  EXPECT_FALSE(KvTools::Sensor(loose.transform(), 1, gm::Layers::kAllLayers, "Untagged"));
  // The layer mask leaves out layer 0, so the tagged body on layer 8 answers.
  EXPECT_TRUE(KvTools::Sensor(glm::vec3(20, 0, 0), 30, gm::Layers::maskOf(8), "Enemy"));
  // Radius 30 reaches both bodies, but neither is on layer 3.
  EXPECT_FALSE(KvTools::Sensor(glm::vec3(20, 0, 0), 30, gm::Layers::maskOf(3), "Enemy"));
}

}  // namespace
