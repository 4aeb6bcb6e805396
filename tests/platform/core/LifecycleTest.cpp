/*
 * Fixes the order and timing of the callbacks a behaviour gets, from creation to destruction. A
 * Recorder writes "object:callback" strings into one shared list, and the tests step the engine
 * and compare that list. Creation and enabling happen at once on an active object, frame callbacks
 * happen inside a step, and an ordinary destroy waits for the end of the step. The last tests look
 * at the callback flags kept per component type and at lookup by name and tag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

using namespace gm;

namespace {

// Shared by all recorders in the file, so entries from different objects interleave in the order
// they really happened. The fixture empties it before a test starts.
std::vector<std::string> calls;

// Records every lifecycle callback with its object's name.
class Recorder : public Behaviour {
 public:
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onFirstFrame() override { note("first"); }
  void onFrame() override { note("frame"); }
  void onLateFrame() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

 private:
  void note(const char* what) { calls.push_back(name() + ":" + what); }
};

// Overrides nothing per frame: it must never sit on a frame list.
class Quiet : public Behaviour {};

// Makes a new object with a Recorder in the middle of its own frame.
class Spawner : public Behaviour {
 public:
  void onFrame() override {
    // Without the flag a new child would be made on each frame, and the exact lists in the test
    // would not hold.
    if (spawned) return;
    spawned = true;
    SceneObject::create("child").addComponent<Recorder>();
  }
  bool spawned = false;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  // Runs without the runtime systems, as these tests need only objects, behaviours and steps.
  Engine engine{EngineConfig{.installRuntimeSystems = false}};
};

TEST_F(LifecycleTest, CallbacksRunInLifecycleOrder) {
  SceneObject& a = engine.createObject("a");
  a.addComponent<Recorder>();
  EXPECT_EQ(calls, (std::vector<std::string>{"a:create", "a:enable"}));
  engine.step();
  engine.step();
  // Only a request: the step after it still delivers a frame and a late frame, which is why those
  // pairs appear three times before disable and destroy.
  engine.destroy(a);
  engine.step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a:create", "a:enable", "a:first", "a:frame", "a:late", "a:frame",
                                             "a:late", "a:frame", "a:late", "a:disable", "a:destroy"}));
}

TEST_F(LifecycleTest, SetupRunsBeforeCreate) {
  SceneObject& a = engine.createObject("a");
  bool createdBeforeSetup = false;
  // The callback looks at the list while setup is running. A create that had already happened
  // would have left an entry there.
  a.addComponent<Recorder>([&](Recorder&) { createdBeforeSetup = !calls.empty(); });
  EXPECT_FALSE(createdBeforeSetup);
}

TEST_F(LifecycleTest, InactiveAncestorHoldsBackCreateUntilActivated) {
  SceneObject& parent = engine.createObject("parent");
  parent.setActive(false);
  SceneObject& child = engine.createObject("child", &parent.transform());
  child.addComponent<Recorder>();
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(calls.empty());
  // The child's own flag was never touched, yet the held-back create and enable run inside this
  // call, before any step.
  parent.setActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"child:create", "child:enable"}));
  parent.setActive(false);
  EXPECT_EQ(calls.back(), "child:disable");
  engine.step();
  EXPECT_EQ(calls.back(), "child:disable") << "an inactive object gets no frames";
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoFramesButKeepsItsObjectActive) {
  SceneObject& a = engine.createObject("a");
  Recorder& r = a.addComponent<Recorder>();
  engine.step();
  r.setEnabled(false);
  // Drops the entries up to and including the disable, so that the next step is judged alone.
  calls.clear();
  engine.step();
  EXPECT_TRUE(calls.empty());
  // Enabling again repeats the enable callback but neither create nor first frame, as those belong
  // to the component's whole life.
  r.setEnabled(true);
  engine.step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a:enable", "a:frame", "a:late"})) << "first frame runs once only";
}

TEST_F(LifecycleTest, ObjectCreatedMidFrameStartsNextFrame) {
  engine.createObject("spawner").addComponent<Spawner>();
  engine.step();  // spawner's first frame: child made inside onFrame
  // The child was created and enabled inside the spawner's frame, but it gets no callback from the
  // rest of that step, not even the late frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"child:create", "child:enable"}));
  engine.step();
  EXPECT_EQ(calls,
            (std::vector<std::string>{"child:create", "child:enable", "child:first", "child:frame", "child:late"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesHandles) {
  SceneObject& a = engine.createObject("a");
  Recorder& r = a.addComponent<Recorder>();
  Ref<SceneObject> objectRef(a);
  Ref<Recorder> componentRef(r);
  engine.step();
  engine.destroy(a);
  // Code that still holds the object in the frame of the request can go on using it. The handles
  // and the name lookup turn empty together in the next step.
  EXPECT_TRUE(objectRef) << "still there until the sweep";
  EXPECT_EQ(engine.find("a"), &a);
  engine.step();
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_EQ(engine.find("a"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledSeconds) {
  SceneObject& a = engine.createObject("a");
  Ref<SceneObject> ref(a);
  engine.destroy(a, 1.0f);
  // At 1/60 s a frame, 59 frames make 0.983 s and 61 make 1.017 s. Checking on both sides of the 1
  // s mark avoids frame 60, where rounding could decide.
  engine.runFrames(59);
  EXPECT_TRUE(ref);
  engine.runFrames(2);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
  SceneObject& parent = engine.createObject("parent");
  SceneObject& child = engine.createObject("child", &parent.transform());
  child.addComponent<Recorder>();
  Ref<SceneObject> childRef(child);
  engine.destroy(parent);
  // Only the parent was named in the request, so the child's destroy callback shows that the
  // request reaches down the tree.
  engine.step();
  EXPECT_FALSE(childRef);
  EXPECT_EQ(calls.back(), "child:destroy");
}

TEST_F(LifecycleTest, DestroyNowRunsCallbacksAtOnce) {
  SceneObject& a = engine.createObject("a");
  a.addComponent<Recorder>();
  Ref<SceneObject> ref(a);
  engine.destroyNow(a);
  EXPECT_FALSE(ref);
  EXPECT_EQ(calls.back(), "a:destroy");
  // A step after the immediate destroy makes sure the engine can run on with the object already
  // gone.
  engine.step();
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
  SceneObject& a = engine.createObject("a");
  Recorder& r = a.addComponent<Recorder>();
  engine.destroy(r);
  engine.step();
  EXPECT_EQ(a.getComponent<Recorder>(), nullptr);
  EXPECT_TRUE(Ref<SceneObject>(a));
  // The entry carries the object's name but comes from the recorder, as the object itself lives
  // on.
  EXPECT_EQ(calls.back(), "a:destroy");
}

TEST_F(LifecycleTest, BehaviourWithoutFrameCallbacksIsOnNoList) {
  // The flags come from the type, so no instance is needed. Zero means that no callback is
  // overridden.
  EXPECT_EQ(componentTypeInfo<Quiet>().callbacks, 0u);
  // The mask leaves out create, enable and the like, which Recorder also overrides, so only the
  // frame flags are compared.
  EXPECT_EQ(componentTypeInfo<Recorder>().callbacks & (kOnFrame | kOnLateFrame | kOnFirstFrame),
            kOnFrame | kOnLateFrame | kOnFirstFrame);
  EXPECT_EQ(componentTypeInfo<Recorder>().callbacks & (kOnPhysicsStep | kOnGui | kOnContact), 0u);
}

TEST_F(LifecycleTest, FindByNameAndTagSeesActiveObjectsInCreationOrder) {
  SceneObject& a = engine.createObject("x");
  SceneObject& b = engine.createObject("x");
  a.setTag("Enemy");
  b.setTag("Enemy");
  EXPECT_EQ(engine.find("x"), &a);
  a.setActive(false);
  EXPECT_EQ(engine.find("x"), &b);
  EXPECT_EQ(engine.findAllWithTag("Enemy"), (std::vector<SceneObject*>{&b}));
  a.setActive(true);
  // An object switched back on returns to its place by creation. Ordering by activation would put
  // b first.
  EXPECT_EQ(engine.findAllWithTag("Enemy"), (std::vector<SceneObject*>{&a, &b}));
  EXPECT_EQ(engine.findWithTag("Nobody"), nullptr);
}

}  // namespace
