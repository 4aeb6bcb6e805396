/*
 * Covers how objects, components and transforms hang together: lookups up and down the tree,
 * cloning, and poses in world and local space. The tests build small trees, change one thing and
 * compare with positions worked out by hand. In these checks z is forward, x is right, and a yaw
 * of +90 degrees turns forward onto +x and right onto -z. A transform's world pose depends on its
 * ancestors, so a pose already read must change when one of them moves.
 */
#include <tuple>

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/SceneObject.h"

using namespace gm;

namespace {

// Serves as the component that gets cloned. pointsAtCreate starts at -1, so it tells whether
// create ran and which value of points it saw.
class Health : public Behaviour {
 public:
  int points = 10;
  Ref<SceneObject> target;  // a part of the same template
  int pointsAtCreate = -1;
  void onCreate() override { pointsAtCreate = points; }
  // Names the handles that instantiate should point into the copy when their target is part of the
  // cloned tree.
  auto references() { return std::tie(target); }
};

class Marker : public Component {};

// Compares component by component with a tolerance of 1e-4, because rotations leave small rounding
// errors.
bool near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

class ObjectModelTest : public ::testing::Test {
 protected:
  Engine engine{EngineConfig{.installRuntimeSystems = false}};
};

TEST_F(ObjectModelTest, ComponentLookupsSearchSelfThenAncestorsOrChildren) {
  SceneObject& root = engine.createObject("root");
  SceneObject& mid = engine.createObject("mid", &root.transform());
  SceneObject& leaf = engine.createObject("leaf", &mid.transform());
  Health& rootHealth = root.addComponent<Health>();
  Marker& leafMarker = leaf.addComponent<Marker>();
  // The match sits two levels up, so the search must go past the direct parent.
  EXPECT_EQ(leaf.getComponentInParent<Health>(), &rootHealth);
  EXPECT_EQ(root.getComponentInChildren<Marker>(), &leafMarker);
  // The leaf is still switched on itself, but it is inactive through its parent, and that is
  // enough for the default search to skip it.
  mid.setActive(false);
  EXPECT_EQ(root.getComponentInChildren<Marker>(), nullptr) << "inactive children are skipped";
  EXPECT_EQ(root.getComponentInChildren<Marker>(true), &leafMarker);
  EXPECT_EQ(leaf.getComponent<Health>(), nullptr);
}

TEST_F(ObjectModelTest, InstantiateCopiesTheTreeWithFieldsAndRemapsInnerReferences) {
  SceneObject& original = engine.createObject("popup");
  original.setTag("Points");
  SceneObject& label = engine.createObject("label", &original.transform());
  label.transform().setLocalPosition({0, 2, 0});
  Health& h = original.addComponent<Health>();
  h.points = 42;
  h.target = Ref<SceneObject>(label);

  // glm takes w first, so this quaternion is the identity. With the copy at (5,0,0) and the
  // label's local offset of (0,2,0), the copied label stands at (5,2,0).
  SceneObject& copy = engine.instantiate(original, {5, 0, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(copy.name(), "popup(Clone)");
  EXPECT_EQ(copy.tag(), "Points");
  ASSERT_EQ(copy.transform().childCount(), 1);
  Health* copied = copy.getComponent<Health>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, &h);
  EXPECT_EQ(copied->points, 42);
  EXPECT_EQ(copied->pointsAtCreate, 42) << "the copy is created after its fields are copied";
  // A plain field copy would leave this handle on the original label.
  EXPECT_EQ(copied->target.get(), &copy.transform().child(0)->sceneObject());
  EXPECT_TRUE(near(copy.transform().child(0)->position(), {5, 2, 0}));
}

TEST_F(ObjectModelTest, TransformHierarchyKeepsWorldPoseWhenReparented) {
  SceneObject& parent = engine.createObject("parent");
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  parent.transform().setLocalScale({2, 2, 2});
  SceneObject& child = engine.createObject("child");
  child.transform().setPosition({10, 0, 5});
  child.transform().setParent(&parent.transform());
  EXPECT_TRUE(near(child.transform().position(), {10, 0, 5}));
  // The child is 5 along world z from the parent. The parent's yaw makes that its local -x, and
  // its scale of 2 halves the distance, which gives -2.5.
  EXPECT_TRUE(near(child.transform().localPosition(), {-2.5f, 0, 0}));
  // The local scale has to become 0.5 to cancel the parent's 2 and keep the world scale at 1.
  EXPECT_TRUE(near(child.transform().lossyScale(), {1, 1, 1}));
  child.transform().setParent(nullptr);
  EXPECT_TRUE(near(child.transform().position(), {10, 0, 5}));
}

TEST_F(ObjectModelTest, AxesLookAtRotateAndTranslate) {
  Transform& t = engine.createObject("t").transform();
  EXPECT_TRUE(near(t.forward(), {0, 0, 1}));
  t.rotate(glm::vec3(0, 1, 0), 90.0f);
  EXPECT_TRUE(near(t.forward(), {1, 0, 0})) << "a positive yaw turns forward to the right";
  EXPECT_TRUE(near(t.right(), {0, 0, -1}));
  t.translate({0, 0, 2});  // along its own forward
  EXPECT_TRUE(near(t.position(), {2, 0, 0}));
  t.translate({0, 0, 2}, Space::World);
  // Adds 2 along world z, although the object's own forward still points along +x.
  EXPECT_TRUE(near(t.position(), {2, 0, 2}));
  t.lookAt(glm::vec3(2, 0, -8));
  EXPECT_TRUE(near(t.forward(), {0, 0, -1}));
  // From (2,0,2) the target (2,0,-8) lies straight along -z, which is half a turn from the default
  // forward.
  EXPECT_NEAR(t.eulerAngles().y, 180.0f, 1e-3f);
  t.setEulerAngles({30, 45, 10});
  const glm::vec3 e = t.eulerAngles();
  EXPECT_TRUE(near(e, {30, 45, 10})) << e.x << " " << e.y << " " << e.z;
  t.rotateAround(glm::vec3(0), glm::vec3(0, 1, 0), 90.0f);
  // Turning (2,0,2) about the world y axis through the origin sends its x part to -z and its z
  // part to +x, so it ends at (2,0,-2).
  EXPECT_TRUE(near(t.position(), {2, 0, -2}));
}

TEST_F(ObjectModelTest, WorldPoseFollowsEveryMoveOfAnAncestorAfterBeingRead) {
  Transform& root = engine.createObject("root").transform();
  Transform& mid = engine.createObject("mid", &root).transform();
  Transform& leaf = engine.createObject("leaf", &mid).transform();
  leaf.setLocalPosition({0, 0, 1});
  EXPECT_TRUE(near(leaf.position(), {0, 0, 1}));  // read once: the pose is now kept
  root.setPosition({5, 0, 0});
  EXPECT_TRUE(near(leaf.position(), {5, 0, 1}));
  mid.setLocalEulerAngles({0, 90, 0});
  // The leaf's offset of 1 along z turns onto +x and is added to the root's 5.
  EXPECT_TRUE(near(leaf.position(), {6, 0, 0}));
  EXPECT_TRUE(near(leaf.forward(), {1, 0, 0}));
  root.setLocalScale({2, 2, 2});
  // The root's scale doubles the offset from 1 to 2, so x goes from 6 to 7.
  EXPECT_TRUE(near(leaf.position(), {7, 0, 0}));
  EXPECT_TRUE(near(leaf.lossyScale(), {2, 2, 2}));
  leaf.setParent(nullptr);
  EXPECT_TRUE(near(leaf.position(), {7, 0, 0}));
  root.setPosition({0, 0, 0});
  EXPECT_TRUE(near(leaf.position(), {7, 0, 0})) << "no longer a descendant";
}

TEST_F(ObjectModelTest, ParentingUnderItselfOrADescendantIsRefusedAndLeavesTheTreeAsItWas) {
  Transform& root = engine.createObject("root").transform();
  Transform& mid = engine.createObject("mid", &root).transform();
  Transform& leaf = engine.createObject("leaf", &mid).transform();
  root.setPosition({1, 0, 0});
  for (Transform* under : {&root, &mid, &leaf}) {
    // A new capture for each try, so an error from an earlier try cannot satisfy this one.
    LogCapture log;
    root.setParent(under);
    EXPECT_TRUE(log.containsError("\"root\" cannot go under \"" + under->sceneObject().name() + "\""));
    EXPECT_EQ(root.parent(), nullptr);
  }
  EXPECT_EQ(mid.parent(), &root);
  EXPECT_EQ(leaf.parent(), &mid);
  EXPECT_EQ(root.children(), std::vector<Transform*>{&mid});
  // Reading a world pose goes through the ancestors, so a cycle left in the tree would show up
  // here.
  EXPECT_TRUE(near(leaf.position(), {1, 0, 0})) << "world poses are still read without a loop";
}

TEST_F(ObjectModelTest, FindChildByPath) {
  SceneObject& a = engine.createObject("a");
  SceneObject& b = engine.createObject("b", &a.transform());
  SceneObject& c = engine.createObject("c", &b.transform());
  EXPECT_EQ(a.transform().find("b/c"), &c.transform());
  // A bare name is matched against direct children only; the grandchild needs its path.
  EXPECT_EQ(a.transform().find("c"), nullptr);
}

// Health sits in an unnamed namespace, and the name must come out without that qualifier.
TEST_F(ObjectModelTest, TypeNamesAreShortClassNames) { EXPECT_EQ(componentTypeInfo<Health>().name, "Health"); }

}  // namespace
