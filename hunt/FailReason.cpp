/*
 * Returns fixed string literals, so callers never free the text.
 */
#include "hunt/FailReason.h"

namespace Kelvo {

const char* FailReasonText(FailReason reason) {
  switch (reason) {
    case FailReason::Time:
      return "Time's up: the countdown ran out.";
    case FailReason::Health:
      return "You were killed: your health ran out.";
    case FailReason::WrongKind:
      return "Wrong kind: that animal was not on your list.";
    // None, like a value outside the enum, ends at the general line below.
    case FailReason::None:
      break;
  }
  return "The hunt is over. Try again?";
}

}  // namespace Kelvo
