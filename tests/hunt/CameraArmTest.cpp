/*
 * Checks that the follow camera and the roar camera keep a clear view of the player when animals
 * stand between them. Each camera is described as an arm from a pivot on the player to the
 * camera's rest position, both in player space. The tests put animals on these arms, run one frame
 * so that the cameras react, and then query physics at the camera and along its line of sight. The
 * rest positions have to be read before the crowding starts, since later positions are measured
 * against them.
 */
#include <string>
#include <vector>

#include "hunt/AnimalController.h"
#include "hunt/PlayerController.h"
#include "platform/physics/Physics.h"
#include "tests/hunt/HuntSceneTest.h"

namespace {

constexpr float kClearance = 0.25f;  // a camera this close to a collider would show its inside

// Animals of the level, packed round the player on the lines to both of its cameras.
class CameraArmTest : public HuntSceneTest {
 protected:
  struct Arm {
    gm::Transform* camera;
    glm::vec3 pivot;  // player space
    glm::vec3 rest;   // player space
  };

  // Deals the animals out to the arms in turn and places each on the line from pivot to rest, so
  // the crowd turns with the player.
  void crowd(const std::vector<Arm>& arms, float shift) {
    const auto animals = engine.findObjectsOfType<Kelvo::AnimalController>();
    gm::Transform& player = object("Player").transform();
    for (std::size_t i = 0; i < animals.size(); ++i) {
      const Arm& arm = arms[i % arms.size()];
      // Gives the fraction of the way from pivot to rest: 0.25, 0.55 or 0.85, plus the shift. With
      // two arms, animal 3 goes to arm 1 in row 3 / 2 = 1, at 0.25 + 0.6 * 1 / 2 = 0.55. A seventh
      // animal starts again at 0.25.
      const float along = 0.25f + 0.6f * static_cast<float>((i / arms.size()) % 3) / 2.0f + shift;
      animals[i]->transform().setPosition(player.transformPoint(glm::mix(arm.pivot, arm.rest, along)));
    }
  }

  // Nothing at the camera, and nothing on the line from the player to it.
  void expectClear(const Arm& arm, const std::string& what) {
    // The sphere at the camera finds colliders around it, and the thin cast from the pivot finds
    // those in between. Triggers are ignored because they block no view.
    const glm::vec3 at = arm.camera->position();
    EXPECT_TRUE(
        gm::Physics::overlapSphere(at, kClearance, gm::Physics::kDefaultRaycastLayers, gm::QueryTriggers::Ignore)
            .empty())
        << what << " sits inside a collider";
    const glm::vec3 from = object("Player").transform().transformPoint(arm.pivot);
    EXPECT_FALSE(gm::Physics::sphereCast(from, 0.05f, at - from, glm::length(at - from),
                                         gm::Physics::kDefaultRaycastLayers, gm::QueryTriggers::Ignore))
        << what << " looks through a collider";
  }
};

TEST_F(CameraArmTest, NeitherTheFollowNorTheRoarCameraEverSitsInsideOrBehindAnAnimal) {
  gm::Transform& player = object("Player").transform();
  gm::Transform& follow = object("Main Camera").transform();
  const glm::vec3 followRest = follow.localPosition();
  // The roar must be playing before the lookup below, because an inactive object is not found by
  // name.
  component<Kelvo::PlayerController>("Player").PlayRoarAnim();
  engine.runFrames(1);
  gm::Transform& roar = object("Roar Camera").transform();
  const glm::vec3 roarRest = roar.localPosition();
  const std::vector<Arm> arms{{&follow, glm::vec3(0.0f, 1.2f, 0.0f), followRest},
                              {&roar, glm::vec3(0.0f, 1.1f, 0.0f), roarRest}};

  int pulledIn = 0;
  // Eight turns of 45 degrees make a full circle, and the shift cycles through 0, 0.05 and 0.10 so
  // that the animals do not stand at the same fractions every turn.
  for (int turn = 0; turn < 8; ++turn) {
    player.setEulerAngles(glm::vec3(0.0f, 45.0f * static_cast<float>(turn), 0.0f));
    crowd(arms, 0.05f * static_cast<float>(turn % 3));
    engine.runFrames(1);
    for (const Arm& arm : arms) {
      expectClear(arm, arm.camera->sceneObject().name() + " at turn " + std::to_string(turn));
      // Distance from rest is what counts, so a camera that swung aside is included as well as one
      // drawn closer. Eight turns with two cameras give the 16 expected below.
      pulledIn += glm::length(arm.camera->localPosition() - arm.rest) > 0.5f ? 1 : 0;
    }
  }
  EXPECT_EQ(pulledIn, 16) << "every view had an animal in the way";

  // The crowd gone, both cameras stand where they were built again.
  for (Kelvo::AnimalController* animal : engine.findObjectsOfType<Kelvo::AnimalController>()) {
    animal->transform().setPosition(player.position() + glm::vec3(200.0f, 0.0f, 0.0f));
  }
  player.setPosition(glm::vec3(0.0f, 0.1f, 0.0f));
  engine.runFrames(1);
  EXPECT_NEAR(glm::length(follow.localPosition() - followRest), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(roar.localPosition() - roarRest), 0.0f, 1e-4f);
}

TEST_F(CameraArmTest, TheRoarCameraSwitchedOnBehindAnAnimalTakesTheClearSideAtFullLengthFacingThePlayer) {
  gm::Transform& player = object("Player").transform();
  gm::Transform& roar =
      component<Kelvo::PlayerController>("Player").RoarCam->transform();  // inactive: not found by name
  // Read before the roar starts, while no animal has yet been put on the arm.
  const glm::vec3 built = roar.localPosition();
  const glm::vec3 pivot(0.0f, 1.1f, 0.0f);
  auto animals = engine.findObjectsOfType<Kelvo::AnimalController>();
  ASSERT_FALSE(animals.empty());
  // All the animals go far away first, so the one put back halfway along the arm is the only one
  // of them in the way.
  for (Kelvo::AnimalController* animal : animals) animal->transform().setPosition(glm::vec3(300.0f, 0.0f, 300.0f));
  animals.front()->transform().setPosition(player.transformPoint(glm::mix(pivot, built, 0.5f)));

  component<Kelvo::PlayerController>("Player").PlayRoarAnim();
  engine.runFrames(1);
  const glm::vec3 now = roar.localPosition();
  EXPECT_NEAR(glm::distance(now, pivot), glm::distance(built, pivot), 1e-3f) << "not pulled in: it swung clear";
  // The product is negative only if the two x values have opposite signs, so this relies on the
  // camera being built off the player's centre line.
  EXPECT_LT(now.x * built.x, 0.0f) << "on the other side of the player";
  const glm::vec3 towardPlayer = glm::normalize(player.transformPoint(pivot) - roar.position());
  EXPECT_GT(glm::dot(roar.forward(), towardPlayer), 0.999f);
  // The check uses only the camera and the pivot; the rest position passed here plays no part in
  // it.
  expectClear({&roar, pivot, now}, "the roar camera");
}

}  // namespace
