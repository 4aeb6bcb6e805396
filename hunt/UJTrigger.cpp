/*
 * Passes trigger notifications on; the test before each call keeps an empty std::function from
 * throwing.
 */
#include "hunt/UJTrigger.h"

namespace Kelvo {

void UJTrigger::onTriggerEnter(gm::Collider& other) {
  if (enter) enter(other);
}

void UJTrigger::onTriggerStay(gm::Collider& other) {
  if (stay) stay(other);
}

void UJTrigger::onTriggerExit(gm::Collider& other) {
  if (exit) exit(other);
}

}  // namespace Kelvo
