/*
 * Walks a CharacterController through small scenes and checks where it ends up, whether it is
 * grounded and what it reports. A frame is one simpleMove followed by one engine step of 1/60 s,
 * so a speed of 3 covers 3 units in 60 frames when nothing is in the way. The expected positions
 * follow from that and from the mover's radius of 0.5. The ledge and ramp tests build an engine
 * for each case, so that one case's objects cannot stand in the way of the next.
 */
#include "PhysicsFixture.h"

#include <cmath>

#include "platform/physics/CharacterController.h"

using namespace gm;
using namespace gm::testing;

namespace {

class CharacterMoverTest : public PhysicsFixture {
 protected:
  // A mover 2 high with radius 0.5 whose feet are at its object's position.
  CharacterController& mover(const glm::vec3& feet) {
    SceneObject& o = engine.createObject("Gorilla");
    o.transform().setPosition(feet);
    // Raising the centre by half the height puts the feet at the object's origin, so the tests can
    // read position().y as the height of the feet.
    return o.addComponent<CharacterController>([](CharacterController& c) { c.setCenter(glm::vec3(0, 1, 0)); });
  }
  // Calls simpleMove every frame for the given frames.
  void walk(CharacterController& c, const glm::vec3& velocity, int frames) {
    for (int i = 0; i < frames; ++i) {
      c.simpleMove(velocity);
      engine.step();
    }
  }
};

TEST_F(CharacterMoverTest, SimpleMoveFallsOntoTheGroundAndStaysGrounded) {
  ground();
  CharacterController& c = mover(glm::vec3(0, 3, 0));
  walk(c, glm::vec3(0), 90);
  EXPECT_TRUE(c.isGrounded());
  const float feet = c.transform().position().y;
  // The mover may rest up to its skin width above the surface.
  EXPECT_NEAR(feet, 0.0f, c.skinWidth + 0.01f);
  int grounded = 0;
  for (int i = 0; i < 30; ++i) {
    // simpleMove returns whether the mover is grounded, so a single airborne frame would leave the
    // count below 30.
    grounded += c.simpleMove(glm::vec3(0)) ? 1 : 0;
    engine.step();
  }
  EXPECT_EQ(grounded, 30);  // no flicker while standing
  EXPECT_NEAR(c.transform().position().y, feet, 1e-3f);
}

TEST_F(CharacterMoverTest, WalkingAtAnAngleIntoAWallSlidesAlongIt) {
  ground();
  box("Wall", glm::vec3(0, 1, 3), glm::vec3(20, 2, 1));  // its near face at z = 2.5
  CharacterController& c = mover(glm::vec3(0, 0, 0));
  // Settles on the ground first, so that the walk starts from a standing mover.
  walk(c, glm::vec3(0), 10);
  // Unhindered it would reach 4.5 on both axes. The wall holds z at 2.5 - 0.5 = 2.0, while x may
  // lose at most 1 to the sliding.
  walk(c, glm::vec3(3, 0, 3), 90);  // 1.5 s towards +x and +z
  const glm::vec3 p = c.transform().position();
  EXPECT_NEAR(p.z, 2.0f, 0.05f);  // stopped by the wall a radius away from it
  EXPECT_GT(p.x, 3.5f);           // kept sliding along it
  EXPECT_NEAR(p.y, 0.0f, 0.05f);
  EXPECT_TRUE(c.collisionFlags() & kCollidedSides);
  EXPECT_TRUE(c.isGrounded());
}

TEST_F(CharacterMoverTest, StepsUpLowLedgesButNotHighOnes) {
  struct Case {
    float ledge;
    bool climbs;
  };
  // The mover keeps its default step height, which lies between these two ledges.
  for (const Case& k : {Case{0.2f, true}, Case{0.6f, false}}) {
    Engine local{EngineConfig{.installRuntimeSystems = false}};
    local.addSystem<PhysicsWorld>(local);
    SceneObject& floor = local.createObject("Ground");
    floor.transform().setPosition(glm::vec3(0, -0.5f, 0));
    floor.addComponent<BoxCollider>([](BoxCollider& b) { b.setSize(glm::vec3(40, 1, 40)); });
    SceneObject& step = local.createObject("Ledge");
    // Half its height up, the ledge stands on the floor's top at y = 0. Its front face is at z = 5
    // - 3 = 2.
    step.transform().setPosition(glm::vec3(0, k.ledge / 2, 5));
    step.addComponent<BoxCollider>([&](BoxCollider& b) { b.setSize(glm::vec3(10, k.ledge, 6)); });
    SceneObject& o = local.createObject("Gorilla");
    auto& c = o.addComponent<CharacterController>([](CharacterController& m) { m.setCenter(glm::vec3(0, 1, 0)); });
    // Two seconds at speed 3 would reach z = 6, well onto the ledge, which ends at z = 8.
    for (int i = 0; i < 120; ++i) {
      c.simpleMove(glm::vec3(0, 0, 3));
      local.step();
    }
    const glm::vec3 p = o.transform().position();
    if (k.climbs) {
      EXPECT_GT(p.z, 4.0f) << k.ledge;
      EXPECT_NEAR(p.y, k.ledge, 0.05f) << k.ledge;
    } else {
      // Stopped a radius before the front face: 2 - 0.5.
      EXPECT_NEAR(p.z, 1.5f, 0.05f) << k.ledge;
      EXPECT_NEAR(p.y, 0.0f, 0.05f) << k.ledge;
    }
  }
}

TEST_F(CharacterMoverTest, ClimbsRampsWithinTheSlopeLimitAndIsStoppedBySteeperOnes) {
  struct Case {
    float degrees;
    bool climbs;
  };
  for (const Case& k : {Case{30.0f, true}, Case{60.0f, false}}) {
    Engine local{EngineConfig{.installRuntimeSystems = false}};
    local.addSystem<PhysicsWorld>(local);
    SceneObject& floor = local.createObject("Ground");
    floor.transform().setPosition(glm::vec3(0, -0.5f, 0));
    floor.addComponent<BoxCollider>([](BoxCollider& b) { b.setSize(glm::vec3(40, 1, 40)); });
    // A long plank whose top surface rises from the ground at z = 2 towards +z.
    const float a = glm::radians(k.degrees);
    SceneObject& ramp = local.createObject("Ramp");
    // From the foot at (0, 0, 2) the centre lies 15, half the length, up the slope and then 0.1,
    // half the thickness, below the surface. For 30 degrees that gives y = 7.5 - 0.087 = 7.41 and
    // z = 2 + 0.05 + 12.99 = 15.04.
    ramp.transform().setPosition(
        glm::vec3(0, -0.1f * std::cos(a) + 15 * std::sin(a), 2 + 0.1f * std::sin(a) + 15 * std::cos(a)));
    // A negative turn about x lifts the +z end.
    ramp.transform().setEulerAngles(glm::vec3(-k.degrees, 0, 0));
    ramp.addComponent<BoxCollider>([](BoxCollider& b) { b.setSize(glm::vec3(10, 0.2f, 30)); });
    SceneObject& o = local.createObject("Gorilla");
    auto& c = o.addComponent<CharacterController>([](CharacterController& m) { m.setCenter(glm::vec3(0, 1, 0)); });
    for (int i = 0; i < 180; ++i) {
      c.simpleMove(glm::vec3(0, 0, 3));
      local.step();
    }
    const glm::vec3 p = o.transform().position();
    if (k.climbs) {
      EXPECT_GT(p.y, 2.0f) << k.degrees;
      EXPECT_NEAR(p.y, (p.z - 2.0f) * std::tan(a), 0.6f) << k.degrees;  // on the ramp, not above it
    } else {
      // At z = 2.5 the 60 degree surface is already 0.87 high, so these two limits allow a nudge
      // at the foot but no climb.
      EXPECT_LT(p.y, 0.4f) << k.degrees;
      EXPECT_LT(p.z, 2.5f) << k.degrees;
    }
  }
}

TEST_F(CharacterMoverTest, MoveIgnoresTheMoversOwnModelAndTriggers) {
  ground();
  CharacterController& c = mover(glm::vec3(0, 0, 0));
  // The box reaches from z = -0.5 to 1.5 and so overlaps the mover; if the mover collided with it,
  // it could not walk freely.
  SceneObject& model = box("Model", glm::vec3(0, 1, 0.5f), glm::vec3(1, 2, 2));
  model.transform().setParent(&c.transform());
  body(model, true);
  box("Water", glm::vec3(0, 0, 3), glm::vec3(4, 1, 2), true);
  ReportLog& modelLog = log(model);
  walk(c, glm::vec3(0), 5);
  walk(c, glm::vec3(0, 0, 3), 60);
  // The full 3 units in 60 frames, which ends inside the water's range of z = 2 to 4: neither the
  // model nor the trigger held it back.
  EXPECT_NEAR(c.transform().position().z, 3.0f, 0.1f);
  for (const auto& r : modelLog.reports) EXPECT_EQ(r.find("Gorilla"), std::string::npos) << r;
}

TEST_F(CharacterMoverTest, TheMoverIsFoundByRaysAndReportedByTriggers) {
  ground();
  CharacterController& c = mover(glm::vec3(0, 0, 0));
  SceneObject& water = box("Water", glm::vec3(0, 0.6f, 4), glm::vec3(4, 1, 2), true);  // clear of the ground
  ReportLog& waterLog = log(water);
  // Cast before any frame has run, so the query must find a mover that was only just added. The
  // controller itself is the collider of the hit.
  const auto hit = world().raycast(glm::vec3(-5, 1, 0), glm::vec3(1, 0, 0));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider.get(), &c);
  // Ends at z = 3 with its front at 3.5, inside the water that starts at z = 3, so there is an
  // enter and no exit.
  walk(c, glm::vec3(0, 0, 3), 60);
  EXPECT_EQ(waterLog.changes(), (std::vector<std::string>{"enter:Gorilla"}));
}

// This engine has no PhysicsWorld, so move applies the whole motion and reports no collision.
TEST_F(CharacterMoverTest, MoveWithoutAWorldJustMoves) {
  Engine bare{EngineConfig{.installRuntimeSystems = false}};
  SceneObject& o = bare.createObject("Loose");
  auto& c = o.addComponent<CharacterController>();
  EXPECT_EQ(c.move(glm::vec3(1, 2, 3)), kCollidedNone);
  EXPECT_EQ(o.transform().position(), glm::vec3(1, 2, 3));
}

}  // namespace
