/*
 * Builds models of each kind and holds them to what is looked up by name: the parts below "body",
 * the clips, the idle clip, the layer and the shadow. A fixture gives each test its own engine;
 * models are built without being handed that engine, yet its frames play their clips and draw
 * them, so it has to exist before the first build. Poses and bounds are read after at least one
 * frame has run. The shadow test also looks at the draw list of the last frame, where all its
 * models are still standing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "assets/ModelBuilder.h"
#include "assets/ModelClips.h"
#include "platform/animation/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"

namespace {

class Models : public ::testing::Test {
 protected:
  gm::Engine engine;
};

TEST_F(Models, EveryKindHasItsNamedPartsAndADistinctBodyColour) {
  // Holds one entry for each different colour, so at the end its size equals the number of kinds
  // only if no two bodies share one.
  std::set<std::tuple<float, float, float>> colours;
  for (gm::ModelKind kind : gm::kAllModelKinds) {
    gm::SceneObject& model = gm::ModelBuilder::build(kind);
    EXPECT_EQ(model.name(), gm::modelKindName(kind));
    const gm::Transform* body = model.transform().find("body");
    // Stops the test here, since the lines below look for parts through this pointer.
    ASSERT_NE(body, nullptr) << model.name();
    const bool twoLegs =
        kind == gm::ModelKind::Gorilla || kind == gm::ModelKind::Hunter || kind == gm::ModelKind::Soldier;
    const std::vector<std::string> parts =
        twoLegs
            ? std::vector<std::string>{"head", "leg_left", "leg_right", "arm_left", "arm_right"}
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
  // Spelling and case differ between kinds, such as "run" for the lion and "Run" for the wolf, and
  // "lopp Sleep" is asked for just as written. Tidying a name here alone would ask for another
  // clip. The lists name clips that must exist; a model may carry more.
  const struct {
    gm::ModelKind kind;
    std::vector<const char*> clips;
  } cases[] = {
      {gm::ModelKind::Gorilla,
       {"Walk", "Run", "Jump", "Fight Idle", "Fight Idle 01", "Attack", "Attack Boxing", "Attack Combo In Place",
        "Death Back", "Death Front", "2LegsDeath"}},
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
  // The reference rotation below is read after this first frame, so it is the pose the model shows
  // once it is running.
  engine.runFrames(1);
  gm::Transform* leg = lion.transform().find("body/leg_front_left");
  gm::Transform* body = lion.transform().find("body");
  ASSERT_NE(leg, nullptr);
  const glm::quat legAtRest = leg->localRotation();
  auto* animation = lion.getComponent<gm::Animation>();
  animation->play("Walk");
  engine.runFrames(15);
  // Multiplying by the inverse of the first rotation leaves just the turn between the two poses.
  // Its angle is in radians, hence the converted limit of 5 degrees.
  EXPECT_GT(glm::angle(leg->localRotation() * glm::inverse(legAtRest)), glm::radians(5.0f));
  animation->play("death");
  engine.runFrames(120);
  // Either side will do, so the sign is dropped: a roll of -90.4 passes as 90.4.
  EXPECT_NEAR(std::abs(body->localEulerAngles().z), 90.0f, 1.0f) << "a dead lion lies on its side";
  EXPECT_TRUE(animation->isPlaying("death")) << "death holds its last pose";
}

TEST_F(Models, DressAGameObjectOnItsLayerAndKnowTheGamesNames) {
  gm::SceneObject& lion = gm::SceneObject::create("LION");
  // Set before dressing, so that the mesh two levels down can be checked for having taken over
  // layer 8.
  lion.setLayer(8);
  const auto kind = gm::modelKindForName(lion.name());
  ASSERT_TRUE(kind.has_value());
  gm::ModelBuilder::dress(lion, *kind);
  const gm::Transform* mesh = lion.transform().find("body/body_mesh");
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->sceneObject().layer(), 8);
  EXPECT_TRUE(lion.getComponent<gm::Animation>()->hasClip("jumpAttack"));
  // A name may hold more than the kind, as "Deer new2" does, but case counts: "LION" is found
  // above and "lion" is not.
  EXPECT_EQ(gm::modelKindForName("Deer new2"), gm::ModelKind::Deer);
  EXPECT_EQ(gm::modelKindForName("Soldier"), gm::ModelKind::Soldier);
  EXPECT_FALSE(gm::modelKindForName("lion").has_value()) << "names are exact";
}

// The x / z box of a model's own parts, its shadow left out.
struct Footprint {
  // The corners start the wrong way round, so the first part replaces both. With no parts at all
  // the size would stay near -2e9, and the shadow's upper limit below would fail.
  glm::vec2 lo{1e9f};
  glm::vec2 hi{-1e9f};
};
Footprint partsFootprint(gm::SceneObject& model) {
  Footprint box;
  for (const gm::MeshRenderer* r : model.getComponentsInChildren<gm::MeshRenderer>(true)) {
    // With the shadow counted, the box would be at least as large as the disc, and the upper size
    // limit in the test could never fail.
    if (r->sceneObject().name() == gm::ModelBuilder::kShadowName) continue;
    const gm::Bounds b = r->bounds();
    // The second component holds world z, so axis 1 of the box is z and not height.
    box.lo = glm::min(box.lo, glm::vec2(b.min().x, b.min().z));
    box.hi = glm::max(box.hi, glm::vec2(b.max().x, b.max().z));
  }
  return box;
}

TEST_F(Models, EachLiesOnOneSeeThroughShadowTheSizeOfItsFootprint) {
  gm::SceneObject& eye = engine.createObject("Eye");
  // The small step back in z keeps the view off the vertical, where an upright look-at has no
  // defined roll.
  eye.transform().setPosition(glm::vec3(0.0f, 40.0f, -1.0f));
  eye.transform().lookAt(glm::vec3(0.0f));
  eye.addComponent<gm::Camera>();
  float x = -12.0f;
  for (gm::ModelKind kind : gm::kAllModelKinds) {
    // Still, so the parts are where they rest (clips swing limbs out).
    gm::SceneObject& model = gm::ModelBuilder::buildStill(kind);
    model.transform().setPosition(glm::vec3(x, 0.0f, 0.0f));
    // Models stay where they are put, in a row from -12 in steps of 2.5, so the fifth stands at
    // -2. That leaves all of them in the scene for the draw count after the loop.
    x += 2.5f;
    engine.runFrames(1);
    const gm::Transform* shadow = model.transform().find(gm::ModelBuilder::kShadowName);
    ASSERT_NE(shadow, nullptr) << model.name();
    const auto* disc = shadow->sceneObject().getComponent<gm::MeshRenderer>();
    ASSERT_NE(disc, nullptr);
    EXPECT_GT(disc->color.a, 0.15f) << model.name();
    EXPECT_LT(disc->color.a, 0.6f) << model.name() << ": see-through, the ground shows";
    const gm::Bounds b = disc->bounds();
    EXPECT_GT(b.min().y, 0.0f) << model.name() << ": above the ground, not in it";
    EXPECT_LT(b.max().y, 0.06f) << model.name() << ": flat on the ground";
    const Footprint parts = partsFootprint(model);
    for (int axis = 0; axis < 2; ++axis) {
      const float body = parts.hi[axis] - parts.lo[axis];
      const float discSize = axis == 0 ? b.size.x : b.size.z;
      // The limits scale with the model: for parts 2 units wide, the disc must measure between 1.5
      // and 2.1, with its centre within 0.1 of theirs.
      EXPECT_GT(discSize, 0.75f * body) << model.name() << " axis " << axis;
      EXPECT_LT(discSize, 1.05f * body) << model.name() << " axis " << axis;
      const float centre = axis == 0 ? b.center.x : b.center.z;
      EXPECT_NEAR(centre, 0.5f * (parts.lo[axis] + parts.hi[axis]), 0.05f * body) << model.name();
    }
  }
  // The last pass of the loop ran this frame with every model in place, so a single draw list is
  // enough to count all the shadows.
  const gm::FrameRecord& frame = engine.system<gm::RenderSystem>().lastFrame();
  const gm::CameraPass* pass = frame.camera("Eye");
  ASSERT_NE(pass, nullptr);
  int shadows = 0;
  for (const gm::DrawItem& item : pass->items) shadows += item.object == gm::ModelBuilder::kShadowName ? 1 : 0;
  EXPECT_EQ(shadows, static_cast<int>(gm::kAllModelKinds.size())) << "one shadow drawn per model";
}

TEST_F(Models, StartOnTheirIdleClip) {
  for (gm::ModelKind kind : {gm::ModelKind::Gorilla, gm::ModelKind::Deer}) {
    // Nothing calls play here: the clip has to be running from the build alone.
    gm::SceneObject& model = gm::ModelBuilder::build(kind);
    engine.runFrames(1);
    EXPECT_TRUE(model.getComponent<gm::Animation>()->isPlaying(gm::modelIdleClip(kind))) << model.name();
  }
}

}  // namespace
