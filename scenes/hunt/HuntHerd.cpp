/*
 * Holds the fixed table of animal kinds on the hunting ground and answers lookups from it, so head
 * counts have a single source.
 */
#include "scenes/hunt/HuntHerd.h"

#include <array>

namespace {

using Kelvo::AnimalTypes;

// Prey graze near the player's start, the fighters further out.
constexpr std::array<HuntHerd::Kind, 8> kKinds{{
    {AnimalTypes::Deer, 8, {0.0f, 22.0f}, 9.0f, 15.0f, 5.0f, 2.5f, false},
    {AnimalTypes::Zebra, 6, {-26.0f, 10.0f}, 8.0f, 20.0f, 5.0f, 2.5f, false},
    {AnimalTypes::Wolf, 6, {24.0f, 14.0f}, 8.0f, 25.0f, 10.0f, 3.0f, true},
    {AnimalTypes::Panther, 3, {-22.0f, 38.0f}, 6.0f, 25.0f, 10.0f, 3.0f, true},
    {AnimalTypes::Cheetah, 3, {22.0f, 40.0f}, 6.0f, 25.0f, 10.0f, 3.5f, true},
    {AnimalTypes::Bear, 3, {0.0f, 52.0f}, 7.0f, 40.0f, 15.0f, 2.0f, true},
    {AnimalTypes::Hippo, 2, {-36.0f, -12.0f}, 5.0f, 45.0f, 15.0f, 1.5f, true},
    {AnimalTypes::Elephant, 2, {36.0f, -10.0f}, 6.0f, 55.0f, 20.0f, 1.5f, false},
}};

}  // namespace

// The span points into a constant with static storage, so callers may keep it for the whole run.
std::span<const HuntHerd::Kind> HuntHerd::kinds() { return kKinds; }

// A kind missing from the table counts as 0: Deer gives 8, Lion gives 0.
int HuntHerd::countOf(AnimalTypes type) {
  for (const Kind& kind : kKinds) {
    if (kind.type == type) return kind.count;
  }
  return 0;
}
