// The menu focus on its own: targets at fixed screen points, steered by the
// keys, d-pad and stick events a gamepad's source sends.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/FocusNavigator.h"
#include "platform/input/KeyNames.h"
#include "platform/services/Screen.h"
#include "tests/support/KeyPress.h"

using namespace gm;

namespace {

// Each target is a set of callbacks that look its name up in the maps below, so a test changes
// what the navigator sees by writing to points or reachable and stepping the engine. The navigator
// answers through shown, pressed and revealed.
class FocusNavigatorTest : public ::testing::Test {
 protected:
  //            Top
  //   Left     Mid     Right
  //           Bottom
  void SetUp() override {
    // The screen is shared static state. A size left by another test would change which of these
    // points count as on screen.
    Screen::reset();
    holder = &engine.createObject("Menu");
    focus = &holder->addComponent<FocusNavigator>();
    add("Top", {640, 600});
    add("Left", {300, 400});
    add("Mid", {640, 400});
    add("Right", {980, 400});
    add("Bottom", {640, 200});
  }

  void add(const std::string& name, glm::vec2 at, int rank = FocusNavigator::kNoRank, SceneObject* group = nullptr) {
    SceneObject& object = engine.createObject(name);
    points[name] = at;
    reachable[name] = true;
    FocusNavigator::Target t;
    t.object = object;
    // The callbacks outlive this call, so they capture the name by value, and they read the maps
    // afresh each time they run.
    t.screenPoint = [this, name] { return points[name]; };
    t.reachable = [this, name] { return reachable[name]; };
    t.showFocus = [this, name](bool on) { shown[name] = on; };
    t.press = [this, name] { pressed.push_back(name); };
    t.startRank = rank;
    // Only members of a strip get a group and a reveal callback; the five buttons from SetUp have
    // neither.
    if (group != nullptr) {
      t.group = *group;
      t.reveal = [this, name] { revealed.push_back(name); };
    }
    focus->add(std::move(t));
    // Pushed in the same order as the targets, so that focusedIndex() is also an index into names.
    names.push_back(name);
  }

  void send(InputEvent event) {
    // An event is only handled by the step after it, so each send is one whole frame.
    engine.input().push(event);
    engine.step();
  }
  void press(Key key) { gm::test::pressKey(engine, key); }
  void stick(glm::vec2 at) { send({.kind = InputEvent::Kind::GamepadStick, .stick = at}); }
  std::string focused() const {
    return focus->focusedIndex() < 0 ? "" : names[static_cast<std::size_t>(focus->focusedIndex())];
  }

