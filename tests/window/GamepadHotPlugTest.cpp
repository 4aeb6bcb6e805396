// A game controller plugged in while a menu runs, through the window build's
// SDL input source: SDL's virtual joystick stands in for the pad, with the
// dummy video driver so no display is needed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/input/FocusNavigator.h"
#include "platform/input/SdlInputSource.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Application.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/Screen.h"
#include "platform/services/Settings.h"
#include "scenes/GameScenes.h"

namespace {

// The largest value of SDL's signed 16-bit axis. Its negative, -32767, fits as well, so a push
// either way survives the cast.
constexpr int kAxisMax = 32767;

class GamepadHotPlug : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before SDL_Init, which picks the video driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");  // a hint, not the environment: window tests run children
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    gm::Screen::reset();
    gm::Application::setPlatform(gm::RuntimePlatform::Desktop);
    gm::Application::setUrlOpener(opener);
    gm::Settings::setCurrent(gm::Settings{});
    gm::PreferenceStore::openInMemory();
    engine.input().addSource(source);
    registerGameScenes(engine.scenes());
    engine.scenes().setGame("rampage");
  }
  // The order matters: the pad is closed before its device is detached, and the source is dropped
  // by the engine and then by the fixture while SDL is still running. Left to the member
  // destructors, it would go only after SDL_Quit. A null pad and an index of -1 mean there is
  // nothing left to undo.
  void TearDown() override {
    if (pad != nullptr) SDL_JoystickClose(pad);
    if (padIndex >= 0) SDL_JoystickDetachVirtual(padIndex);
    engine.input().clearSources();
    source.reset();
    gm::Application::setUrlOpener(nullptr);
    SDL_Quit();
  }

  // What the window loop does each frame: SDL's events to the source, then a step.
  void frame() {
    // The queue is emptied before the step, so the engine sees everything that arrived since the
    // last frame at once.
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) source->handle(event);
    engine.step();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Attaches the device and opens a handle for setting its axes and buttons. The source is not
  // told directly: it learns of the pad from SDL's events in the next frames, as with a real one.
  // The local description hides the member of the same name, hence this->pad.
  void plugIn() {
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.name = "Gravmoor test pad";
    padIndex = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(padIndex, 0) << SDL_GetError();
    this->pad = SDL_JoystickOpen(padIndex);
    ASSERT_NE(this->pad, nullptr) << SDL_GetError();
  }
  // Pushes the left stick down (1) or up (-1) and lets it go, a few frames each.
  void flickStick(int down) {
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(down * kAxisMax));
    frames(3);
    // Back to the centre, so that two flicks count as two pushes and not as one long hold.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
    frames(3);
  }
  // Gives an empty name when the scene has no "MenuFocus" object, nothing is focused, or the
  // focused object is gone.
  std::string focused() {
    gm::SceneObject* holder = engine.find("MenuFocus");
    const auto* target = holder != nullptr ? holder->getComponent<gm::FocusNavigator>()->focusedTarget() : nullptr;
    return target != nullptr && target->object ? target->object->name() : "";
  }

  std::shared_ptr<gm::RecordingUrlOpener> opener = std::make_shared<gm::RecordingUrlOpener>();
  std::shared_ptr<gm::SdlInputSource> source = std::make_shared<gm::SdlInputSource>();
  gm::Engine engine{gm::EngineConfig{}};
  int padIndex = -1;
  SDL_Joystick* pad = nullptr;
};

TEST_F(GamepadHotPlug, APadPluggedIntoARunningMenuSteersTheFocusWithItsStickAndPressesWithA) {
  ASSERT_TRUE(engine.scenes().loadNow("Mainmenu2"));
  frames(5);
  // Shows that the count of 1 further down comes from plugging in.
  EXPECT_EQ(source->controllerCount(), 0);

  plugIn();
  frames(3);
  ASSERT_EQ(source->controllerCount(), 1) << "opened as it was plugged in";
  flickStick(1);
  EXPECT_EQ(focused(), "PlayButton") << "the first push shows the focus where play starts";
  flickStick(1);
  EXPECT_EQ(focused(), "FeedbackButton");
  flickStick(-1);
  EXPECT_EQ(focused(), "PlayButton");

  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  frames(2);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
  frames(2);
  EXPECT_EQ(engine.scenes().activeScene().name(), "Mode Selection") << "A pressed play";
  EXPECT_EQ(focused(), "CareerButton") << "the next menu shows its focus at once";

  // The test unplugs the pad itself, so it resets both members to keep TearDown from closing and
  // detaching a second time.
  SDL_JoystickClose(pad);
  pad = nullptr;
  ASSERT_EQ(SDL_JoystickDetachVirtual(padIndex), 0);
  padIndex = -1;
  frames(3);
  EXPECT_EQ(source->controllerCount(), 0) << "unplugged";
}

}  // namespace
