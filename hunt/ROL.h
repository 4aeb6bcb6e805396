#pragma once
#include "platform/core/Behaviour.h"

namespace Kelvo {

// An empty behaviour: the base of the second family of singletons.
class ROL : public gm::Behaviour {};

}  // namespace Kelvo
