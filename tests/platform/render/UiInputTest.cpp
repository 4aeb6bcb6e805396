/*
 * Drives UI elements with pushed pointer events and checks who takes a press, what it does, and
 * how much of it game code still sees. Most tests put elements on the fixture's canvas, push
 * events into the engine's input, step a frame, and then read click counts, recorded calls or a
 * probe's notes. The fixture sets the pointer source to touches, so a test about the mouse or the
 * platform's choice has to change it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input_state/InputEvent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/PointerHandler.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiScrollbar.h"
#include "platform/services/Application.h"
#include "platform/services/Screen.h"

using namespace gm;

namespace {

// Notes the pointer calls it hears.
class PointerProbe : public Behaviour, public PointerHandler {
 public:
  void onPointerDown(const PointerEvent&) override { calls.push_back("down"); }
  void onPointerUp(const PointerEvent&) override { calls.push_back("up"); }
  std::vector<std::string> calls;
};

// What game code reads of the pointers each frame, as a sprite button or a
// joystick does.
class GameInputProbe : public Behaviour {
 public:
  void onFrame() override {
    for (const Touch& touch : Input::touches()) fingers.push_back(touch.fingerId);
    // Down, held and up share one count that rises at most once a frame, so a press in one frame
    // and a release in the next add 2.
    if (Input::getMouseButtonDown(0) || Input::getMouseButton(0) || Input::getMouseButtonUp(0)) ++mouseFrames;
    if (Input::getPointerUp()) ++releases;
  }
  std::vector<int> fingers;  // each frame's touches, one after another
  int mouseFrames = 0;
  int releases = 0;
};

class UiInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::reset();
    engine.system<RenderSystem>().uiEvents().setPointerInput(PointerInput::Touches);
    canvas = &engine.createObject("Canvas");
    canvas->addComponent<Canvas>();
  }
  void TearDown() override { Screen::reset(); }

  // A 200 x 100 image centred at (x, y) pixels on a constant-size canvas.
  SceneObject& element(const std::string& name, glm::vec2 centre, Transform* parent = nullptr) {
    SceneObject& object = engine.createObject(name, parent != nullptr ? parent : &canvas->transform());
    object.addComponent<RectTransform>([&](RectTransform& rt) { rt.place({0, 0}, centre, {200, 100}); });
    object.addComponent<UiImage>();
    return object;
  }
  UiButton& button(const std::string& name, glm::vec2 centre) {
    UiButton& b = element(name, centre).addComponent<UiButton>();
    // A scene listener survives removeAllListeners, which one of the tests relies on. The buttons
    // made here share one counter, so a test that needs to tell two buttons apart gives the second
    // its own.
    b.onClick.addSceneListener([this] { ++clicks; });
    return b;
  }
  void finger(InputEvent::Kind kind, glm::vec2 at) {
    engine.input().push(InputEvent{.kind = kind, .fingerId = 3, .position = at});
    engine.step();
  }
  void tap(glm::vec2 down, glm::vec2 up) {
    // Every event gets a frame of its own, so a tap takes three frames, and the finger is already
    // at its last position when it lifts.
    finger(InputEvent::Kind::FingerDown, down);
    finger(InputEvent::Kind::FingerMove, up);
    finger(InputEvent::Kind::FingerUp, up);
  }

  Engine engine;
  SceneObject* canvas = nullptr;
  int clicks = 0;
};

TEST_F(UiInputTest, AButtonClicksOnlyWhenTheTouchBeginsAndEndsOnIt) {
  struct Case {
    const char* name;
    glm::vec2 down, up;
    int clicks;
  };
  // The button spans 200 to 400 across and 150 to 250 up. The slide to {320, 210} therefore stays
  // on it, while {700, 500} is well off it.
  const Case cases[] = {
      {"inside, inside", {300, 200}, {320, 210}, 1},
      {"inside, outside", {300, 200}, {700, 500}, 0},
      {"outside, inside", {700, 500}, {300, 200}, 0},
  };
  button("Play", {300, 200});
  for (const Case& c : cases) {
    // The cases reuse one button and one counter, so the count starts again for each.
    clicks = 0;
    tap(c.down, c.up);
    EXPECT_EQ(clicks, c.clicks) << c.name;
  }
}

TEST_F(UiInputTest, APressedButtonShowsThePressedLookUntilReleased) {
  UiButton& play = button("Play", {300, 200});
  finger(InputEvent::Kind::FingerDown, {300, 200});
  EXPECT_TRUE(play.isPressed());
  // The frame that took the press must already draw the pressed look, so no further step is made
  // before reading the item.
  const UiItem* item = engine.system<RenderSystem>().lastFrame().uiItem("Play");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->pressed);
  EXPECT_EQ(item->color, play.pressedColor);
  finger(InputEvent::Kind::FingerUp, {300, 200});
  EXPECT_FALSE(play.isPressed());
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputTest, ATapWithinOneFrameStillClicks) {
  button("Play", {300, 200});
  // Both events are queued before a single step. Looking only at the finger's state when the frame
  // ends would find nothing down and lose the click.
  engine.input().push(InputEvent{.kind = InputEvent::Kind::FingerDown, .fingerId = 1, .position = {300, 200}});
  engine.input().push(InputEvent{.kind = InputEvent::Kind::FingerUp, .fingerId = 1, .position = {300, 200}});
  engine.step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputTest, TheTopmostElementTakesThePressAndNonInteractableButtonsDoNotClick) {
  UiButton& below = button("Below", {300, 200});
  int topClicks = 0;
  // Created after the other button and drawn over it. This one spans 210 to 410 across and the
  // lower one 200 to 400, so the tap at 300 falls on both.
  UiButton& top = element("Top", {310, 200}).addComponent<UiButton>();
  top.onClick.addSceneListener([&] { ++topClicks; });
  tap({300, 200}, {300, 200});
  EXPECT_EQ(topClicks, 1);
  EXPECT_EQ(clicks, 0) << "an element drawn over the button hides it";
  // A button that is not interactable still takes the press: neither count moves, so the tap does
  // not fall through to the button below.
  top.interactable = false;
  tap({300, 200}, {300, 200});
  EXPECT_EQ(topClicks, 1);
  EXPECT_EQ(clicks, 0);
  (void)below;
}

TEST_F(UiInputTest, RemoveAllListenersKeepsTheListenersTheSceneSet) {
  UiButton& play = button("Play", {300, 200});
  int codeClicks = 0;
  play.onClick.addListener([&] { ++codeClicks; });
  // Calling click() runs both kinds of listener without any pointer, which shows that both were
  // attached before one kind is removed.
  play.click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(codeClicks, 1);
  play.onClick.removeAllListeners();
  tap({300, 200}, {300, 200});
  EXPECT_EQ(clicks, 2) << "the scene's listener stays";
  EXPECT_EQ(codeClicks, 1) << "the code-added listener is gone";
}

TEST_F(UiInputTest, ACopiedButtonTintsItsOwnImage) {
  UiButton& original = button("Level", {300, 200});
  // The reference names the original's own image. After copying it has to name the copy's image,
  // or a press on the copy would tint the original.
  original.targetGraphic = original.getComponent<UiGraphic>();
  SceneObject& copy = engine.instantiate(original.sceneObject(), &canvas->transform());
  UiButton* copied = copy.getComponent<UiButton>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->graphic(), copy.getComponent<UiGraphic>());
}

TEST_F(UiInputTest, PointerDownAndUpReachTheHandlerAboveTheHitElement) {
  SceneObject& panel = element("Panel", {300, 200});
  PointerProbe& probe = panel.addComponent<PointerProbe>();
  element("Icon", {300, 200}, &panel.transform());  // a child without handlers of its own
  finger(InputEvent::Kind::FingerDown, {300, 200});
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"down"}));
  finger(InputEvent::Kind::FingerUp, {900, 700});
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"down", "up"})) << "the release goes where the press went";
}

TEST_F(UiInputTest, ThePlatformChoosesTouchesOrTheMouse) {
  button("Play", {300, 200});
  engine.system<RenderSystem>().uiEvents().setPointerInput(PointerInput::FollowPlatform);
  // Press and release fall in separate frames and 5 pixels apart, both on the button, so this
  // counts as a click wherever the mouse is read.
  auto mouseTap = [&] {
    engine.input().push(InputEvent{.kind = InputEvent::Kind::MouseDown, .position = {300, 200}});
    engine.step();
    engine.input().push(InputEvent{.kind = InputEvent::Kind::MouseUp, .position = {305, 200}});
    engine.step();
  };
  Application::setPlatform(RuntimePlatform::Desktop);
  mouseTap();
  tap({300, 200}, {300, 200});
  EXPECT_EQ(clicks, 1) << "a desktop reads the mouse only";
  // The counter is not cleared between the platforms. The desktop gave 1 from its mouse tap, and
  // here the mouse tap and the touch tap both click: 1 + 2 = 3.
  Application::setPlatform(RuntimePlatform::Phone);
  mouseTap();
  tap({300, 200}, {300, 200});
  EXPECT_EQ(clicks, 3) << "a phone reads the touches, and the mouse as a finger while no touch is down";
  // The platform is static and outlives this test's engine, so it is set to the desktop again for
  // the tests that follow.
  Application::setPlatform(RuntimePlatform::Desktop);
}

TEST_F(UiInputTest, AScrollbarClampsItsValueAndReportsChanges) {
  SceneObject& bar = element("Bar", {300, 200});
  UiScrollbar& scrollbar = bar.addComponent<UiScrollbar>();
  std::vector<float> seen;
  scrollbar.onValueChanged.addListener([&](float v) { seen.push_back(v); });
  // Three calls give two reports: the second repeats the value and stays silent, and 7 is clamped
  // to 1 before it is reported.
  scrollbar.setValue(3.0f / 14.0f);
  scrollbar.setValue(3.0f / 14.0f);
  scrollbar.setValue(7.0f);
  EXPECT_EQ(seen, (std::vector<float>{3.0f / 14.0f, 1.0f}));
  // The bar's left end is at 300 - 100 = 200. A press 20 pixels in centres the handle there, which
  // puts its own left end flush with the bar's, and that is the value 0.
  finger(InputEvent::Kind::FingerDown, {200 + 20, 200});  // the handle's half length from the left end
  EXPECT_FLOAT_EQ(scrollbar.value(), 0.0f);
}

TEST_F(UiInputTest, APressThatBeginsOnTheUiIsHiddenFromGameCodeUntilItsRelease) {
  element("AdvertPanel", {300, 200});  // a plain panel, no handler: it takes the press all the same
  GameInputProbe& game = engine.createObject("Game").addComponent<GameInputProbe>();
  const auto push = [&](InputEvent::Kind kind, int id, glm::vec2 at) {
    engine.input().push(InputEvent{.kind = kind, .fingerId = id, .position = at});
  };
  push(InputEvent::Kind::FingerDown, 1, {300, 200});  // on the panel
  push(InputEvent::Kind::FingerDown, 2, {900, 600});  // beside it
  engine.step();
  push(InputEvent::Kind::FingerMove, 1, {900, 500});  // a drag off the panel stays the panel's
  engine.step();
  push(InputEvent::Kind::FingerUp, 1, {900, 500});
  engine.step();
  // Finger 2 began beside the panel and is seen in all three frames. Finger 1 is seen in none, not
  // even after it has left the panel or in the frame where it lifts.
  EXPECT_EQ(game.fingers, (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(game.releases, 0) << "the panel's release is not a tap of the game";

  game.fingers.clear();
  push(InputEvent::Kind::FingerDown, 3, {300, 200});  // a tap within one frame
  push(InputEvent::Kind::FingerUp, 3, {300, 200});
  push(InputEvent::Kind::FingerUp, 2, {900, 600});
  engine.step();
  // Finger 2 is still listed in the frame of its release, while finger 3, which came and went on
  // the panel between two steps, never shows.
  EXPECT_EQ(game.fingers, (std::vector<int>{2}));
  game.fingers.clear();
  push(InputEvent::Kind::FingerDown, 1, {900, 600});  // the same finger again, off the panel: the game's
  engine.step();
  EXPECT_EQ(game.fingers, (std::vector<int>{1}));
}

TEST_F(UiInputTest, AMousePressOnTheUiIsHiddenFromGameCodeAndTheNextOneOffItIsNot) {
  engine.system<RenderSystem>().uiEvents().setPointerInput(PointerInput::Mouse);
  element("AdvertPanel", {300, 200});
  GameInputProbe& game = engine.createObject("Game").addComponent<GameInputProbe>();
  const auto mouse = [&](InputEvent::Kind kind, glm::vec2 at) {
    engine.input().push(InputEvent{.kind = kind, .position = at});
    engine.step();
  };
  mouse(InputEvent::Kind::MouseDown, {300, 200});
  mouse(InputEvent::Kind::MouseMove, {900, 600});
  mouse(InputEvent::Kind::MouseUp, {900, 600});
  // Where the press began decides for the whole drag, so the move and the release at {900, 600}
  // stay hidden although no element is there.
  EXPECT_EQ(game.mouseFrames, 0);
  EXPECT_EQ(game.releases, 0);
  mouse(InputEvent::Kind::MouseDown, {900, 600});
  mouse(InputEvent::Kind::MouseUp, {900, 600});
  EXPECT_EQ(game.mouseFrames, 2) << "down, then up";
  EXPECT_EQ(game.releases, 1);
}

TEST(CanvasScaling, ElementsScaleFromTheReferenceResolution) {
  // Exactly twice the reference in both directions, so width and height agree on a scale of 2.
  Screen::setResolution(1600, 960);
  Engine engine;
  SceneObject& root = engine.createObject("Canvas");
  root.addComponent<Canvas>([](Canvas& c) {
    c.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    c.referenceResolution = {800, 480};
  });
  SceneObject& corner = engine.createObject("Corner", &root.transform());
  RectTransform& rt = corner.addComponent<RectTransform>([](RectTransform& r) {
    r.place({1, 1}, {-60, -40}, {100, 50});  // top right, pivot centred
  });
  // In reference units the centre is {800 - 60, 480 - 40} = {740, 440}, and taking off half the
  // size gives the lower left corner {690, 415}. Doubled, that is {1380, 830}, with a size of 200
  // x 100.
  EXPECT_EQ(rt.screenRect(), (Rect{1600 - 220, 960 - 130, 200, 100}));
  Screen::reset();
}

}  // namespace
