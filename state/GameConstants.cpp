/*
 * Restores four flags and totalCoins to their initial values, leaving isShowingObjective
 * untouched.
 */
#include "state/GameConstants.h"

void GameConstants::Reset() {
  isGameOver = false;
  isCrashed = false;
  isGamePaused = false;
  isMissionFailed = false;
  totalCoins = 0;
}
