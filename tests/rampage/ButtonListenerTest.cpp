#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "rampage/DialogButton.h"
#include "scenes/rampage/ButtonAction.h"

using namespace rampage;

namespace {

// The button outlives the behaviour that listens to it: the tap must not
// reach the destroyed listener.
TEST(ButtonListenerTest, AListenerDestroyedBeforeItsButtonNoLongerAnswersIt) {
  gm::Engine engine;
  gm::SceneObject& button = engine.createObject("Button");
  DialogButton& dialog = button.addComponent<DialogButton>();
  int taps = 0;
  ButtonAction& action =
      button.addComponent<ButtonAction>([&taps](ButtonAction& a) { a.action = [&taps] { ++taps; }; });
  engine.step();
  dialog.TouchDown_Click_Event.invoke(button);
  ASSERT_EQ(taps, 1);

  engine.destroy(action);
  engine.step();
  EXPECT_TRUE(dialog.TouchDown_Click_Event.empty());
  dialog.TouchDown_Click_Event.invoke(button);
  EXPECT_EQ(taps, 1);
}

}  // namespace
