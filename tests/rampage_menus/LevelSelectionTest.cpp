/*
 * Starts the level selection scene from chosen saved values, then drives it with taps, finger
 * drags, mouse events and the back key, checking what it shows, stores and opens. Values such as
 * "UnlockedLevel" are written before the scene starts, since the locks are set from them. Pictures
 * and the selected level count from zero, while the saved "Level" and the object names count from
 * one: "Level4" is index 3. Swipes are measured from the strip's position just after the start, at
 * a hundredth of a unit per pixel.
 */
#include <string>

#include "platform/animation/TweenFacility.h"
#include "platform/render/TextMesh.h"
#include "rampage_menus/LevelSelectionScript.h"
#include "tests/rampage_menus/MenuSceneFixture.h"

using namespace rampage;

namespace {

using Prefs = gm::PreferenceStore;

class LevelSelectionTest : public MenuSceneTest {
 protected:
  LevelSelectionScript& levels() { return component<LevelSelectionScript>("LevelSelectionController"); }
  // Takes a zero-based index and reads the active flag of the picture's first child, so the lock
  // has to stay the first child in the scene. The scene must be started before this is called.
  bool locked(int index) {
    const auto& picture = levels().LevelImages[static_cast<std::size_t>(index)];
    return picture->transform().child(0)->sceneObject().activeSelf();
  }
  gm::Transform& strip() { return object("LevelStrip").transform(); }
  // A finger already down moves by dx pixels at height y (pixels, y up) in one frame.
  void drag(float dx, float y) {
    // The press gets a frame of its own so that the next frame sees a movement of exactly dx. The
    // finger is left down; a test that needs the release has to send it.
    const glm::vec2 from(400.0f, y);
    finger(gm::InputEvent::Kind::FingerDown, from);
    engine.step();
    finger(gm::InputEvent::Kind::FingerMove, from + glm::vec2(dx, 0.0f));
    engine.step();
  }
};

// "UnlockedLevel" is deliberately not written here: the scene itself has to store 1. Play is
// tapped without picking first, so it starts the picture chosen by default.
TEST_F(LevelSelectionTest, AFreshInstallUnlocksTheFirstLevelOnlyAndPlayStartsItsIntro) {
  Prefs::setInt("Level", 1);
  start("Level Selection");
  EXPECT_EQ(Prefs::getInt("UnlockedLevel"), 1);
  EXPECT_FALSE(locked(0));
  for (int i = 1; i < 15; ++i) EXPECT_TRUE(locked(i)) << i;
  EXPECT_TRUE(log.contains("Levels Count:15"));
  tapObject("PlayButton");
  EXPECT_EQ(sceneName(), "ViewScene");
  EXPECT_EQ(Prefs::getInt("Level"), 1);
}

TEST_F(LevelSelectionTest, ALockedPickShowsTheLockDialogAndLeavesLevelAlone) {
  // Three unlocked levels are indices 0 to 2, so "Level4", index 3, is the first locked one.
  Prefs::setInt("UnlockedLevel", 3);
  Prefs::setInt("Level", 2);
  start("Level Selection");
  for (int i = 0; i < 15; ++i) EXPECT_EQ(locked(i), i >= 3) << i;
  tapObject("Level4");
  // A locked pick still becomes the selected picture; only the saved level is held back at 2.
  EXPECT_EQ(levels().selectedLevel, 3);
  EXPECT_TRUE(shown("LockDialog"));
  EXPECT_EQ(Prefs::getInt("Level"), 2);
  tapObject("LockOkButton");
  EXPECT_FALSE(shown("LockDialog"));
  // Closing the dialog does not undo the pick, so play has to test the lock again by itself.
  tapObject("PlayButton");
  EXPECT_TRUE(shown("LockDialog")) << "play on the locked pick";
  EXPECT_EQ(sceneName(), "Level Selection");
  EXPECT_EQ(Prefs::getInt("Level"), 2);
}

// A shade alone would leave a player who cannot see it guessing which levels are open.
TEST_F(LevelSelectionTest, ALockedLevelCarriesAPadlockAndTheWord) {
  Prefs::setInt("UnlockedLevel", 2);
  start("Level Selection");
  for (int i = 0; i < 4; ++i) {
    gm::Transform& picture = levels().LevelImages[static_cast<std::size_t>(i)]->transform();
    const gm::Transform* padlock = picture.find("Lock/Padlock");
    const gm::Transform* word = picture.find("Lock/LockText");
    // Both are looked up by path under the picture, so renaming either object in the scene fails
    // here, before the pointers are used.
    ASSERT_TRUE(padlock != nullptr && word != nullptr) << i;
    EXPECT_EQ(padlock->sceneObject().activeInHierarchy(), i >= 2) << i;
    EXPECT_EQ(word->sceneObject().activeInHierarchy(), i >= 2) << i;
    EXPECT_EQ(word->sceneObject().getComponent<gm::TextMesh>()->text, "LOCKED");
  }
  // The checks above read active flags; this one confirms that a padlock really reaches the drawn
  // frame.
  EXPECT_TRUE(frame().isDrawn("Padlock"));
}

TEST_F(LevelSelectionTest, AnUnlockedPickStoresItsLevelAtOnce) {
  Prefs::setInt("UnlockedLevel", 3);
  start("Level Selection");
  tapObject("Level3");
  EXPECT_EQ(Prefs::getInt("Level"), 3);
  // The level number counts from one, unlike the selected index, so picking "Level3" gives 3 here.
  EXPECT_EQ(levels().levelNum, 3);
  EXPECT_TRUE(log.contains("(levelSelect)Level Number 3 is Clicked "));
  EXPECT_FALSE(shown("LockDialog"));
}

// "Level" still names the last level played when the results screen leads
// here, or 0 after free play; play must start the picture shown as chosen.
TEST_F(LevelSelectionTest, PlayStartsTheChosenLevelNotTheStaleOne) {
  for (const int stale : {0, 7}) {
    // With nine levels unlocked, the stale 7 is itself playable, so a lock cannot be the reason
    // that level 1 is stored instead.
    Prefs::setInt("UnlockedLevel", 9);
    Prefs::setInt("Level", stale);
    start("Level Selection");
    tapObject("PlayButton");
    EXPECT_EQ(Prefs::getInt("Level"), 1) << stale;
    EXPECT_EQ(sceneName(), "ViewScene");
  }
  Prefs::setInt("Level", 7);
  start("Level Selection");
  // The argument is a zero-based index: 4 picks the fifth level, so 5 replaces the stale 7.
  levels().levelSelect(4);
  levels().Play();
  engine.step();
  EXPECT_EQ(Prefs::getInt("Level"), 5);
}

// There are only 15 pictures, so a saved count of 40 must not be used as an index limit without a
// bound.
TEST_F(LevelSelectionTest, ALaterUnlockCountBeyondThePicturesStopsAtTheLast) {
  Prefs::setInt("UnlockedLevel", 40);
  start("Level Selection");
  for (int i = 0; i < 15; ++i) EXPECT_FALSE(locked(i)) << i;
}

// One swipe and its expected result. A move of -25 pixels gives -0.25 units at once, and being
// fast enough it adds a fling of -10, ending at -10.25.
struct SwipeCase {
  const char* name;
  float dx;       // pixels in one frame
  // Measured upwards, while the band is given downwards from the top. On a 720 high screen its
  // edges are about 720 - 371 = 349 and 720 - 101 = 619, so 618 is inside while 340 and 625 are
  // outside.
  float y;        // pixels, y up
  float moved;    // units at once
  float tweened;  // units more by the fling
};

class LevelSwipeTest : public LevelSelectionTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(LevelSwipeTest, MovesTheStripWithTheFingerAndFlingsAFastSwipe) {
  const SwipeCase& c = GetParam();
  start("Level Selection");
  const float x0 = strip().position().x;
  drag(c.dx, c.y);
  // The frame's move lands at once; the fling's tween starts from there.
  if (c.tweened == 0.0f) {
    // Checked at once only without a fling; with one, the total after the tween is what counts.
    EXPECT_NEAR(strip().position().x - x0, c.moved, 1e-3f);
  }
  EXPECT_EQ(gm::TweenFacility::count(strip().sceneObject()), c.tweened != 0.0f ? 1 : 0);
  // Long enough for the fling to finish, so the position read next is the resting one.
  engine.runFrames(70);
  EXPECT_NEAR(strip().position().x - x0, c.moved + c.tweened, 1e-3f);
}

// The band runs from 90 to 330 reference pixels down a 640 high screen: 101 to 371 of 720.
INSTANTIATE_TEST_SUITE_P(Swipes, LevelSwipeTest,
                         ::testing::Values(SwipeCase{"FastLeft", -25.0f, 500.0f, -0.25f, -10.0f},
                                           SwipeCase{"FastLeftAtTheBandsTop", -25.0f, 618.0f, -0.25f, -10.0f},
                                           SwipeCase{"JustBelowTheFling", 20.0f, 500.0f, 0.2f, 0.0f},
                                           SwipeCase{"JustBelowTheFlingLeft", -20.0f, 500.0f, -0.2f, 0.0f},
                                           SwipeCase{"BelowTheBand", 25.0f, 340.0f, 0.0f, 0.0f},
                                           SwipeCase{"AboveTheBand", -25.0f, 625.0f, 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fling heads for 0.25 + 10 units to the right, which pulls the strip past its first picture.
// The finger is still down from the drag, and the strip is expected back at its start after the
// release.
TEST_F(LevelSelectionTest, AFastSwipeRightFlingsTheStripTenUnitsAndItComesBackIntoView) {
  start("Level Selection");
  const float x0 = strip().position().x;
  drag(25.0f, 500.0f);
  engine.runFrames(59);
  EXPECT_GT(strip().position().x - x0, 10.0f) << "the ease overshoots before it settles";
  finger(gm::InputEvent::Kind::FingerUp, glm::vec2(425.0f, 500.0f));
  engine.runFrames(120);
  EXPECT_NEAR(strip().position().x, x0, 1e-3f) << "past the first picture: back into view";
}

TEST_F(LevelSelectionTest, TheMouseSwipesTheStripOnADesktop) {
  gm::Application::setPlatform(gm::RuntimePlatform::Desktop);
  start("Level Selection");
  const float x0 = strip().position().x;
  // Each event is followed by a step, so every frame sees one change of the mouse.
  const auto mouse = [&](gm::InputEvent::Kind kind, glm::vec2 at) {
    gm::InputEvent event{kind};
    event.position = at;
    engine.input().push(event);
    engine.step();
  };
  mouse(gm::InputEvent::Kind::MouseMove, {600.0f, 500.0f});
  mouse(gm::InputEvent::Kind::MouseDown, {600.0f, 500.0f});
  // 30 pixels to the left in one frame is fast enough to fling: -0.3 at once and -10 by the tween.
  mouse(gm::InputEvent::Kind::MouseMove, {570.0f, 500.0f});
  EXPECT_EQ(gm::TweenFacility::count(strip().sceneObject()), 1);
  engine.runFrames(70);
  EXPECT_NEAR(strip().position().x - x0, -0.3f - 10.0f, 1e-3f);
  // The button is still held, so 10 pixels back to the right add 0.1 to the resting -10.3, giving
  // -10.2.
  mouse(gm::InputEvent::Kind::MouseMove, {580.0f, 500.0f});
  EXPECT_NEAR(strip().position().x - x0, -0.2f - 10.0f, 1e-3f) << "a slow drag moves it without a fling";
}

TEST_F(LevelSelectionTest, HoldingTheBackKeyOpensTheModeSelection) {
  start("Level Selection");
  key(gm::InputEvent::Kind::KeyDown);
  engine.step();
  EXPECT_EQ(sceneName(), "Mode Selection");
}

}  // namespace

namespace {

// The back key is held for several frames by any hand: one press leaves one menu.
TEST_F(LevelSelectionTest, OneHeldBackPressLeavesOneMenuOnly) {
  start("Level Selection");
  key(gm::InputEvent::Kind::KeyDown);
  engine.runFrames(10);
  EXPECT_EQ(sceneName(), "Mode Selection");
  // The release needs its own frame; the next press then counts as a new one and leaves the second
  // menu.
  key(gm::InputEvent::Kind::KeyUp);
  engine.step();
  key(gm::InputEvent::Kind::KeyDown);
  engine.runFrames(10);
  EXPECT_EQ(sceneName(), "Mainmenu2");
  EXPECT_FALSE(shown("ExitDialog")) << "the press that opened the menu does not also ask to quit";
  key(gm::InputEvent::Kind::KeyUp);
  engine.step();
  key(gm::InputEvent::Kind::KeyDown);
  engine.step();
  EXPECT_TRUE(shown("ExitDialog"));
}

}  // namespace

namespace {

// Level 3 is locked on a fresh install, so if the swipe counted as a pick, both the dialog and the
// selected index would show it.
TEST_F(LevelSelectionTest, ASwipeThatBeginsAndEndsOnAPictureChoosesNothing) {
  start("Level Selection");
  const glm::vec2 onLevel3 = screenPointOf(object("Level3"));
  finger(gm::InputEvent::Kind::FingerDown, onLevel3);
  engine.step();
  // 12 pixels are too slow to fling, yet enough to make the touch a drag and not a tap.
  finger(gm::InputEvent::Kind::FingerMove, onLevel3 + glm::vec2(-12.0f, 0.0f));
  engine.step();
  finger(gm::InputEvent::Kind::FingerUp, onLevel3 + glm::vec2(-12.0f, 0.0f));
  engine.step();
  EXPECT_FALSE(shown("LockDialog"));
  EXPECT_EQ(levels().selectedLevel, 0);
  tapObject("Level3");
  EXPECT_TRUE(shown("LockDialog")) << "a tap still chooses";
}

}  // namespace
