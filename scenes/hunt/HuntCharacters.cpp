/*
 * Keeps the fixed table of playable characters and finds the chosen one through the stored
 * preferences.
 */
#include "scenes/hunt/HuntCharacters.h"

#include <array>

#include "platform/prefs/PreferenceStore.h"

namespace {
// The stored choice is an index into this table, so reordering it changes which character a saved
// choice means.
constexpr std::array<HuntCharacter, 5> kCharacters{{
    {"Lion", 0.0f, gm::ModelKind::Lion},
    {"Cheetah", 100.0f, gm::ModelKind::Cheetah},
    {"Wolf", 150.0f, gm::ModelKind::Wolf},
    {"Bear", 250.0f, gm::ModelKind::Bear},
    {"Panther", 400.0f, gm::ModelKind::Panther},
}};
}  // namespace

std::span<const HuntCharacter> HuntCharacters::all() { return kCharacters; }

const HuntCharacter& HuntCharacters::selected() {
  // A store that is not open counts as index 0, and an index such as -1 or 5 falls back to the
  // same first entry.
  const int index = gm::PreferenceStore::isOpen() ? gm::PreferenceStore::getInt("SelectedPlayer") : 0;
  const bool inRange = index >= 0 && index < static_cast<int>(kCharacters.size());
  return kCharacters[inRange ? static_cast<std::size_t>(index) : 0];
}
