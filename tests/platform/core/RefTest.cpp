/*
 * Shows that a Ref reads as null once its target is destroyed, even after the slot behind it has
 * gone to a new object. The tests keep handles across the end-of-frame sweep, cloning, scene loads
 * and the end of an engine. Slots are shared between engines, so a stale handle must stay empty
 * when a later engine takes over its slot.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/RefSlots.h"
#include "platform/core/SceneObject.h"

using namespace gm;

namespace {

class Marker : public Component {
 public:
  int value = 0;
};

class RefTest : public ::testing::Test {
 protected:
  Engine engine{EngineConfig{.installRuntimeSystems = false}};
};

TEST_F(RefTest, AHandleToADestroyedTargetReadsEmptyAfterItsSlotGoesToANewObject) {
  SceneObject& old = engine.createObject("old");
  const Ref<SceneObject> oldObject(old);
  const Ref<Marker> oldMarker(old.addComponent<Marker>());
  // A handle to the base type made from one to the derived type must go empty along with it.
  const Ref<Component> oldAsComponent(oldMarker);
  engine.destroy(old);
  engine.step();

  // The freed slots are handed out again: no new slot is taken.
  const std::uint32_t slotsBefore = RefSlots::used();
  SceneObject& fresh = engine.createObject("fresh");
  Marker& freshMarker = fresh.addComponent<Marker>();
  // This is the precondition of the test: if new slots had been taken, the empty handles below
  // would prove nothing about reuse.
  ASSERT_EQ(RefSlots::used(), slotsBefore);

  EXPECT_EQ(oldObject.get(), nullptr);
  EXPECT_EQ(oldMarker.get(), nullptr);
  EXPECT_EQ(oldAsComponent.get(), nullptr);
  EXPECT_FALSE(oldObject);
  EXPECT_EQ(Ref<SceneObject>(fresh).get(), &fresh);
  EXPECT_EQ(Ref<Marker>(freshMarker).get(), &freshMarker);
  EXPECT_FALSE(oldMarker == Ref<Marker>(freshMarker));
}

TEST_F(RefTest, ACopiedTargetHasItsOwnHandleAndOutlivesTheOriginal) {
  SceneObject& original = engine.createObject("original");
  original.addComponent<Marker>().value = 7;
  SceneObject& copy = engine.instantiate(original);
  const Ref<Marker> originalMarker(original.getComponent<Marker>());
  const Ref<Marker> copiedMarker(copy.getComponent<Marker>());
  ASSERT_NE(originalMarker.get(), copiedMarker.get());

  engine.destroy(original);
  engine.step();
  EXPECT_FALSE(originalMarker);
  ASSERT_TRUE(copiedMarker);
  EXPECT_EQ(copiedMarker->value, 7);
  // Fills the slots the original gave up, to show that the copy's handle does not depend on them.
  engine.createObject("takes the freed slots").addComponent<Marker>();
  EXPECT_EQ(copiedMarker.get(), copy.getComponent<Marker>());
}

TEST_F(RefTest, HandlesFollowTheirTargetsThroughSceneLoadsAndReadEmptyOnceTheEngineIsGone) {
  engine.scenes().registerScene("rampage", "Next", [](Scene& scene) { scene.createObject("next"); });
  engine.scenes().setGame("rampage");
  SceneObject& kept = engine.createObject("kept");
  kept.keepAcrossSceneLoads();
  const Ref<SceneObject> keptRef(kept);
  const Ref<Marker> keptMarker(kept.addComponent<Marker>());
  const Ref<SceneObject> sceneOnly(engine.createObject("scene only"));
  // Switches scenes at once, without a step. The marked object stays at the same address, while
  // the unmarked one is gone.
  ASSERT_TRUE(engine.scenes().loadNow("Next"));
  EXPECT_EQ(keptRef.get(), &kept);
  EXPECT_TRUE(keptMarker);
  EXPECT_FALSE(sceneOnly);

  // Held past the engine, as a static handle is, and past the next engine taking the slots.
  Ref<SceneObject> outlived;
  {
    // A second engine beside the fixture's. It ends with the block and takes its object with it,
    // while the handle declared outside lives on.
    Engine inner{EngineConfig{.installRuntimeSystems = false}};
    outlived = Ref<SceneObject>(inner.createObject("inner"));
    ASSERT_TRUE(outlived);
  }
  EXPECT_FALSE(outlived);
  Engine next{EngineConfig{.installRuntimeSystems = false}};
  next.createObject("takes the freed slot");
  EXPECT_FALSE(outlived);
}

TEST_F(RefTest, ATargetOutsideAnyObjectIsReferableUntilDestroyed) {
  auto loose = std::make_unique<Marker>();
  const Ref<Marker> ref(*loose);
  EXPECT_EQ(ref.get(), loose.get());
  // No object or engine owns this component, so the handle empties through its destruction alone,
  // without a step.
  loose.reset();
  EXPECT_FALSE(ref);
}

}  // namespace
