// What the games rely on in the models: every part a clip or a scene names,
// and the box round the drawn parts that the colliders are sized from.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/ModelBuilder.h"
#include "platform/animation/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "scenes/rampage/RampageModels.h"

namespace {

using gm::ModelKind;

// Dressed as the rampage level dresses them, so the game's own clips are on.
gm::SceneObject& dressed(ModelKind kind) {
  gm::SceneObject& object = gm::SceneObject::create(std::string(gm::modelKindName(kind)));
  switch (kind) {
    case ModelKind::Gorilla:
      RampageModels::dressGorilla(object);
      break;
    case ModelKind::Hunter:
      RampageModels::dressHunter(object);
      break;
    case ModelKind::Soldier:
      RampageModels::dressSoldier(object);
      break;
    default:
      // Kinds without a rampage dressing of their own get the builder's plain one.
      gm::ModelBuilder::dress(object, kind);
      break;
  }
  return object;
}

// Clips name their parts without a path: anywhere under the model.
const gm::Transform* partNamed(const gm::Transform& under, const std::string& name) {
  // Searches depth first and returns the first exact match, or null when the whole subtree has
  // none. The starting transform itself is not compared.
  for (const gm::Transform* child : under.children()) {
    if (child->sceneObject().name() == name) return child;
    if (const gm::Transform* found = partNamed(*child, name)) return found;
  }
  return nullptr;
}

class ModelContract : public ::testing::Test {
 protected:
  gm::Engine engine;
};

TEST_F(ModelContract, EveryPartAClipMovesIsThere) {
  for (ModelKind kind : gm::kAllModelKinds) {
    gm::SceneObject& model = dressed(kind);
    const auto* animation = model.getComponent<gm::Animation>();
    // Fatal because the pointer is used just below; it ends the test at the first model without an
    // animation.
    ASSERT_NE(animation, nullptr) << model.name();
    // A set, since many clips move the same part and each name needs looking up only once.
    std::set<std::string> parts;
    for (const gm::AnimationState* state : animation->states()) {
      for (const gm::AnimationTrack& track : state->clip().tracks()) parts.insert(track.part());
    }
    // Without this, a model whose clips have no tracks would pass with nothing checked.
    EXPECT_FALSE(parts.empty()) << model.name();
    for (const std::string& part : parts) {
      EXPECT_NE(partNamed(model.transform(), part), nullptr) << model.name() << " lacks \"" << part << "\"";
    }
  }
}

TEST_F(ModelContract, KeepsThePartsTheScenesFindByName) {
  // These are full paths from the model's root, unlike the bare names in clips. A head moved out
  // from under the body would still satisfy partNamed() but fails here.
  const std::vector<std::string> fourLegs{"body",
                                          "body/head",
                                          "body/tail",
                                          "body/leg_front_left",
                                          "body/leg_front_right",
                                          "body/leg_back_left",
                                          "body/leg_back_right"};
  const std::vector<std::string> twoLegs{"body",           "body/head",     "body/leg_left",
                                         "body/leg_right", "body/arm_left", "body/arm_right"};
  for (ModelKind kind : gm::kAllModelKinds) {
    gm::SceneObject& model = dressed(kind);
    const bool biped = kind == ModelKind::Gorilla || kind == ModelKind::Hunter || kind == ModelKind::Soldier;
    // A copy, so what is removed or added for one kind does not reach the next.
    std::vector<std::string> wanted = biped ? twoLegs : fourLegs;
    // Index 2 is "body/tail", after "body" and "body/head". The erase goes by position, so
    // reordering fourLegs would drop a different part from the bear's list.
    if (kind == ModelKind::Bear) wanted.erase(wanted.begin() + 2);  // a bear has no tail to speak of
    if (kind == ModelKind::Gorilla) {
      // The gorilla needs these on top of the two-legged list, with each fist hanging under its
      // arm.
      for (const char* part : {"body/chest", "body/arm_left/fist_left", "body/arm_right/fist_right"}) {
        wanted.emplace_back(part);
      }
    }
    // The shadow is wanted on every kind, directly under the root.
    wanted.emplace_back(gm::ModelBuilder::kShadowName);
    for (const std::string& part : wanted) {
      EXPECT_NE(model.transform().find(part), nullptr) << model.name() << " lacks \"" << part << "\"";
    }
  }
}

// The box each kind's colliders are sized from, as the games have always had it.
TEST_F(ModelContract, KeepTheBoxTheCollidersAreSizedFrom) {
  // Holds the middle and the full size, not half extents.
  struct Box {
    ModelKind kind;
    glm::vec3 centre;
    glm::vec3 size;
  };
  // Each box stands on the ground: its centre's y is half its height, to within rounding, as in
  // the gorilla's 1.1125 and 2.2250. Along z a box may sit off the origin: the bear's runs from
  // 0.3 - 1.25 = -0.95 to 1.55. A model edit that moves an outer part shifts these numbers, and
  // the colliders with them.
  const Box boxes[] = {
      {ModelKind::Gorilla, {0.0000f, 1.1125f, 0.0000f}, {1.8440f, 2.2250f, 1.0574f}},
      {ModelKind::Lion, {0.0000f, 0.8825f, -0.0338f}, {0.8000f, 1.7650f, 3.0125f}},
      {ModelKind::Wolf, {0.0000f, 0.7025f, 0.0623f}, {0.5000f, 1.4050f, 2.4254f}},
      {ModelKind::Bear, {0.0000f, 0.8350f, 0.3000f}, {1.0000f, 1.6700f, 2.5000f}},
      {ModelKind::Hippo, {0.0000f, 0.7225f, 0.4229f}, {1.4000f, 1.4450f, 3.6542f}},
      {ModelKind::Zebra, {0.0000f, 1.0778f, 0.0721f}, {0.6400f, 2.1557f, 2.8858f}},
      {ModelKind::Deer, {0.0000f, 1.2423f, 0.1530f}, {0.5000f, 2.4846f, 2.1440f}},
      {ModelKind::Cheetah, {0.0000f, 0.7325f, -0.1692f}, {0.4500f, 1.4650f, 2.6845f}},
      {ModelKind::Panther, {0.0000f, 0.7087f, -0.1709f}, {0.5500f, 1.4175f, 2.9218f}},
      {ModelKind::Elephant, {0.0000f, 1.5075f, 0.3325f}, {1.7000f, 3.0150f, 4.0251f}},
      {ModelKind::Hunter, {0.0000f, 1.0550f, 0.2000f}, {0.9520f, 2.1100f, 0.9000f}},
      {ModelKind::Soldier, {0.0000f, 1.0050f, 0.2500f}, {0.9520f, 2.0100f, 1.0000f}},
  };
  for (const Box& box : boxes) {
    gm::SceneObject& model = dressed(box.kind);
    const gm::Bounds bounds = RampageModels::localBounds(model);
    for (int axis = 0; axis < 3; ++axis) {
      // The table is rounded to four decimals, so a thousandth leaves room for that but not for a
      // visible change of shape.
      EXPECT_NEAR(bounds.center[axis], box.centre[axis], 1e-3f) << model.name() << " axis " << axis;
      EXPECT_NEAR(bounds.size[axis], box.size[axis], 1e-3f) << model.name() << " axis " << axis;
    }
  }
}

}  // namespace
