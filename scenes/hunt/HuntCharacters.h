#pragma once
#include <span>

#include "assets/ModelKind.h"

// The characters of the hunt store, in store order: the first is owned from
// the start, and the stored "SelectedPlayer" picks the one the player plays.
struct HuntCharacter {
  const char* name;
  float price;  // coins
  gm::ModelKind model;
};

class HuntCharacters {
 public:
  HuntCharacters() = delete;
  static std::span<const HuntCharacter> all();
  // The stored choice, or the first character when the choice is out of range.
  static const HuntCharacter& selected();
};
