/*
 * Runs career level 1 from its objectives dialog to the results scene through scripted touches,
 * then compares the kills the player recorded with the outcome left in the preference store.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "tests/rampage_levels/CareerLevelOnePlayer.h"
#include "tests/rampage_levels/CareerSceneFixture.h"

namespace {

TEST_F(CareerSceneTest, AScriptedPlayerWinsLevelOneByKillingTheLionAndTwoDeer) {
  startLevel(1);
  CareerLevelOnePlayer player(engine);
  std::string failure;
  // A missed target makes play return false with its reason, so the assertion stops here before
  // the outcome is compared.
  ASSERT_TRUE(player.play(failure)) << failure;
  std::printf("outcome after %d frames: %s, earning %d, score %d\n", gm::Time::frameCount(),
              gm::PreferenceStore::getString("GameOver").c_str(), gm::PreferenceStore::getInt("Earning"),
              gm::PreferenceStore::getInt("scoreValue"));
  EXPECT_EQ(std::count(player.kills.begin(), player.kills.end(), "lion"), 1);
  EXPECT_EQ(std::count(player.kills.begin(), player.kills.end(), "deer"), 2);
  EXPECT_EQ(gm::PreferenceStore::getString("GameOver"), "LevelComplete");
  EXPECT_EQ(gm::PreferenceStore::getInt("Earning"), gm::PreferenceStore::getInt("scoreValue"));
  EXPECT_EQ(sceneName(), "Game Over");
}

}  // namespace
