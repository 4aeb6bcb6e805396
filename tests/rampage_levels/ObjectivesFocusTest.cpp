// The career's objectives dialog played with a gamepad: the first push shows
// the focus on PLAY, and A starts the level as a tap does.
#include "platform/input/FocusNavigator.h"
#include "rampage_levels/Objectives.h"
#include "tests/rampage_levels/CareerSceneFixture.h"
#include "tests/support/KeyPress.h"

using namespace rampage;

namespace {

class ObjectivesFocusTest : public CareerSceneTest {
 protected:
  void key(gm::Key k) { gm::test::pressKey(engine, k); }
};

TEST_F(ObjectivesFocusTest, TheFirstPushShowsPlayAndAStartsTheLevel) {
  startLevel(1);
  auto& focus = component<gm::FocusNavigator>("ObjectivesDialog");
  key(gm::Key::DpadDown);
  ASSERT_EQ(focus.focusedIndex(), 0);
  EXPECT_EQ(focus.focusedTarget()->object.get(), &object("PlayButton"));
  EXPECT_EQ(Objectives::objective_chek, 0) << "showing the focus presses nothing";
  key(gm::Key::GamepadA);
  EXPECT_EQ(engine.find("ObjectivesDialog"), nullptr);
  EXPECT_EQ(Objectives::objective_chek, 1);
}

}  // namespace
