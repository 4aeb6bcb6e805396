/*
 * Checks the static values of GameConstants, and one of ObjectivesState, first as the program
 * starts with them and then after Reset(). The values belong to the whole process, not to a test,
 * so whatever one test writes is still there for the next. The first test therefore has to read
 * them before the second overwrites them, which the order of definition gives by default.
 */
#include <gtest/gtest.h>

#include "state/GameConstants.h"
#include "state/ObjectivesState.h"

TEST(GameConstantsTest, StartsWithTheDefaultsOfAGameInProgress) {
  EXPECT_FALSE(GameConstants::isGameOver);
  EXPECT_FALSE(GameConstants::isGamePaused);
  EXPECT_FALSE(GameConstants::isMissionFailed);
  EXPECT_FALSE(GameConstants::isCrashed);
  EXPECT_FALSE(GameConstants::isShowingObjective);
  EXPECT_EQ(GameConstants::totalCoins, 0);
  EXPECT_EQ(GameConstants::CurrentGameMode, GameMode::CareerMode);
  EXPECT_EQ(GameConstants::mm, 0);
  EXPECT_EQ(GameConstants::ss, 20);
  EXPECT_EQ(GameConstants::totalCash, 0);
  EXPECT_EQ(GameConstants::levelNo, 0);
  EXPECT_EQ(GameConstants::totalLevels, 12);
  EXPECT_EQ(static_cast<int>(GameMode::FreeMode), 0);
  EXPECT_EQ(static_cast<int>(GameMode::CareerMode), 1);
  EXPECT_EQ(ObjectivesState::objective_chek, 0);
}

TEST(GameConstantsTest, ResetClearsTheGameFlagsAndCoinsOnly) {
  // Each value is moved off its starting value first, so a field that Reset() clears can be told
  // from one it leaves alone.
  GameConstants::isGameOver = GameConstants::isGamePaused = true;
  GameConstants::isMissionFailed = GameConstants::isCrashed = true;
  GameConstants::isShowingObjective = true;
  GameConstants::totalCoins = 7;
  GameConstants::CurrentGameMode = GameMode::FreeMode;
  GameConstants::mm = 3;
  GameConstants::ss = 4;
  GameConstants::totalCash = 5;
  GameConstants::levelNo = 6;
  GameConstants::totalLevels = 8;

  GameConstants::Reset();

  EXPECT_FALSE(GameConstants::isGameOver);
  EXPECT_FALSE(GameConstants::isGamePaused);
  EXPECT_FALSE(GameConstants::isMissionFailed);
  EXPECT_FALSE(GameConstants::isCrashed);
  EXPECT_EQ(GameConstants::totalCoins, 0);
  // From here on the written values must survive: mm stays 3 rather than going back to 0.
  EXPECT_TRUE(GameConstants::isShowingObjective);
  EXPECT_EQ(GameConstants::CurrentGameMode, GameMode::FreeMode);
  EXPECT_EQ(GameConstants::mm, 3);
  EXPECT_EQ(GameConstants::ss, 4);
  EXPECT_EQ(GameConstants::totalCash, 5);
  EXPECT_EQ(GameConstants::levelNo, 6);
  EXPECT_EQ(GameConstants::totalLevels, 8);
}
