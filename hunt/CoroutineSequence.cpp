/*
 * Handles a step's missing callback without throwing: the error is logged and failed_ stays set,
 * which tells a chain to stop.
 */
#include "hunt/CoroutineSequence.h"

#include <string>

#include "platform/core/Log.h"

namespace Kelvo {

void CoroutineSequence::runAction(const char* step) {
  if (!action) {
    reportMissing(step, "action");
    return;
  }
  action();
}

void CoroutineSequence::reportMissing(const char* step, const char* what) {
  failed_ = true;
  gm::Log::error(std::string(step) + " has no " + what + " to call; its task ends here");
}

}  // namespace Kelvo
