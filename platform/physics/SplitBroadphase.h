#pragma once
// Bullet's tree broadphase with the colliders that report nothing to each
// other (still solids and the mover) kept in a tree of their own.
#include <btBulletCollisionCommon.h>

namespace gm {

// A crowd of moved still solids (animals on their paths) would otherwise find
// each other in Bullet's trees at every move, only for the pair filter to turn
// every such pair away. Their own tree is searched by the others' moves and by
// queries, never by their own moves. Which proxies go there is given by their
// collision group.
class SplitBroadphase final : public btDbvtBroadphase {
 public:
  explicit SplitBroadphase(int passiveGroups);

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                 int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
               const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;

 private:
  static constexpr int kPassiveStage = STAGECOUNT + 1;  // in no stage list: never moved between Bullet's trees

  static bool isPassive(const btDbvtProxy& proxy) { return proxy.stage == kPassiveStage; }
  void collideWithActive(btDbvtProxy& proxy);

  int passiveGroups_;
  btDbvt passive_;
  btNodeStack aabbStack_;
  bool aabbTesting_ = false;
};

}  // namespace gm
