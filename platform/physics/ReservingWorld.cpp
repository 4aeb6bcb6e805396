#include "platform/physics/ReservingWorld.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace gm {
namespace {

// Stand-ins for a burst of contacts: bodies chained into one island, each
// neighbouring two touching at four points. Only the island lists and the
// solver ever see them, never the world's broadphase or dispatcher.
class Rehearsal {
 public:
  Rehearsal(btCollisionConfiguration& configuration, const ContactBudget& budget)
      : dispatcher(&configuration), shape_(0.5f) {
    const std::size_t count = std::max<std::size_t>(budget.bodies, 2);
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &shape_, btVector3(0.1f, 0.1f, 0.1f));
    proxies_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      bodies_.push_back(std::make_unique<btRigidBody>(info));
      objects.push_back(bodies_.back().get());
      proxies_[i].m_clientObject = bodies_.back().get();
      proxies_[i].m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
      proxies_[i].m_collisionFilterMask = btBroadphaseProxy::AllFilter;
      proxies_[i].m_uniqueId = static_cast<int>(i) + 1;
      // Islands are joined over the broadphase's pairs: a chain makes them one.
      if (i > 0) broadphase.getOverlappingPairCache()->addOverlappingPair(&proxies_[i - 1], &proxies_[i]);
    }
    for (std::size_t touch = 0; touch < budget.touches; ++touch) {
      const std::size_t first = touch % (count - 1);
      btPersistentManifold* manifold = dispatcher.getNewManifold(bodies_[first].get(), bodies_[first + 1].get());
      for (std::size_t p = 0; p < ContactBudget::kPointsPerTouch; ++p) {
        const btVector3 at(static_cast<btScalar>(p), 0.0f, 0.0f);
        manifold->addManifoldPoint(btManifoldPoint(at, at, btVector3(0.0f, 1.0f, 0.0f), -0.01f));
      }
    }
  }
  ~Rehearsal() {
    while (dispatcher.getNumManifolds() > 0) {
      dispatcher.releaseManifold(dispatcher.getManifoldByIndexInternal(dispatcher.getNumManifolds() - 1));
    }
  }
  Rehearsal(const Rehearsal&) = delete;
  Rehearsal& operator=(const Rehearsal&) = delete;

  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btCollisionObjectArray objects;

 private:
  btSphereShape shape_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<btBroadphaseProxy> proxies_;
};

}  // namespace

void ReservingWorld::reserve(const ContactBudget& budget) {
  rehearse(budget);
  primePairCache(budget.touches);
}

void ReservingWorld::rehearse(const ContactBudget& budget) {
  auto& configuration = *static_cast<btCollisionDispatcher*>(m_dispatcher1)->getCollisionConfiguration();
  Rehearsal rehearsal(configuration, budget);
  // The world's own objects, joints and pending contacts step aside while the
  // stand-ins run through the island and solver code of a real step.
  btCollisionObjectArray objects;
  objects.copyFromArray(m_collisionObjects);
  btAlignedObjectArray<btTypedConstraint*> constraints;
  constraints.copyFromArray(m_constraints);
  btAlignedObjectArray<btPersistentManifold*> predictive;
  predictive.copyFromArray(m_predictiveManifolds);
  btDispatcher* dispatcher = m_dispatcher1;
  btBroadphaseInterface* broadphase = m_broadphasePairCache;

  m_collisionObjects.copyFromArray(rehearsal.objects);
  m_constraints.resize(0);
  m_predictiveManifolds.resize(0);
  m_dispatcher1 = &rehearsal.dispatcher;
  m_broadphasePairCache = &rehearsal.broadphase;
  calculateSimulationIslands();
  solveConstraints(getSolverInfo());

  m_collisionObjects.copyFromArray(objects);
  m_constraints.copyFromArray(constraints);
  m_predictiveManifolds.copyFromArray(predictive);
  m_dispatcher1 = dispatcher;
  m_broadphasePairCache = broadphase;
}

void ReservingWorld::primePairCache(std::size_t pairs) {
  // The cache grows its hash tables with its pair list, so it grows only by
  // adding pairs: stand-in proxies (ids no real proxy has) are paired and
  // unpaired again, with the filter off since they stand for no collider.
  btOverlappingPairCache& cache = *m_broadphasePairCache->getOverlappingPairCache();
  btOverlapFilterCallback* filter = cache.getOverlapFilterCallback();
  cache.setOverlapFilterCallback(nullptr);
  std::vector<btBroadphaseProxy> proxies(pairs + 1);
  for (std::size_t i = 0; i < proxies.size(); ++i) {
    proxies[i].m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
    proxies[i].m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    proxies[i].m_uniqueId = -1 - static_cast<int>(i);
  }
  for (std::size_t i = 1; i < proxies.size(); ++i) cache.addOverlappingPair(&proxies[0], &proxies[i]);
  for (std::size_t i = proxies.size() - 1; i > 0; --i) cache.removeOverlappingPair(&proxies[0], &proxies[i], m_dispatcher1);
  cache.setOverlapFilterCallback(filter);
}

}  // namespace gm
