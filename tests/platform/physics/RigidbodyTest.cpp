/*
 * Runs bodies in the fixture's physics world and compares position and velocity with values worked
 * out by hand. Tests build a box, give it a body, change one property and advance the world with
 * steps(), where 50 steps make one second, so a step is 0.02 s. Expected numbers depend on that
 * step length, on the gravity of 9.81 and on a default box edge of one unit. The last test leaves
 * the fixture aside and checks a plain engine.
 */
#include "PhysicsFixture.h"

#include "platform/core/Engine.h"

using namespace gm;
using namespace gm::testing;

namespace {

class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, GravityPullsADynamicBodyAndItsTransformFollows) {
  SceneObject& stone = box("Stone", glm::vec3(0, 100, 0));
  Rigidbody& r = body(stone);
  steps(50);  // one second
  // Free fall from rest gives 100 - 4.905 = 95.095. Stepwise integration lands about 0.1 away from
  // that, hence the wide tolerance.
  EXPECT_NEAR(stone.transform().position().y, 100.0f - 0.5f * 9.81f, 0.25f);
  EXPECT_NEAR(r.velocity().y, -9.81f, 0.05f);
  r.setUseGravity(false);
  // Clearing the velocity matters as much as switching gravity off: a body still moving at 9.81
  // down would drop about 2 units in the next ten steps.
  r.setVelocity(glm::vec3(0));
  const float y = stone.transform().position().y;
  steps(10);
  EXPECT_NEAR(stone.transform().position().y, y, 1e-4f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByMassAndTime) {
  struct Case {
    ForceMode mode;
    float expected;  // vertical speed after one step with mass 2 and no gravity
  };
  // With a push of 100, mass 2 and a 0.02 s step, the expected speeds are 1 for Force, 2 for
  // Acceleration, 50 for Impulse and 100 for VelocityChange. No two agree, so mixed-up modes fail.
  for (const Case& c : {Case{ForceMode::Force, 100.0f * 0.02f / 2.0f}, Case{ForceMode::Acceleration, 100.0f * 0.02f},
                        Case{ForceMode::Impulse, 50.0f}, Case{ForceMode::VelocityChange, 100.0f}}) {
    SceneObject& o = box("Pushed", glm::vec3(0));
    Rigidbody& r = o.addComponent<Rigidbody>([](Rigidbody& b) {
      b.setMass(2.0f);
      b.setUseGravity(false);
    });
    r.addForce(glm::vec3(0, 100, 0), c.mode);
    steps(1);
    EXPECT_NEAR(r.velocity().y, c.expected, 1e-3f) << static_cast<int>(c.mode);
    // The next case puts its box at the same spot, so this one has to be gone first or the two
    // could push each other and spoil the measured speed.
    engine.destroy(o);
    engine.step();
  }
}

TEST_F(RigidbodyTest, KinematicBodiesIgnoreForcesAndFollowMovePosition) {
  SceneObject& lift = box("Lift", glm::vec3(0));
  Rigidbody& r = body(lift, true);
  // If the force were not ignored, a speed of 1000 would carry the lift 20 units in a single step.
  r.addForce(glm::vec3(0, 1000, 0), ForceMode::VelocityChange);
  r.movePosition(glm::vec3(0, 2, 0));
  EXPECT_EQ(lift.transform().position(), glm::vec3(0));  // the move happens in the step
  steps(1);
  EXPECT_EQ(lift.transform().position(), glm::vec3(0, 2, 0));
  // Further steps show that the move was a one-time target and left no drift behind.
  steps(5);
  EXPECT_EQ(lift.transform().position(), glm::vec3(0, 2, 0));
}

TEST_F(RigidbodyTest, TurningKinematicStopsTheFallAndTurningBackResumesIt) {
  SceneObject& stone = box("Stone", glm::vec3(0, 50, 0));
  Rigidbody& r = body(stone);
  steps(10);
  r.setIsKinematic(true);
  const float y = stone.transform().position().y;
  steps(10);
  EXPECT_EQ(stone.transform().position().y, y);
  r.setIsKinematic(false);
  steps(10);
  // Ten steps of falling from rest cover about 0.2 units, so the margin of 0.1 holds even if no
  // earlier speed is carried over.
  EXPECT_LT(stone.transform().position().y, y - 0.1f);
}

TEST_F(RigidbodyTest, FrozenAxesDoNotMove) {
  SceneObject& puck = box("Puck", glm::vec3(0, 10, 0));
  Rigidbody& r = body(puck);
  r.setConstraints(kFreezePositionY | kFreezeRotation);
  r.setVelocity(glm::vec3(1, 0, 0));
  r.setAngularVelocity(glm::vec3(0, 3, 0));
  steps(50);
  EXPECT_NEAR(puck.transform().position().y, 10.0f, 1e-4f);
  // X stays free: 1 unit per second for one second, within one step of travel.
  EXPECT_NEAR(puck.transform().position().x, 1.0f, 0.02f);
  // The dot product with the identity is the cosine of half the turned angle. abs() is needed
  // because q and -q are the same rotation. An unfrozen spin of 3 radians would give about 0.07.
  EXPECT_NEAR(std::abs(glm::dot(puck.transform().rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, RemovingTheBodyLeavesItsChildCollidersStaticInTheWorld) {
  SceneObject& root = engine.createObject("Root");
  Rigidbody& r = body(root);
  SceneObject& part = box("Part", glm::vec3(2, 0, 0), glm::vec3(1), false, &root.transform());
  BoxCollider& collider = *part.getComponent<BoxCollider>();
  EXPECT_EQ(collider.attachedRigidbody(), &r);
  engine.destroy(r);
  engine.step();
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
  // The small sphere sits inside the part's box, so a count of one means the collider is still in
  // the world and was not registered twice.
  EXPECT_EQ(world().overlapSphere(glm::vec3(2, 0, 0), 0.1f).size(), 1u);
  steps(10);
  EXPECT_EQ(root.transform().position(), glm::vec3(0));  // nothing simulates it any more
}

TEST(RuntimeSystemsTest, AnEngineWithRuntimeSystemsHasAPhysicsWorld) {
  Engine engine;
  EXPECT_NE(engine.findSystem<PhysicsWorld>(), nullptr);
}

}  // namespace
