// Which shape Bullet's rigid body holds: its only collider's own shape when
// that sits on the body without an offset, else a compound of all of them;
// reports and ray hits name the same colliders either way.
#include "PhysicsFixture.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsEntries.h"

using namespace gm;
using namespace gm::testing;

namespace {

class BodyShapeTest : public PhysicsFixture {
 protected:
  // The shape type of the rigid body nearest to the object.
  int bodyShapeType(const SceneObject& object) {
    const btVector3 at = toBt(object.transform().position());
    const btRigidBody* nearest = nullptr;
    const btCollisionObjectArray& objects = world().bulletWorld().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
      const btRigidBody* rigid = btRigidBody::upcast(objects[i]);
      if (rigid != nullptr && (nearest == nullptr || rigid->getWorldTransform().getOrigin().distance(at) <
                                                         nearest->getWorldTransform().getOrigin().distance(at))) {
        nearest = rigid;
      }
    }
    return nearest != nullptr ? nearest->getCollisionShape()->getShapeType() : -1;
  }
};

TEST_F(BodyShapeTest, OnlyAnOffsetOrASecondColliderMakesACompound) {
  struct Case {
    const char* name;
    float x;
    glm::vec3 center;  // the body's own box's offset
    bool childBox;     // a second box on a child object
    int expectedShape;
  };
  ground();
  for (const Case& c : {Case{"plain", -10.0f, glm::vec3(0), false, BOX_SHAPE_PROXYTYPE},
                        Case{"offset", 0.0f, glm::vec3(0, 0.5f, 0), false, COMPOUND_SHAPE_PROXYTYPE},
                        Case{"two boxes", 10.0f, glm::vec3(0), true, COMPOUND_SHAPE_PROXYTYPE}}) {
    SCOPED_TRACE(c.name);
    SceneObject& crate = box(c.name, glm::vec3(c.x, 3, 0));
    crate.getComponent<BoxCollider>()->setCenter(c.center);
    if (c.childBox) box("Lid", glm::vec3(c.x, 3.5f, 0), glm::vec3(0.5f), false, &crate.transform());
    body(crate);
    ReportLog& reports = log(crate);
    steps(100);
    EXPECT_EQ(bodyShapeType(crate), c.expectedShape);
    ASSERT_FALSE(reports.begins.empty());
    EXPECT_EQ(reports.begins.front().thisCollider.get(), crate.getComponent<BoxCollider>());
    EXPECT_EQ(reports.begins.front().sceneObject.get()->name(), "Ground");
    const auto hit = world().raycast(glm::vec3(c.x, 10, 0), glm::vec3(0, -1, 0));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->rigidbody.get(), crate.getComponent<Rigidbody>());
  }
}

TEST_F(BodyShapeTest, ABodyRestingOnTheGroundSwitchesShapeAsASecondColliderComesAndGoes) {
  ground();
  SceneObject& crate = box("Crate", glm::vec3(0, 0.5f, 0));
  body(crate);
  ReportLog& reports = log(crate);
  steps(50);
  ASSERT_EQ(bodyShapeType(crate), BOX_SHAPE_PROXYTYPE);
  SceneObject& lid = box("Lid", glm::vec3(0, 1.25f, 0), glm::vec3(0.5f), false, &crate.transform());
  steps(5);
  EXPECT_EQ(bodyShapeType(crate), COMPOUND_SHAPE_PROXYTYPE);
  const auto onLid = world().raycast(glm::vec3(0, 10, 0), glm::vec3(0, -1, 0));
  ASSERT_TRUE(onLid.has_value());
  EXPECT_EQ(onLid->collider.get(), lid.getComponent<BoxCollider>());
  engine.destroyNow(lid);
  steps(5);
  EXPECT_EQ(bodyShapeType(crate), BOX_SHAPE_PROXYTYPE);
  const auto onCrate = world().raycast(glm::vec3(0, 10, 0), glm::vec3(0, -1, 0));
  ASSERT_TRUE(onCrate.has_value());
  EXPECT_EQ(onCrate->collider.get(), crate.getComponent<BoxCollider>());
  steps(20);
  // One contact with the ground all along: the switches neither end nor begin it again.
  EXPECT_EQ(reports.changes(), std::vector<std::string>{"begin:Ground"});
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

}  // namespace
