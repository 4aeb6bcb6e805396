/*
 * Forwards each contact notification to its matching callback, testing it first because calling an
 * empty std::function throws.
 */
#include "hunt/UJCollision.h"

namespace Kelvo {

void UJCollision::onContactBegin(const gm::Contact& contact) {
  if (enter) enter(contact);
}

void UJCollision::onContactStay(const gm::Contact& contact) {
  if (stay) stay(contact);
}

void UJCollision::onContactEnd(const gm::Contact& contact) {
  if (exit) exit(contact);
}

}  // namespace Kelvo
