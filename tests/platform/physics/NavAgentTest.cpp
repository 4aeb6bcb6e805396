/*
 * Walks a NavAgent towards destinations and checks where it halts, how fast it goes and which way
 * it faces. Each test sets a destination, runs frames of 1/60 s and compares the distance covered
 * with speed times time.
 */
#include "PhysicsFixture.h"

#include "platform/physics/NavAgent.h"

using namespace gm;
using namespace gm::testing;

namespace {

class NavAgentTest : public PhysicsFixture {
 protected:
  NavAgent& agent(const glm::vec3& at, float speed) {
    SceneObject& o = engine.createObject("Deer");
    o.transform().setPosition(at);
    return o.addComponent<NavAgent>([&](NavAgent& a) { a.speed = speed; });
  }
};

TEST_F(NavAgentTest, WalksOnTheGroundPlaneArrivesAndStaysThere) {
  NavAgent& a = agent(glm::vec3(0, 2, 0), 4.0f);
  a.setDestination(glm::vec3(6, 7, 8));  // 10 away on the ground; the height is not its to reach
  EXPECT_NEAR(a.remainingDistance(), 10.0f, 1e-4f);
  engine.runFrames(60);
  // One second at speed 4 leaves 10 - 4 = 6.
  EXPECT_NEAR(a.remainingDistance(), 6.0f, 0.05f);
  EXPECT_NEAR(a.transform().position().y, 2.0f, 1e-5f);
  EXPECT_NEAR(glm::length(a.velocity()), 4.0f, 1e-3f);
  // Two more seconds would cover 8, more than the 6 left, so this also checks that the agent does
  // not overshoot.
  engine.runFrames(120);
  EXPECT_LT(a.remainingDistance(), 1e-4f);
  EXPECT_EQ(a.velocity(), glm::vec3(0.0f));
  EXPECT_GT(glm::dot(a.transform().forward(), glm::normalize(glm::vec3(6, 0, 8))), 0.99f);  // faces the way it went
}

TEST_F(NavAgentTest, HaltsAtItsStoppingDistance) {
  NavAgent& a = agent(glm::vec3(0), 5.0f);
  a.stoppingDistance = 2.0f;
  a.setDestination(glm::vec3(0, 0, 10));
  // Three seconds at speed 5 are enough for 15 units, so it is the stopping distance that holds it
  // at 10 - 2 = 8.
  engine.runFrames(180);
  EXPECT_NEAR(a.transform().position().z, 8.0f, 1e-3f);
  EXPECT_NEAR(a.remainingDistance(), 2.0f, 1e-3f);
}

TEST_F(NavAgentTest, StopHaltsAndANewDestinationSetsItWalkingAgain) {
  NavAgent& a = agent(glm::vec3(0), 3.0f);
  a.setDestination(glm::vec3(0, 0, 30));
  engine.runFrames(30);
  a.stop();
  const glm::vec3 halted = a.transform().position();
  engine.runFrames(30);
  EXPECT_TRUE(a.isStopped());
  EXPECT_EQ(a.transform().position(), halted);
  a.setDestination(glm::vec3(0, 0, -30));
  EXPECT_FALSE(a.isStopped());
  engine.runFrames(30);
  // Half a second at speed 3 takes it about 1.5 back.
  EXPECT_LT(a.transform().position().z, halted.z - 1.0f);
}

}  // namespace
