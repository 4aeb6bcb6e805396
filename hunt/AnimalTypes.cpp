/*
 * Turns an animal kind into its name by using the enum value as a table index.
 */
#include "hunt/AnimalTypes.h"

#include <array>

namespace Kelvo {

std::string_view AnimalTypeName(AnimalTypes type) {
  // Must keep the enum's order, since position alone links name and value: 5 gives "Deer".
  static constexpr std::array<std::string_view, kAnimalTypeCount> names{"Panther",   "Cheetah", "Bear",   "Elephant",
                                                                        "Lion",      "Deer",    "Wolf",   "Hippo",
                                                                        "WhiteBear", "Zebra",   "Gorila", "Hunter"};
  const auto index = static_cast<std::int32_t>(type);
  return index >= 0 && index < kAnimalTypeCount ? names[static_cast<std::size_t>(index)] : "?";
}

}  // namespace Kelvo
