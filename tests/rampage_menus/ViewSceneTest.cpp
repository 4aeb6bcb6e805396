/*
 * Plays the ViewScene menu scene through the fixture and checks the ways it gives way to GamePlay:
 * its animations running their course, the camera's or the panther's animation being stopped
 * early, and a skip through the label. The tests start the scene, act on one component or send
 * finger events, advance the engine and then compare the scene name.
 */
#include "platform/animation/Animation.h"
#include "rampage_menus/ViewScene.h"
#include "tests/rampage_menus/MenuSceneFixture.h"

using namespace rampage;

namespace {

class ViewSceneTest : public MenuSceneTest {
 protected:
  gm::Animation& panther() { return component<gm::Animation>("panther"); }
};

TEST_F(ViewSceneTest, ThePantherSleepsWakesAndSquaresUpThenTheLevelStarts) {
  start("ViewScene", 1);
  EXPECT_TRUE(panther().isPlaying("Sleeping"));
  EXPECT_EQ(panther().queuedCount(), 2);
  engine.runFrames(60 * 5);
  EXPECT_TRUE(panther().isPlaying("Wake Up"));
  EXPECT_EQ(audio().oneShotCount("pantherSound"), 0);
  // At 60 frames a second 300 have run; these 62 make 362, two past the six-second mark, so the
  // sound must fall in this stretch.
  engine.runFrames(60 * 1 + 2);
  EXPECT_EQ(audio().oneShotCount("pantherSound"), 1) << "six seconds in";
  EXPECT_EQ(sceneName(), "ViewScene");
  runUntilSceneIsNot("ViewScene", 60 * 4);
  EXPECT_EQ(sceneName(), "GamePlay");
  EXPECT_NEAR(gm::Time::timeSinceLevelLoad(), 0.0f, 0.1f);
}

TEST_F(ViewSceneTest, EndsWhenTheIntrosOwnAnimationEndsFirst) {
  start("ViewScene", 1);
  component<gm::Animation>("Main Camera").stop();
  engine.step();
  EXPECT_EQ(sceneName(), "GamePlay");
}

TEST_F(ViewSceneTest, APantherWithNothingPlayingStartsTheLevelAtOnce) {
  start("ViewScene", 1);
  panther().stop();
  engine.step();
  EXPECT_EQ(sceneName(), "GamePlay");
}

TEST_F(ViewSceneTest, ATapOnTheSkipLabelStartsTheLevel) {
  start("ViewScene");
  const glm::vec2 label = screenPointOf(object("SkipLabel"));
  finger(gm::InputEvent::Kind::FingerDown, label);
  engine.step();
  EXPECT_EQ(sceneName(), "ViewScene") << "a press alone does not skip";
  // Released where it was pressed, after a step that let the press be handled alone.
  finger(gm::InputEvent::Kind::FingerUp, label);
  engine.step();
  EXPECT_EQ(sceneName(), "GamePlay");
}

TEST_F(ViewSceneTest, SkippingShowsTheLoadingPictureUntilTheLevelIsBuilt) {
  start("ViewScene");
  component<Skip_Text>("SkipLabel").skip();
  EXPECT_TRUE(shown("Loading"));
  tap(glm::vec2(640.0f, 360.0f));
  EXPECT_EQ(sceneName(), "GamePlay");
}

}  // namespace
