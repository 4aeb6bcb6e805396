#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "assets/ModelBuilder.h"
#include "assets/ModelClips.h"
#include "platform/animation/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace {

class Models : public ::testing::Test {
 protected:
  gm::Engine engine;
};

TEST_F(Models, EveryKindHasItsNamedPartsAndADistinctBodyColour) {
  std::set<std::tuple<float, float, float>> colours;
  for (gm::ModelKind kind : gm::kAllModelKinds) {
    gm::SceneObject& model = gm::ModelBuilder::build(kind);
    EXPECT_EQ(model.name(), gm::modelKindName(kind));
    const gm::Transform* body = model.transform().find("body");
    ASSERT_NE(body, nullptr) << model.name();
    const bool twoLegs = kind == gm::ModelKind::Gorilla || kind == gm::ModelKind::Hunter || kind == gm::ModelKind::Soldier;
    const std::vector<std::string> parts =
        twoLegs ? std::vector<std::string>{"head", "leg_left", "leg_right", "arm_left", "arm_right"}
                : std::vector<std::string>{"head", "leg_front_left", "leg_front_right", "leg_back_left", "leg_back_right"};
    for (const std::string& part : parts) EXPECT_NE(body->find(part), nullptr) << model.name() << " " << part;
    const auto* mesh = body->find("body_mesh")->sceneObject().getComponent<gm::MeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->color, gm::modelBodyColor(kind));
    colours.insert({mesh->color.r, mesh->color.g, mesh->color.b});
  }
  EXPECT_EQ(colours.size(), gm::kAllModelKinds.size());
}

TEST_F(Models, CarryTheClipsTheGamesPlayByName) {
  const struct {
    gm::ModelKind kind;
    std::vector<const char*> clips;
  } cases[] = {
      {gm::ModelKind::Gorilla, {"Walk", "Run", "Jump", "Fight Idle", "Fight Idle 01", "Attack", "Attack Boxing",
                                "Attack Combo In Place", "Death Back", "Death Front", "2LegsDeath"}},
      {gm::ModelKind::Lion, {"idle", "jumpAttack", "run", "death"}},
      {gm::ModelKind::Wolf, {"Rest", "Attack Jump", "Run", "Death", "lopp Sleep"}},
      {gm::ModelKind::Bear, {"4LegsRoar", "2LegsClawsAttackL", "run", "2LegsDeath"}},
      {gm::ModelKind::Hippo, {"idle2", "bite", "run", "death"}},
      {gm::ModelKind::Zebra, {"idleLookAround", "galop", "death"}},
      {gm::ModelKind::Deer, {"Eating", "RunLoop", "Death"}},
      {gm::ModelKind::Cheetah, {"Fight Idle", "Attack", "Slow Run", "Death"}},
      {gm::ModelKind::Panther, {"Fight Idle", "Attack", "Slow Run", "Death", "Sleeping", "Wake Up", "Fight Idle 01"}},
      {gm::ModelKind::Elephant, {"idleEat", "ambleTuskAttack", "death"}},
      {gm::ModelKind::Hunter, {"Run", "Daying_on_belt"}},
      {gm::ModelKind::Soldier, {"FireReady_squat"}},
  };
  for (const auto& c : cases) {
    gm::SceneObject& model = gm::ModelBuilder::build(c.kind);
    auto* animation = model.getComponent<gm::Animation>();
    ASSERT_NE(animation, nullptr);
    for (const char* clip : c.clips) EXPECT_TRUE(animation->hasClip(clip)) << model.name() << ": " << clip;
  }
}

TEST_F(Models, ClipsMoveTheNamedParts) {
  gm::SceneObject& lion = gm::ModelBuilder::build(gm::ModelKind::Lion);
  engine.runFrames(1);
  gm::Transform* leg = lion.transform().find("body/leg_front_left");
  gm::Transform* body = lion.transform().find("body");
  ASSERT_NE(leg, nullptr);
  const glm::quat legAtRest = leg->localRotation();
  auto* animation = lion.getComponent<gm::Animation>();
  animation->play("Walk");
  engine.runFrames(15);
  EXPECT_GT(glm::angle(leg->localRotation() * glm::inverse(legAtRest)), glm::radians(5.0f));
  animation->play("death");
  engine.runFrames(120);
  EXPECT_NEAR(std::abs(body->localEulerAngles().z), 90.0f, 1.0f) << "a dead lion lies on its side";
  EXPECT_TRUE(animation->isPlaying("death")) << "death holds its last pose";
}

TEST_F(Models, DressAGameObjectOnItsLayerAndKnowTheGamesNames) {
  gm::SceneObject& lion = gm::SceneObject::create("LION");
  lion.setLayer(8);
  const auto kind = gm::modelKindForName(lion.name());
  ASSERT_TRUE(kind.has_value());
  gm::ModelBuilder::dress(lion, *kind);
  const gm::Transform* mesh = lion.transform().find("body/body_mesh");
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->sceneObject().layer(), 8);
  EXPECT_TRUE(lion.getComponent<gm::Animation>()->hasClip("jumpAttack"));
  EXPECT_EQ(gm::modelKindForName("Deer new2"), gm::ModelKind::Deer);
  EXPECT_EQ(gm::modelKindForName("Soldier"), gm::ModelKind::Soldier);
  EXPECT_FALSE(gm::modelKindForName("lion").has_value()) << "names are exact";
}

TEST_F(Models, StartOnTheirIdleClip) {
  for (gm::ModelKind kind : {gm::ModelKind::Gorilla, gm::ModelKind::Deer}) {
    gm::SceneObject& model = gm::ModelBuilder::build(kind);
    engine.runFrames(1);
    EXPECT_TRUE(model.getComponent<gm::Animation>()->isPlaying(gm::modelIdleClip(kind))) << model.name();
  }
}

}  // namespace
