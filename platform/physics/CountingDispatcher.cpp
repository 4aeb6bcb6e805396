/*
 * Both overrides raise the same counter before handing over to Bullet, so a manifold made and then
 * freed counts as two changes, not none.
 */
#include "platform/physics/CountingDispatcher.h"

namespace gm {

btPersistentManifold* CountingDispatcher::getNewManifold(const btCollisionObject* body0,
                                                         const btCollisionObject* body1) {
  ++manifoldChanges_;
  return btCollisionDispatcher::getNewManifold(body0, body1);
}

void CountingDispatcher::releaseManifold(btPersistentManifold* manifold) {
  ++manifoldChanges_;
  btCollisionDispatcher::releaseManifold(manifold);
}

}  // namespace gm
