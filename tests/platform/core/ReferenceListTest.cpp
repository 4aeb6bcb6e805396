/*
 * Clones an object whose component holds handles in several shapes: single, in a vector, in an
 * array and inside nested structs. Targets within the cloned tree must be swapped for their
 * counterparts in the copy, while a target outside it stays as it was. The component takes part by
 * returning its handles from references(), and onCloned runs after the swap.
 */
#include <array>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

using namespace gm;

namespace {

class Part : public Component {};

// Holds references of every listed shape into its own template and one out of it.
class Rig : public Behaviour {
 public:
  struct Slot {
    Ref<SceneObject> root;
    Ref<Part> part;
    // A struct that holds handles lists them itself, which lets the outer list name the vector of
    // slots as a single entry.
    auto references() { return std::tie(root, part); }
  };
  Ref<SceneObject> self;
  Ref<Part> part;
  std::vector<Ref<SceneObject>> children;
  std::array<Ref<Part>, 2> pair;
  std::vector<Slot> slots;
  Ref<SceneObject> outside;
  Ref<SceneObject> empty;
  // A raw pointer left out of the list. It keeps what part pointed to when onCloned ran, so the
  // order of swap and callback can be checked later.
  Part* partSeenWhenCloned = nullptr;

  auto references() { return std::tie(self, part, children, pair, slots, outside, empty); }
  void onCloned() override { partSeenWhenCloned = part.get(); }
};

class ReferenceListTest : public ::testing::Test {
 protected:
  Engine engine{EngineConfig{.installRuntimeSystems = false}};
};

TEST_F(ReferenceListTest, AClonePointsEveryListedReferenceIntoItselfAndKeepsTheOthers) {
  SceneObject& root = engine.createObject("rig");
  SceneObject& arm = engine.createObject("arm", &root.transform());
  SceneObject& leg = engine.createObject("leg", &root.transform());
  Part& armPart = arm.addComponent<Part>();
  Part& legPart = leg.addComponent<Part>();
  SceneObject& elsewhere = engine.createObject("elsewhere");
  Rig& rig = root.addComponent<Rig>([&](Rig& r) {
    r.self = root;
    r.part = armPart;
    r.children = {arm, leg};
    // The leg's part comes first here, against the order of creation, so the copy must keep
    // positions as well as targets.
    r.pair = {legPart, armPart};
    r.slots = {{leg, legPart}};
    r.outside = elsewhere;
  });

  SceneObject& copy = engine.instantiate(root);
  Rig& copied = *copy.getComponent<Rig>();
  // Children are copied in order, so index 0 is the arm and index 1 the leg.
  SceneObject& armCopy = copy.transform().child(0)->sceneObject();
  SceneObject& legCopy = copy.transform().child(1)->sceneObject();
  Part* armPartCopy = armCopy.getComponent<Part>();
  Part* legPartCopy = legCopy.getComponent<Part>();
  EXPECT_EQ(copied.self.get(), &copy);
  EXPECT_EQ(copied.part.get(), armPartCopy);
  EXPECT_EQ(copied.children, (std::vector<Ref<SceneObject>>{armCopy, legCopy}));
  EXPECT_EQ(copied.pair[0].get(), legPartCopy);
  EXPECT_EQ(copied.pair[1].get(), armPartCopy);
  ASSERT_EQ(copied.slots.size(), 1u);
  EXPECT_EQ(copied.slots[0].root.get(), &legCopy);
  EXPECT_EQ(copied.slots[0].part.get(), legPartCopy);
  EXPECT_EQ(copied.outside.get(), &elsewhere) << "a reference out of the template stays";
  EXPECT_FALSE(copied.empty);
  EXPECT_EQ(copied.partSeenWhenCloned, armPartCopy) << "the copy step runs after the references are pointed";
  EXPECT_EQ(rig.part.get(), &armPart) << "the template keeps its own";
  EXPECT_EQ(rig.slots[0].root.get(), &leg);
}

}  // namespace
