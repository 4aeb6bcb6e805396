#pragma once
#include <cstdint>

// The objectives' process-wide play gate, read by the gameplay controller's
// pause. 0 while the objectives dialog holds the player, 1 while the level is
// played. Its owner sets it again every time "GamePlay" starts; until the
// level objectives exist, the gameplay scene itself sets it to 1 at start.
struct ObjectivesState {
  static inline std::int32_t objective_chek = 0;
};
