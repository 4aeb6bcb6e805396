#pragma once
#include <cstdint>

#include "state/GameMode.h"

// Process-wide defaults of a rampage game in progress. Never instantiated;
// the values live for the whole process and survive scene loads.
class GameConstants {
 public:
  GameConstants() = delete;

  static inline bool isGameOver = false;
  static inline bool isGamePaused = false;
  static inline bool isMissionFailed = false;
  static inline bool isCrashed = false;
  static inline bool isShowingObjective = false;
  static inline std::int32_t totalCoins = 0;
  static inline GameMode CurrentGameMode = GameMode::CareerMode;
  static inline std::int32_t mm = 0;   // minutes part of a time value
  static inline std::int32_t ss = 20;  // seconds part of a time value
  static inline std::int32_t totalCash = 0;
  static inline std::int32_t levelNo = 0;
  static inline std::int32_t totalLevels = 12;

  // Clears the flags of a finished game and its coins; the rest stays.
  static void Reset();
};
