/*
 * Drives the player animal through the on-screen axes and direct calls to Attack, PlayRoarAnim,
 * ReduceHealth and Revive, then runs frames and reads its position, animator flags and health bar.
 * Attacks and roars end through delayed steps, so the checks depend on how much time has run since
 * each call.
 */
#include <cmath>
#include <string>
#include <vector>

#include "tests/hunt/HuntRig.h"

namespace {

// The rig has no game controller, so a death logs this line instead of opening an offer. Counting
// the line counts the deaths.
constexpr const char* kNoOffer = "No hunt game controller to offer the dead player a revive";

class PlayerControllerTest : public HuntRig {
 protected:
  PlayerControllerTest() : cam(camera()), you(player()) { engine.runFrames(1); }

  // The values stay set until changed, so a test that wants the player to stop has to set them
  // back to zero.
  void axes(float h, float v) {
    engine.input().screenAxes().set("Horizontal", h);
    engine.input().screenAxes().set("Vertical", v);
  }
  // Zero faces +z and positive angles turn towards +x, hence x before z in atan2.
  float yawDegrees() const {
    const glm::vec3 f = you.transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
  }
  void hit(int times) {
    for (int i = 0; i < times; ++i) you.ReduceHealth(10.0f);
  }

  gm::SceneObject& cam;
  Kelvo::PlayerController& you;
};

TEST_F(PlayerControllerTest, MovesRelativeToTheCameraAtFullSpeedWhateverTheInputsLength) {
  struct Case {
    float cameraYaw, h, v;
    glm::vec2 direction;  // x, z of the expected way, before the animal's own turn
  };
  // With the camera turned 90 degrees, forward input leads along +x. An input of 0.3 must cover
  // the same 5 units as 1, as only its direction counts.
  const std::vector<Case> cases{{0.0f, 0.0f, 1.0f, {0.0f, 1.0f}},
                                {90.0f, 0.0f, 1.0f, {1.0f, 0.0f}},
                                {90.0f, 0.0f, 0.3f, {1.0f, 0.0f}},
                                {0.0f, 0.0f, -1.0f, {0.0f, -1.0f}}};
  for (const Case& c : cases) {
    cam.transform().setRotation(glm::angleAxis(glm::radians(c.cameraYaw), glm::vec3(0.0f, 1.0f, 0.0f)));
    // The player is not put back between cases, so each case measures from where the last one
    // ended.
    const glm::vec3 before = you.transform().position();
    axes(c.h, c.v);
    runSeconds(1.0f);
    axes(0.0f, 0.0f);
    // Two frames without input bring the animator's speed back to zero before it is checked.
    engine.runFrames(2);
    const glm::vec2 moved = ground(you.transform().position() - before);
    EXPECT_NEAR(glm::length(moved), 5.0f, 0.15f) << c.cameraYaw << " " << c.v;
    EXPECT_GT(glm::dot(glm::normalize(moved), c.direction), 0.999f) << c.cameraYaw << " " << c.v;
    EXPECT_NEAR(you.anim->getFloat("speed"), 0.0f, 1e-6f);
  }
}

// The body turns 45 degrees in that second while the path stays straight along +x; moved.y holds
// the z distance.
TEST_F(PlayerControllerTest, FullSidewaysInputTurnsAtFortyFiveDegreesASecondAndMovesSideways) {
  axes(1.0f, 0.0f);
  runSeconds(1.0f);
  EXPECT_NEAR(yawDegrees(), 45.0f, 1.0f);
  const glm::vec2 moved = ground(you.transform().position());
  EXPECT_NEAR(moved.x, 5.0f, 0.15f);
  EXPECT_NEAR(moved.y, 0.0f, 0.05f);
  EXPECT_FLOAT_EQ(you.anim->getFloat("speed"), 1.0f);
}

TEST_F(PlayerControllerTest, NoInputAndAttacksDoNotMoveIt) {
  runSeconds(0.5f);
  EXPECT_EQ(ground(you.transform().position()), glm::vec2(0.0f));
  // The forward input lasts one second, wholly inside the two-second attack.
  you.Attack();
  axes(0.0f, 1.0f);
  runSeconds(1.0f);
  EXPECT_EQ(ground(you.transform().position()), glm::vec2(0.0f));
}

TEST_F(PlayerControllerTest, TwoAttackPressesWithinTwoSecondsPlayOneAttack) {
  you.Attack();
  EXPECT_TRUE(you.isAttacking);
  EXPECT_FALSE(you.anim->getBool("IsIdle"));
  const float variant = you.anim->getFloat("EAIndex");
  EXPECT_TRUE(variant == 0.0f || variant == 1.0f);
  runSeconds(1.0f);
  you.Attack();
  // The first attack ends at 2 seconds, between the checks at 1.95 and 2.05. A restart by the
  // second press would have kept it going until 3.
  runSeconds(0.95f);
  EXPECT_TRUE(you.isAttacking);
  runSeconds(0.1f);
  EXPECT_FALSE(you.isAttacking) << "the second press must not have started a second attack";
  EXPECT_TRUE(you.anim->getBool("IsIdle"));
}

TEST_F(PlayerControllerTest, AnAttackEndsARoarEarlyAndTheRoarsEndClearsItAgain) {
  you.Attack();
  runSeconds(1.0f);
  you.PlayRoarAnim();
  EXPECT_TRUE(you.RoarCam->activeSelf());
  // At 2.1 seconds the attack that began first has ended and cleared isAttacking, although the
  // roar begun at 1.0 still plays. The roar's own end then clears isWin and switches its camera
  // off.
  runSeconds(1.1f);
  EXPECT_FALSE(you.isAttacking);
  EXPECT_TRUE(you.anim->getBool("isWin"));
  runSeconds(2.0f);
  EXPECT_FALSE(you.anim->getBool("isWin"));
  EXPECT_FALSE(you.RoarCam->activeSelf());
}

// Damage comes on entering contact. The first entry happens before the attack, so it does no harm;
// moving the deer out and in again makes a new entry while the attack still runs, and takes 10 of
// its 100 health.
TEST_F(PlayerControllerTest, ItsBiteHurtsAnAnimalOnlyWhileAttackingOncePerEntry) {
  Kelvo::AnimalController& deer = animal("Deer", {0.0f, 0.0f, 6.0f}, {.health = 100.0f});
  engine.runFrames(2);
  const auto moveDeerTo = [&](float z) {
    deer.transform().setPosition(glm::vec3(0.0f, 0.0f, z));
    engine.runFrames(3);
  };
  moveDeerTo(1.6f);  // its body now holds the bite ball
  EXPECT_FLOAT_EQ(deer.health, 100.0f);
  you.Attack();
  runSeconds(0.5f);
  EXPECT_FLOAT_EQ(deer.health, 100.0f) << "staying in contact is no new blow";
  moveDeerTo(6.0f);
  moveDeerTo(1.6f);
  EXPECT_FLOAT_EQ(deer.health, 90.0f);
}

TEST_F(PlayerControllerTest, AnEmptyBarDiesOnceHoweverManyBlowsFollow) {
  // 0.005 a blow: the 200th leaves a float's rounding on the bar, the 201st empties it.
  hit(199);
  EXPECT_EQ(linesWith(kNoOffer), 0);
  EXPECT_GT(you.HealthBar->fillAmount, 0.0f);
  hit(2);
  EXPECT_LE(you.HealthBar->fillAmount, 0.0f);
  EXPECT_TRUE(you.anim->getBool("isDeath"));
  hit(20);
  EXPECT_EQ(linesWith(kNoOffer), 1);
}

TEST_F(PlayerControllerTest, ReviveAfterADeathDuringAnAttackAndARoarLetsItMoveAttackAndDieAgain) {
  you.Attack();
  you.PlayRoarAnim();
  hit(201);
  ASSERT_TRUE(you.isDead());
  runSeconds(4.0f);  // the cancelled end steps would have run by now
  you.Revive();
  EXPECT_FALSE(you.isAttacking);
  EXPECT_FALSE(you.anim->getBool("isWin"));
  EXPECT_FALSE(you.anim->getBool("isDeath"));
  EXPECT_FALSE(you.RoarCam->activeSelf());
  EXPECT_FLOAT_EQ(you.HealthBar->fillAmount, 1.0f);
  EXPECT_FLOAT_EQ(you.health, you.maxHealth);
  axes(0.0f, 1.0f);
  runSeconds(0.5f);
  EXPECT_GT(you.transform().position().z, 2.0f);
  axes(0.0f, 0.0f);
  you.Attack();
  EXPECT_TRUE(you.isAttacking);
  // The bar was refilled, so 195 blows at 0.005 leave it above zero; six more make 201 and bring
  // the second death.
  hit(195);
  EXPECT_EQ(linesWith(kNoOffer), 1);
  hit(6);
  EXPECT_EQ(linesWith(kNoOffer), 2);
}

}  // namespace
