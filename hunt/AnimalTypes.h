#pragma once
#include <cstdint>
#include <string_view>

namespace Kelvo {

// The kinds of animal a hunt level knows; the value is also the index of the
// kind's icon in the level controller's AnimalSprits.
enum class AnimalTypes : std::int32_t {
  Panther = 0,
  Cheetah = 1,
  Bear = 2,
  Elephant = 3,
  Lion = 4,
  Deer = 5,
  Wolf = 6,
  Hippo = 7,
  WhiteBear = 8,
  Zebra = 9,
  Gorila = 10,
  Hunter = 11,
};

inline constexpr int kAnimalTypeCount = 12;

// The kind's name as written above ("Deer"); "?" for a value outside the enum.
std::string_view AnimalTypeName(AnimalTypes type);

}  // namespace Kelvo
