#pragma once
#include <cstdint>

#include "hunt/AnimalTypes.h"

namespace Kelvo {

// One objective line of a hunt level: kill requireKill animals of type.
struct RequireAnimals {
  AnimalTypes type = AnimalTypes::Panther;
  std::int32_t requireKill = 0;
  std::int32_t counter = 0;  // kills in this run; not capped at requireKill
};

}  // namespace Kelvo