  std::vector<std::string> names;
  std::map<std::string, glm::vec2> points;
  std::map<std::string, bool> reachable;
  std::map<std::string, bool> shown;
  std::vector<std::string> pressed;
  std::vector<std::string> revealed;
  // After the records: the navigator's last unfocus, at the engine's teardown, still writes into them.
  Engine engine{EngineConfig{.installRuntimeSystems = false}};
  SceneObject* holder = nullptr;
  FocusNavigator* focus = nullptr;
};

TEST_F(FocusNavigatorTest, MovesThenSubmitPressTheButtonTheyLeadTo) {
  struct Case {
    std::vector<Key> moves;
    const char* pressed;
  };
  const Key shiftTab = Key::Count;  // stands for Shift+Tab in the table
  // Traced for Down, Down, Right, Up: Top shows the focus, Mid, Right, then Top again, the only
  // button higher than Right, as y grows upwards.
  const std::vector<Case> cases = {
      {{Key::Down}, "Top"},  // the first steer only shows the focus, on the first button in reading order
      {{Key::Down, Key::Down}, "Mid"},
      {{Key::DpadDown, Key::DpadDown, Key::DpadLeft}, "Left"},
      {{Key::S, Key::S, Key::D, Key::D, Key::D}, "Right"},  // stays at the edge
      {{Key::Down, Key::Down, Key::Down, Key::Down}, "Bottom"},
      {{Key::Down, Key::Down, Key::Right, Key::Up}, "Top"},
      {{Key::Tab, Key::Tab, Key::Tab}, "Mid"},                                // Top, Left, Mid: reading order
      {{Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Tab}, "Top"},  // round the end
      {{Key::Tab, shiftTab}, "Bottom"},
  };
  for (const Case& c : cases) {
    // SetUp builds a second menu in the same engine, so the old one must stop taking keys, and
    // names must be empty for the new menu's indexes to start at 0.
    holder->setActive(false);  // a fresh menu
    names.clear();
    SetUp();
    std::string trail;
    for (const Key key : c.moves) {
      if (key == shiftTab) {
        // Shift stays down over the frames of the Tab press and is released after it, or the later
        // keys of the row would count as shifted.
        send({.kind = InputEvent::Kind::KeyDown, .key = Key::LeftShift});
        press(Key::Tab);
        send({.kind = InputEvent::Kind::KeyUp, .key = Key::LeftShift});
      } else {
        press(key);
      }
      trail += (key == shiftTab ? std::string("Shift+Tab") : std::string(keyName(key))) + " ";
    }
    // Drops presses left from the rows before, so the count of one belongs to GamepadA alone.
    pressed.clear();
    press(Key::GamepadA);
    ASSERT_EQ(pressed.size(), 1u) << trail;
    EXPECT_EQ(pressed[0], c.pressed) << trail;
    EXPECT_TRUE(shown[c.pressed]) << trail;
    // Key navigation outlives a menu. Left on, the next row's menu would show its focus at once,
    // and its first Down would already move to Mid.
    engine.input().setKeyNavigation(false);
  }
}

TEST_F(FocusNavigatorTest, TheStickStepsOncePerPushAndSubmitAloneFirstShowsTheFocus) {
  press(Key::Return);
  EXPECT_TRUE(pressed.empty()) << "nothing was focused to press";
  EXPECT_EQ(focused(), "Top");
  stick({0.1f, -0.9f});
  stick({0.0f, -1.0f});  // still pushed: no second step
  EXPECT_EQ(focused(), "Mid");
  // Letting the stick back to the centre arms it for the next step; the push after it is mostly
  // sideways, so it leads from Mid to Right.
  stick({0.0f, 0.0f});
  stick({0.8f, 0.2f});
  EXPECT_EQ(focused(), "Right");
  EXPECT_FALSE(shown["Mid"]) << "the old button lets its focus look go";
  press(Key::Space);
  EXPECT_EQ(pressed, std::vector<std::string>{"Right"});
}

TEST_F(FocusNavigatorTest, OnlyReachableButtonsTakeTheFocus) {
  reachable["Mid"] = false;  // under a dialog
  press(Key::Down);
  press(Key::Down);
  EXPECT_EQ(focused(), "Bottom") << "the covered button is stepped over";
  engine.find("Bottom")->setActive(false);
  // No key is sent: the navigator checks its focused target on a plain frame too.
  engine.step();
  EXPECT_EQ(focused(), "Top") << "a button that goes away hands the focus back to the start";
  // Mid is covered and Bottom inactive, so with Top gone only Left and Right remain, and Left
  // comes first in reading order.
  points["Top"] = {640, 900};  // off the screen, on no strip
  engine.step();
  EXPECT_EQ(focused(), "Left");
}

TEST_F(FocusNavigatorTest, ARankedButtonStartsAndTakesTheFocusWhenItAppears) {
  // A lower rank is better: Stay with 0 beats Play with 1, and both beat the unranked buttons, but
  // an unreachable button does not compete.
  add("Stay", {900, 100}, 0);
  reachable["Stay"] = false;
  add("Play", {100, 100}, 1);
  press(Key::Down);
  EXPECT_EQ(focused(), "Play") << "the best ranked reachable button starts";
  press(Key::Up);
  EXPECT_NE(focused(), "Play");
  reachable["Stay"] = true;  // the dialog opens
  engine.step();
  EXPECT_EQ(focused(), "Stay");
  // Closing the dialog takes the focus from Stay, and the start rule picks again: Play is now the
  // best ranked button in reach.
  reachable["Stay"] = false;
  engine.step();
  EXPECT_EQ(focused(), "Play");
}

TEST_F(FocusNavigatorTest, OffScreenButtonsOfAStripAreReachedAndRevealed) {
  // A target off the screen is normally out of reach, as Top is at y 900 in the test above.
  // Belonging to a group is what keeps Level2 in play.
  SceneObject& strip = engine.createObject("Strip");
  add("Level1", {1100, 50}, FocusNavigator::kNoRank, &strip);
  add("Level2", {1400, 50}, FocusNavigator::kNoRank, &strip);  // scrolled off the right edge
  press(Key::Tab);
  while (focused() != "Level1") press(Key::Tab);
  press(Key::Right);
  EXPECT_EQ(focused(), "Level2");
  EXPECT_EQ(revealed.back(), "Level2");
  reachable["Level1"] = false;  // the strip's panel is covered: its hidden levels go too
  // Level2's own flag is still true, so what keeps the focus off it has to come from the group.
  press(Key::Left);
  press(Key::Right);
  EXPECT_NE(focused(), "Level2");
}

TEST_F(FocusNavigatorTest, KeyPlayCarriesToTheNextMenuUntilTheFingerReturns) {
  press(Key::Down);
  ASSERT_EQ(focused(), "Top");
  FocusNavigator& next = engine.createObject("NextMenu").addComponent<FocusNavigator>();
  FocusNavigator::Target t;
  t.object = *engine.find("Left");
  // Only a screen point is given; a target without the other callbacks can still take the focus.
  t.screenPoint = [] { return glm::vec2(10, 10); };
  next.add(t);
  engine.step();
  EXPECT_EQ(next.focusedIndex(), 0) << "a menu opened by key play shows its focus at once";

  // The finger ends key navigation for the whole engine, so the focus goes although the tap is at
  // a corner, far from the buttons.
  send({.kind = InputEvent::Kind::FingerDown, .fingerId = 1, .position = {5, 5}});
  EXPECT_EQ(focus->focusedIndex(), -1) << "a tap hides the focus";
  EXPECT_FALSE(shown["Top"]);
  EXPECT_FALSE(engine.input().keyNavigation());
  send({.kind = InputEvent::Kind::FingerUp, .fingerId = 1, .position = {5, 5}});
  engine.step();
  EXPECT_EQ(focus->focusedIndex(), -1) << "and it stays hidden until the keys steer again";
}

}  // namespace
