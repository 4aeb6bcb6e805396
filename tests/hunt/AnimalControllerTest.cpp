/*
 * Runs the hunt's animals in the rig's engine and checks how they walk, fight, bite and die. A
 * test places nodes with path(), adds animals with animal(), and where kills or bites matter adds
 * player() and controller() first; it then steps frames and reads the animal's fields, its
 * animator and the scene. Outcomes that depend on time are bracketed by one check just before the
 * moment and one just after, so a change to a wait or a walking speed moves these windows.
 */
#include <cmath>
#include <string>
#include <vector>

#include "tests/hunt/HuntRig.h"

using Kelvo::AnimalTypes;

namespace {

// Repeated values of currentNode collapse into one entry, so the list holds changes of target and
// not frames. The first entry is the node held after the first step, which is why a walk that
// starts at node 0 can still begin with 1.
class AnimalControllerTest : public HuntRig {
 protected:
  // Follows the animal and notes each node it sets out for.
  std::vector<int> walkedNodes(Kelvo::AnimalController& a, float seconds) {
    std::vector<int> nodes;
    for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) {
      engine.step();
      if (nodes.empty() || nodes.back() != a.currentNode) nodes.push_back(a.currentNode);
    }
    return nodes;
  }
  // Reads the first requirement of the current level, whatever its type, so controller() must have
  // set up a level with Deer first.
  int deerCounter() {
    return (*Kelvo::GameController::Loaded()->levelController.currentLevel().animalsRequire)[0].counter;
  }
};

