#include "platform/physics/SplitBroadphase.h"

namespace gm {
namespace {

// Adds every pair two trees' leaves make, as Bullet's own tree walk does.
struct PairAdder final : btDbvt::ICollide {
  btDbvtBroadphase& broadphase;
  btDbvtProxy* proxy = nullptr;  // the one leaf a tree is tested against

  explicit PairAdder(btDbvtBroadphase& b) : broadphase(b) {}
  void Process(const btDbvtNode* a, const btDbvtNode* b) override {
    if (a == b) return;
    broadphase.m_paircache->addOverlappingPair(static_cast<btDbvtProxy*>(a->data), static_cast<btDbvtProxy*>(b->data));
    ++broadphase.m_newpairs;
  }
  void Process(const btDbvtNode* leaf) override { Process(leaf, proxy->leaf); }
};

struct AabbTester final : btDbvt::ICollide {
  btBroadphaseAabbCallback& callback;
  explicit AabbTester(btBroadphaseAabbCallback& c) : callback(c) {}
  void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btDbvtProxy*>(leaf->data)); }
};

struct RayTester final : btDbvt::ICollide {
  btBroadphaseRayCallback& callback;
  explicit RayTester(btBroadphaseRayCallback& c) : callback(c) {}
  void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btDbvtProxy*>(leaf->data)); }
};

// Bullet's stage lists are linked through the proxies.
void unlinkFromStage(btDbvtProxy& proxy, btDbvtProxy*& list) {
  if (proxy.links[0] != nullptr) {
    proxy.links[0]->links[1] = proxy.links[1];
  } else {
    list = proxy.links[1];
  }
  if (proxy.links[1] != nullptr) proxy.links[1]->links[0] = proxy.links[0];
  proxy.links[0] = proxy.links[1] = nullptr;
}

}  // namespace

SplitBroadphase::SplitBroadphase(int passiveGroups) : passiveGroups_(passiveGroups) {
  // A tree's pair search takes its stack at Bullet's starting depth on first
  // use, which would be the step some proxy first moved into a tree.
  for (btDbvt* tree : {&m_sets[0], &m_sets[1], &passive_}) tree->m_stkStack.reserve(btDbvt::DOUBLE_STACKSIZE);
}

btBroadphaseProxy* SplitBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                btDispatcher* dispatcher) {
  // Bullet's trees hold only the others: it pairs the new proxy with them.
  auto* proxy = static_cast<btDbvtProxy*>(btDbvtBroadphase::createProxy(
      aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup, collisionFilterMask, dispatcher));
  const btDbvtVolume volume = proxy->leaf->volume;
  if ((collisionFilterGroup & passiveGroups_) != 0) {
    unlinkFromStage(*proxy, m_stageRoots[proxy->stage]);
    m_sets[0].remove(proxy->leaf);
    proxy->leaf = passive_.insert(volume, proxy);
    proxy->stage = kPassiveStage;
  } else {
    PairAdder adder(*this);
    adder.proxy = proxy;
    passive_.collideTV(passive_.m_root, volume, adder);
  }
  return proxy;
}

void SplitBroadphase::destroyProxy(btBroadphaseProxy* absproxy, btDispatcher* dispatcher) {
  auto* proxy = static_cast<btDbvtProxy*>(absproxy);
  if (!isPassive(*proxy)) {
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
    return;
  }
  passive_.remove(proxy->leaf);
  m_paircache->removeOverlappingPairsContainingProxy(proxy, dispatcher);
  proxy->~btDbvtProxy();
  btAlignedFree(proxy);
  m_needcleanup = true;
}

void SplitBroadphase::setAabb(btBroadphaseProxy* absproxy, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher* dispatcher) {
  auto* proxy = static_cast<btDbvtProxy*>(absproxy);
  if (!isPassive(*proxy)) {
    const btDbvtNode* leaf = proxy->leaf;
    const btDbvtVolume before = leaf->volume;
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    // Bullet walked its trees when the leaf grew or moved: walk the passive one too.
    const bool walked = proxy->leaf != leaf || NotEqual(proxy->leaf->volume, before);
    if (walked) {
      PairAdder adder(*this);
      passive_.collideTTpersistentStack(passive_.m_root, proxy->leaf, adder);
    }
    return;
  }
  // As Bullet updates a leaf of its dynamic tree: a fat box, walked again only once left.
  btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
  const bool moved = Intersect(proxy->leaf->volume, volume)
                         ? passive_.update(proxy->leaf, volume, btVector3(0, 0, 0), gDbvtMargin)
                         : (passive_.update(proxy->leaf, volume), true);
  proxy->m_aabbMin = aabbMin;
  proxy->m_aabbMax = aabbMax;
  if (moved) collideWithActive(*proxy);
}

void SplitBroadphase::collideWithActive(btDbvtProxy& proxy) {
  m_needcleanup = true;
  PairAdder adder(*this);
  m_sets[1].collideTTpersistentStack(m_sets[1].m_root, proxy.leaf, adder);
  m_sets[0].collideTTpersistentStack(m_sets[0].m_root, proxy.leaf, adder);
}

void SplitBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                              const btVector3& aabbMin, const btVector3& aabbMax) {
  btDbvtBroadphase::rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
  RayTester tester(rayCallback);
  passive_.rayTestInternal(passive_.m_root, rayFrom, rayTo, rayCallback.m_rayDirectionInverse, rayCallback.m_signs,
                           rayCallback.m_lambda_max, aabbMin, aabbMax, m_rayTestStacks[0], tester);
}

void SplitBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
  btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
  AabbTester tester(callback);
  const btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
  // A kept walk stack: Bullet's own walk allocates one per call. A test from
  // inside a callback gets one of its own.
  if (aabbTesting_) {
    passive_.collideTV(passive_.m_root, volume, tester);
    return;
  }
  aabbTesting_ = true;
  passive_.collideTVNoStackAlloc(passive_.m_root, volume, aabbStack_, tester);
  aabbTesting_ = false;
}

void SplitBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  passive_.optimizeIncremental(1 + (passive_.m_leaves * m_dupdates) / 100);
  btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void SplitBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  btDbvtBroadphase::getBroadphaseAabb(aabbMin, aabbMax);
  if (passive_.m_root == nullptr) return;
  btVector3 low = passive_.m_root->volume.Mins();
  btVector3 high = passive_.m_root->volume.Maxs();
  if (m_sets[0].m_root != nullptr || m_sets[1].m_root != nullptr) {
    low.setMin(aabbMin);
    high.setMax(aabbMax);
  }
  aabbMin = low;
  aabbMax = high;
}

}  // namespace gm
