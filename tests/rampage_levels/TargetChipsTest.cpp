// The career HUD's target chips: one per kind the level asks for, counting the
// kills as they happen and ticked once a target is met; none in free play.
#include <string>
#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "rampage_levels/TargetChips.h"
#include "tests/rampage_levels/CareerSceneFixture.h"

using namespace rampage;

namespace {

// Reads the chips from the component on the GamePlay object. Chips are filled from index 0 in the
// order of the level's targets; one left over has kind -1 and its root hidden.
class TargetChipsTest : public CareerSceneTest {
 protected:
  TargetChips& chips() { return component<TargetChips>("GamePlay"); }
  std::string countOf(int chip) {
    return chips().chips[static_cast<std::size_t>(chip)].count->getComponent<gm::TextMesh>()->text;
  }
  bool ticked(int chip) { return chips().chips[static_cast<std::size_t>(chip)].tick->activeSelf(); }
  bool rowShown() { return chips().row->activeSelf(); }
};

TEST_F(TargetChipsTest, LevelOnesChipsCountEachKillAndTickWhenATargetIsMet) {
  startLevel(1);  // one lion, two deer
  EXPECT_FALSE(rowShown()) << "hidden while the objectives panel holds the player";
  press("PlayButton");
  // The row follows the game on the next frame, so a step is needed after each press or kill
  // before it is read.
  engine.step();
  ASSERT_TRUE(rowShown());
  EXPECT_EQ(chips().kindOf(0), static_cast<int>(ObjectiveKind::lion));
  EXPECT_EQ(chips().kindOf(1), static_cast<int>(ObjectiveKind::deer));
  EXPECT_EQ(chips().kindOf(2), -1);
  EXPECT_FALSE(chips().chips[2].root->activeSelf());
  EXPECT_NE(chips().chips[0].picture->getComponent<gm::SpriteRenderer>()->sprite, nullptr);
  EXPECT_NE(chips().chips[0].picture->getComponent<gm::SpriteRenderer>()->sprite,
            chips().chips[1].picture->getComponent<gm::SpriteRenderer>()->sprite)
      << "each kind its own picture";
  // Kills made out of kills asked for, starting at zero, so a met target reads 1/1 and not 0.
  EXPECT_EQ(countOf(0), "0/1");
  EXPECT_EQ(countOf(1), "0/2");

  gorillaHits(animalTagged("deer"));
  engine.step();
  EXPECT_EQ(countOf(1), "1/2");
  EXPECT_FALSE(ticked(1));
  gorillaHits(animalTagged("zebra"));  // no target of the level
  engine.step();
  // The zebra has no chip, and its kill must not be added to another kind's count.
  EXPECT_EQ(countOf(0), "0/1");
  gorillaHits(animalTagged("lion"));
  engine.step();
  EXPECT_EQ(countOf(0), "1/1");
  EXPECT_TRUE(ticked(0));
  EXPECT_FALSE(ticked(1));
}

TEST_F(TargetChipsTest, TheChipsHideUnderTheHelpPanelAndFillUpToTheLevelWithTheMostKinds) {
  startLevel(15);
  press("PlayButton");
  engine.step();
  // Counts chips up to the first one without a kind. The index is checked before kindOf is called,
  // so the loop also ends properly when every chip is in use.
  int used = 0;
  while (used < TargetChips::kChipCount && chips().kindOf(used) >= 0) ++used;
  EXPECT_EQ(used, 8);
  // Only the kills are compared, since the number asked for differs from kind to kind.
  for (int i = 0; i < used; ++i) EXPECT_EQ(countOf(i).substr(0, 2), "0/") << i;
  press("HelpButton");
  engine.step();
  EXPECT_FALSE(rowShown());
}

TEST_F(TargetChipsTest, FreePlayShowsNoChips) {
  startLevel(0);
  // Several frames pass first, so that a row wrongly shown by an update would be seen.
  engine.runFrames(3);
  EXPECT_FALSE(rowShown());
}

}  // namespace