// The deer starts on node 0, so its first target has to be node 1. With 20 s of idling between
// walks, 80 s has room for four departures; a fifth would need four idles, 80 s, plus the walking
// time.
TEST_F(AnimalControllerTest, ATwoNodePathAlternatesStartingWithNodeOne) {
  PathWay& twoNodes = path({{0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}});
  Kelvo::AnimalController& deer = animal("Deer", {0.0f, 0.0f, 0.0f}, {.path = &twoNodes});
  EXPECT_EQ(walkedNodes(deer, 80.0f), (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(AnimalControllerTest, WithoutTwoReadyNodesItLogsAndStaysIdle) {
  struct Case {
    const char* what;
    std::vector<glm::vec3> nodes;
    bool pathAfterAnimal;
  };
  // In the last case the animal is made without a path and is given a valid one only afterwards,
  // yet it must stay idle like the others.
  const std::vector<Case> cases{{"no path", {}, false},
                                {"one node", {{3.0f, 0.0f, 0.0f}}, false},
                                {"path not filled yet", {{3.0f, 0.0f, 0.0f}, {-3.0f, 0.0f, 0.0f}}, true}};
  for (const Case& c : cases) {
    log.clear();
    PathWay* nodes = c.nodes.empty() || c.pathAfterAnimal ? nullptr : &path(c.nodes, std::string(c.what));
    Kelvo::AnimalController& deer = animal(c.what, {10.0f, 0.0f, 0.0f}, {.path = nodes});
    if (c.pathAfterAnimal) deer.path = path(c.nodes, std::string(c.what) + " path");
    // Longer than the 20 s idle between walks, so a second attempt would show up as another log
    // line or as movement.
    runSeconds(25.0f);
    EXPECT_EQ(linesWith("needs a path of at least two nodes; it stays idle"), 1) << c.what;
    EXPECT_EQ(deer.transform().position(), glm::vec3(10.0f, 0.0f, 0.0f)) << c.what;
    EXPECT_FLOAT_EQ(deer.anim->getFloat("speed"), 0.0f) << c.what;
  }
}

// Node 1 lies 5 units above the ground the deer walks on. A distance that counted height could
// never fall below 5, and the deer would never arrive; only x and z may decide.
TEST_F(AnimalControllerTest, ArrivalIsJudgedOnTheGround) {
  PathWay& high = path({{0.0f, 0.0f, 0.0f}, {3.0f, 5.0f, 0.0f}});
  Kelvo::AnimalController& deer = animal("Deer", {0.0f, 0.0f, 0.0f}, {.path = &high});
  runSeconds(4.0f);
  EXPECT_NEAR(deer.transform().position().x, 3.0f, 0.1f);
  EXPECT_FLOAT_EQ(deer.transform().position().y, 0.0f);
  EXPECT_FLOAT_EQ(deer.m_AIAgent->speed, 0.0f) << "arrived and idling";
}

// Health goes from 15 to 5, still alive, then to -5, which is below one and kills. The body must
// stay for about ten seconds: it is found after 9.8 s and gone after 10.2 s.
TEST_F(AnimalControllerTest, ANonAttackerDiesOnTheBlowThatTakesItBelowOneAndReportsOnce) {
  player();
  controller({{AnimalTypes::Deer, 3, 0}});
  Kelvo::AnimalController& deer = animal("Deer", {0.0f, 0.0f, 6.0f}, {.health = 15.0f});
  engine.runFrames(2);
  deer.ReduceHealth(10.0f);
  EXPECT_FALSE(deer.isDead);
  EXPECT_FLOAT_EQ(deer.anim->getFloat("EAIndex"), 0.0f) << "a non-attacker only stands still";
  deer.ReduceHealth(10.0f);
  EXPECT_TRUE(deer.isDead);
  EXPECT_TRUE(deer.m_Rigidbody->isKinematic());
  EXPECT_TRUE(deer.anim->getBool("isDeath"));
  // The rest of the same trigger batch, and a second call of the death itself.
  deer.ReduceHealth(10.0f);
  deer.ReduceHealth(10.0f);
  deer.Death();
  // Two more blows and a direct Death() came after the kill, and the counter still shows a single
  // one.
  EXPECT_EQ(deerCounter(), 1);
  EXPECT_TRUE(deer.m_AIAgent->isStopped());
  runSeconds(9.8f);
  EXPECT_NE(engine.find("Deer"), nullptr);
  runSeconds(0.4f);
  EXPECT_EQ(engine.find("Deer"), nullptr);
  EXPECT_EQ(deerCounter(), 1);
}

TEST_F(AnimalControllerTest, AnAttackerTurnsOnThePlayerFightsForOneAndAHalfRealSecondsThenIdles) {
  // The player stands 3 units higher and straight along negative x from the wolf, so the turn has
  // to drop the height: the facing stays level and points to (-1, 0) on the ground.
  Kelvo::PlayerController& you = player({-6.0f, 3.0f, 4.0f});
  controller({{AnimalTypes::Wolf, 1, 0}});
  PathWay& nodes = path({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 4.0f}});
  Kelvo::AnimalController& wolf = animal(
      "Wolf", {0.0f, 0.0f, 4.0f}, {.type = AnimalTypes::Wolf, .health = 100.0f, .attacker = true, .path = &nodes});
  runSeconds(1.0f);                                           // it stands on node 1 at once: idling
  you.transform().setPosition(glm::vec3(-6.0f, 3.0f, 4.0f));  // the level start put it at the origin
  wolf.ReduceHealth(10.0f);
  const glm::vec3 facing = wolf.transform().forward();
  EXPECT_NEAR(facing.y, 0.0f, 1e-4f);
  EXPECT_GT(glm::dot(glm::normalize(ground(facing)), glm::vec2(-1.0f, 0.0f)), 0.999f);
  EXPECT_FALSE(wolf.anim->getBool("IsIdle"));
  EXPECT_FLOAT_EQ(wolf.anim->getFloat("EAIndex"), 1.0f);
  gm::Time::setTimeScale(0.0f);  // real seconds: the fight ends while the game is paused too
  // Brackets the 1.5 s fight: still fighting at 1.4 s, idle at 1.6 s.
  runSeconds(1.4f);
  EXPECT_FALSE(wolf.anim->getBool("IsIdle"));
  runSeconds(0.2f);
  EXPECT_TRUE(wolf.anim->getBool("IsIdle"));
  gm::Time::setTimeScale(1.0f);
  const glm::vec3 idleAt = wolf.transform().position();
  // The idle counts game time, which stood still during the pause, so 19.6 s falls short of the 20
  // s wait and the further second passes it.
  runSeconds(19.6f);
  EXPECT_EQ(wolf.transform().position(), idleAt) << "the next walk waits 20 s";
  runSeconds(1.0f);
  EXPECT_NE(wolf.transform().position(), idleAt);
  EXPECT_FLOAT_EQ(wolf.health, 90.0f);
}

TEST_F(AnimalControllerTest, ItsBiteHurtsThePlayerOnEachEntryUntilItDies) {
  Kelvo::PlayerController& you = player({0.0f, 0.0f, -5.0f});
  controller({{AnimalTypes::Deer, 1, 0}});
  Kelvo::AnimalController& deer = animal("Deer", {0.0f, 0.0f, 0.0f}, {.health = 15.0f});
  engine.runFrames(2);
  // The player is moved by setting its position, so frames must follow for physics to notice that
  // it entered or left the bite's trigger.
  const auto walkPlayerTo = [&](float z) {
    you.transform().setPosition(glm::vec3(0.0f, 0.0f, z));
    engine.runFrames(3);
  };
  walkPlayerTo(1.5f);  // its body takes the deer's bite ball
  EXPECT_FLOAT_EQ(you.HealthBar->fillAmount, 0.995f);
  // Stepping out first makes the next approach a new entry, one that would bite if the deer were
  // alive. The blow of 20 takes its health from 15 to -5.
  walkPlayerTo(-5.0f);
  deer.ReduceHealth(20.0f);
  ASSERT_TRUE(deer.isDead);
  walkPlayerTo(1.5f);
  EXPECT_FLOAT_EQ(you.HealthBar->fillAmount, 0.995f) << "a dead animal does not bite";
}

}  // namespace
