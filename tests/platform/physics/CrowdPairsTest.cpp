// A crowd of still solids moved by their transforms, as animals on their
// paths are: they never pair with each other in Bullet, yet still meet
// triggers and bodies and are found by queries wherever they went.
#include "PhysicsFixture.h"

#include <btBulletDynamicsCommon.h>

using namespace gm;
using namespace gm::testing;

namespace {

class CrowdPairsTest : public PhysicsFixture {
 protected:
  // Overlapping boxes walking side by side along x.
  std::vector<SceneObject*> crowd(int count) {
    std::vector<SceneObject*> walkers;
    for (int i = 0; i < count; ++i) {
      walkers.push_back(&box("Walker" + std::to_string(i), glm::vec3(-10.0f, 0.5f, i * 0.5f)));
    }
    return walkers;
  }
  void walkTo(const std::vector<SceneObject*>& walkers, float x) {
    for (SceneObject* w : walkers) w->transform().setPosition(glm::vec3(x, 0.5f, w->transform().position().z));
  }
  // Bullet's pairs whose both sides are in the crowd.
  int pairsWithinCrowd() {
    btOverlappingPairCache& cache = *world().bulletWorld().getPairCache();
    int within = 0;
    for (int i = 0; i < cache.getNumOverlappingPairs(); ++i) {
      const btBroadphasePair& pair = cache.getOverlappingPairArray()[i];
      const auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
      const auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
      within +=
          a->isStaticObject() && b->isStaticObject() && a->hasContactResponse() && b->hasContactResponse() ? 1 : 0;
    }
    return within;
  }
};

TEST_F(CrowdPairsTest, MovedStillSolidsMeetAVolumeAndABodyButNotEachOther) {
  // A volume riding on a body, as the hunters' sense does (two still objects never meet).
  SceneObject& volume = box("Volume", glm::vec3(0, 0.5f, 2.5f), glm::vec3(2, 1, 6), true);
  body(volume, true);
  ReportLog& volumeLog = log(volume);
  SceneObject& crate = box("Crate", glm::vec3(5, 0.5f, 0), glm::vec3(1, 1, 0.4f));
  body(crate, true);
  ReportLog& crateLog = log(crate);
  const std::vector<SceneObject*> walkers = crowd(10);
  steps(5);
  for (int step = 0; step <= 50; ++step) {
    walkTo(walkers, -10.0f + step * 0.3f);
    steps(1);
    EXPECT_EQ(pairsWithinCrowd(), 0);
  }
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(volumeLog.count("enter:Walker" + std::to_string(i)), 1) << i;
    EXPECT_EQ(volumeLog.count("exit:Walker" + std::to_string(i)), 1) << i;
  }
  EXPECT_EQ(crateLog.count("begin:Walker0"), 1);
  EXPECT_EQ(crateLog.count("begin:Walker1"), 1);
  EXPECT_EQ(crateLog.count("begin:Walker2"), 0);  // the crate is too narrow to reach the third
}

TEST_F(CrowdPairsTest, QueriesFindMovedStillSolidsAtTheirNewPlaces) {
  const std::vector<SceneObject*> walkers = crowd(6);
  steps(5);
  walkTo(walkers, 20.0f);
  const auto across = world().raycast(glm::vec3(20, 0.5f, -5), glm::vec3(0, 0, 1));
  ASSERT_TRUE(across.has_value());
  EXPECT_EQ(across->collider.get(), walkers[0]->getComponent<BoxCollider>());
  EXPECT_FALSE(world().raycast(glm::vec3(-10, 10, 1), glm::vec3(0, -1, 0)).has_value());
  const std::vector<Collider*> near = world().overlapSphere(glm::vec3(20, 0.5f, 0), 0.6f);
  ASSERT_EQ(near.size(), 3u);  // walkers 0, 1 and 2 reach within 0.6 of the first one's centre
  EXPECT_EQ(near[0], walkers[0]->getComponent<BoxCollider>());
  // A body dropped on the crowd where it now stands lands on it.
  SceneObject& crate = box("Crate", glm::vec3(20, 3, 1));
  body(crate);
  steps(60);
  EXPECT_NEAR(crate.transform().position().y, 1.5f, 0.05f);
}

}  // namespace
