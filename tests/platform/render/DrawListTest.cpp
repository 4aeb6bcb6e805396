/*
 * Checks when the render system works out its draw list, and that mesh boxes and model culling
 * give right answers while doing less work. The fixture builds small scenes from parts and root
 * objects, and drawn() steps a frame and lists the names each camera pass recorded. The box tests
 * read bounds() directly, changing poses between reads so that an outdated stored box would show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Screen.h"

using namespace gm;

namespace {

// A mesh that counts how often a frame asks where it is.
class CountingRenderer : public MeshRenderer {
 public:
  // Counts the call and then answers as the base class does, so counting does not change what is
  // drawn.
  Bounds bounds() const override {
    ++asked;
    return MeshRenderer::bounds();
  }
  // Mutable because bounds() is const.
  mutable int asked = 0;
};

class DrawListTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::reset(); }

  // A null parent makes the part a root object, and its local position is then its world position.
  SceneObject& part(const std::string& name, Transform* parent, const glm::vec3& local) {
    SceneObject& object = engine.createObject(name, parent);
    object.transform().setLocalPosition(local);
    object.addComponent<MeshRenderer>();
    return object;
  }
  // A root with a part at each side, 6 units apart.
  SceneObject& model(const std::string& name, const glm::vec3& at) {
    SceneObject& root = engine.createObject(name);
    root.transform().setPosition(at);
    part(name + "_left", &root.transform(), {-3, 0, 0});
    part(name + "_right", &root.transform(), {3, 0, 0});
    return root;
  }
  // The names are copied out of the record, so a caller can keep them while later frames replace
  // it.
  std::vector<std::string> drawn() {
    engine.step();
    std::vector<std::string> names;
    for (const CameraPass& pass : engine.system<RenderSystem>().lastFrame().cameras) {
      for (const DrawItem& item : pass.items) names.emplace_back(item.object);
    }
    return names;
  }

  Engine engine;
};

TEST_F(DrawListTest, AHeadlessFrameAsksNoRendererWhereItIsUntilSomeoneReadsTheRecord) {
  engine.createObject("Camera").addComponent<Camera>();
  SceneObject& crate = engine.createObject("Crate");
  crate.transform().setPosition({0, 0, 10});
  const CountingRenderer& renderer = crate.addComponent<CountingRenderer>();
  engine.runFrames(5);
  EXPECT_EQ(renderer.asked, 0) << "nothing draws, so nothing is worked out";

  // The first call to lastFrame() makes the record on the spot, from the scene as it is after
  // frame 5, and turns recording on for the frames that follow.
  const FrameRecord& first = engine.system<RenderSystem>().lastFrame();
  EXPECT_NE(first.drawItem("Crate"), nullptr) << "the first reading records the scene as it stands";
  EXPECT_EQ(first.frame, 5);
  crate.transform().setPosition({0, 0, -10});
  engine.runFrames(1);
  EXPECT_EQ(engine.system<RenderSystem>().lastFrame().drawItem("Crate"), nullptr)
      << "once asked for, every frame records: the crate behind the camera is left out";
}

TEST_F(DrawListTest, AMeshsBoxFollowsEveryChangeOfItsPoseAndItsMesh) {
  SceneObject& root = engine.createObject("Root");
  SceneObject& pivot = engine.createObject("Pivot", &root.transform());
  SceneObject& leaf = part("Leaf", &pivot.transform(), {1, 0, 0});
  const MeshRenderer& mesh = *leaf.getComponent<MeshRenderer>();
  // Asks for the box anew each time, so every check sees the pose of that moment.
  const auto centre = [&] { return mesh.bounds().center; };
  EXPECT_EQ(centre(), glm::vec3(1, 0, 0));

  root.transform().setPosition({0, 5, 0});
  EXPECT_EQ(centre(), glm::vec3(1, 5, 0)) << "the grandparent moved";
  root.transform().setPosition({0, 6, 0});
  // Two ancestors change before the leaf is read again, so one read has to take in both: y 6 from
  // the root, z 2 from the pivot.
  pivot.transform().setLocalPosition({0, 0, 2});  // both while the leaf is still out of date
  EXPECT_EQ(centre(), glm::vec3(1, 6, 2));
  pivot.transform().setLocalScale({2, 2, 2});
  EXPECT_EQ(mesh.bounds().size, glm::vec3(2, 2, 2));
  // The capsule is 1 x 2 x 1 before scaling, so the pivot's scale of 2 makes it 2 x 4 x 2.
  leaf.getComponent<MeshRenderer>()->mesh = PrimitiveMesh::Capsule;
  EXPECT_EQ(mesh.bounds().size, glm::vec3(2, 4, 2)) << "the mesh changed, the pose did not";
  SceneObject& other = engine.createObject("Other");
  other.transform().setPosition({10, 0, 0});
  // With false the pivot keeps its local pose and not its place in the world. The leaf lands at x
  // = 10 + 2 * 1 = 12, and y falls from 6 to 0 because the old root no longer counts.
  pivot.transform().setParent(&other.transform(), false);
  EXPECT_EQ(centre(), glm::vec3(12, 0, 2)) << "moved under another parent";
}

TEST_F(DrawListTest, ACopyWorksOutItsOwnBoxThoughItsTransformCountedAsManyChanges) {
  SceneObject& crate = part("Crate", nullptr, {0, 0, 0});
  const glm::vec3 elsewhere(-20, 0, 0);
  const glm::quat upright(1, 0, 0, 0);
  // The probe shows how many changes a fresh copy's transform has counted; the loop below brings
  // the crate up to that number.
  SceneObject& probe = engine.instantiate(crate, elsewhere, upright);
  while (crate.transform().changeCount() < probe.transform().changeCount()) crate.transform().setLocalPosition({});
  // Reading the box here makes the crate work it out at that very count. A copy that took over the
  // stored box and compared counts alone would then report the crate's centre at 0 instead of its
  // own at -20.
  ASSERT_EQ(crate.getComponent<MeshRenderer>()->bounds().center, glm::vec3(0, 0, 0));
  SceneObject& copy = engine.instantiate(crate, elsewhere, upright);
  ASSERT_EQ(copy.transform().changeCount(), crate.transform().changeCount());
  EXPECT_EQ(copy.getComponent<MeshRenderer>()->bounds().center, glm::vec3(-20, 0, 0));
}

TEST_F(DrawListTest, AModelIsCulledAsAWholeAndLeavesOutTheSamePartsAsEachPartTestedAlone) {
  SceneObject& camera = engine.createObject("Camera");
  camera.addComponent<Camera>();
  SceneObject& lion = model("Lion", {0, 0, 10});
  SceneObject& deer = model("Deer", {0, 0, 10});
  // Only the lion is marked as a model. The deer has the same parts in the same place and is
  // culled part by part, which makes it the measure for the lion.
  lion.transform().setModelRoot(true);
  // Views that see both parts, one of them, none (beside, behind, beyond the far plane).
  const std::vector<glm::vec3> views{{0, 0, 0}, {-9, 0, 0}, {9, 0, 0}, {40, 0, 0}, {0, 0, 30}, {0, 0, -2000}};
  for (const glm::vec3& at : views) {
    camera.transform().setPosition(at);
    std::vector<std::string> lionParts, deerParts;
    for (const std::string& name : drawn()) {
      // Dropping the five characters of "Lion_" or "Deer_" leaves "left" or "right", so the two
      // lists can be compared.
      if (name.starts_with("Lion_")) lionParts.push_back(name.substr(5));
      if (name.starts_with("Deer_")) deerParts.push_back(name.substr(5));
    }
    EXPECT_EQ(lionParts, deerParts) << "camera at " << at.x << ", " << at.z;
  }
  // Confirms that the deer was never treated as a model, without which the comparison would prove
  // nothing.
  EXPECT_TRUE(deer.transform().modelRoot() == nullptr);
  EXPECT_EQ(engine.instantiate(lion).transform().isModelRoot(), true) << "a copy is a model too";
}

}  // namespace
