#pragma once
#include <cstddef>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/ContactBudget.h"

namespace gm {

// Bullet's dynamics world that can grow, before a scene's first step, the
// lists its steps fill as more bodies touch: the island lists, the solver's
// pools and the broadphase's pair cache. Otherwise they grow in the step of
// the scene's first big burst of contacts (a prop breaking into pieces).
class ReservingWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  // Room for the budget's touches beyond what the world holds now. Call
  // between steps; it moves nothing the world holds.
  void reserve(const ContactBudget& budget);

 private:
  void rehearse(const ContactBudget& budget);
  void primePairCache(std::size_t pairs);
};

}  // namespace gm
