#pragma once
#include <cstdint>

#include "platform/core/Behaviour.h"

namespace Kelvo {

// Gives the mesh renderer of its own scene object a draw order on the first frame.
class setsortingorder : public gm::Behaviour {
 public:
  std::int32_t sortingOrder = 0;

  void onFirstFrame() override;
};

}  // namespace Kelvo
