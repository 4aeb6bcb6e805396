#pragma once
#include <cstdint>

// The objectives' process-wide play gate: 0 while the objectives dialog holds
// the player, 1 while the level is played. Objectives (rampage_levels) owns and
// writes it as Objectives::objective_chek and sets it again every time
// "GamePlay" starts; it lives here because the gameplay controller's pause,
// which the level code builds on, reads it.
struct ObjectivesState {
  static inline std::int32_t objective_chek = 0;
};
