#pragma once
// Bullet's collision dispatcher, counting the contact manifolds it makes and frees.
#include <cstddef>
#include <cstdint>

#include <btBulletCollisionCommon.h>

namespace gm {

// While no manifold was made or freed, the manifold list holds the same
// manifolds in the same places; a pair of sleeping objects leaves its own
// untouched. Contact reporting repeats a step on that.
class CountingDispatcher final : public btCollisionDispatcher {
 public:
  explicit CountingDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {}

  btPersistentManifold* getNewManifold(const btCollisionObject* body0, const btCollisionObject* body1) override;
  void releaseManifold(btPersistentManifold* manifold) override;
  std::uint64_t manifoldChanges() const { return manifoldChanges_; }
  // Room for this many manifolds beyond those there now, so the step where
  // more pairs touch than ever before does not grow the list.
  void reserveManifolds(std::size_t more) { m_manifoldsPtr.reserve(m_manifoldsPtr.size() + static_cast<int>(more)); }

 private:
  std::uint64_t manifoldChanges_ = 0;
};

}  // namespace gm
