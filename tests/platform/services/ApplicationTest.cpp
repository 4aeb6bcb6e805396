/*
 * Checks the application's static services: the platform choice, opening and escaping addresses,
 * quitting, the data folder and the device strings. The configuration is shared by the whole
 * process, so the fixture sets it to the defaults before and after each test. Addresses go to a
 * recording opener, so the tests can read what would have been opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/input_state/InputState.h"
#include "platform/services/Application.h"
#include "platform/services/RecordingUrlOpener.h"

namespace gm {
namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::configure(ApplicationConfig{});
    Application::setUrlOpener(opener);
  }
  void TearDown() override { Application::configure(ApplicationConfig{}); }

  std::shared_ptr<RecordingUrlOpener> opener = std::make_shared<RecordingUrlOpener>();
};

// The input state sits below the application and is told of its platform,
// whichever way the platform is chosen.
TEST_F(ApplicationTest, ThePlatformConfiguredOrSetDecidesWhetherTheMouseIsAFingerFromTheNextFrame) {
  // Each call uses a new input state, so no click carries over. The queued press becomes visible
  // only once beginFrame has run, and the touch count then tells whether the mouse was taken as a
  // finger.
  const auto touchesAfterAClick = [] {
    InputState input;
    input.push(InputEvent{InputEvent::Kind::MouseDown, 0, {10, 20}, 0});
    input.beginFrame(1);
    return input.touchCount();
  };
  ApplicationConfig phone;
  phone.platform = RuntimePlatform::Phone;
  Application::configure(phone);
  EXPECT_EQ(touchesAfterAClick(), 1);
  Application::setPlatform(RuntimePlatform::Desktop);
  EXPECT_EQ(touchesAfterAClick(), 0);
  Application::setPlatform(RuntimePlatform::Phone);
  EXPECT_EQ(touchesAfterAClick(), 1);
  // A default configuration also replaces the phone that was set before it, and the mouse stops
  // being a finger.
  Application::configure(ApplicationConfig{});
  EXPECT_EQ(touchesAfterAClick(), 0);
}

TEST_F(ApplicationTest, OnlyWebMailAndStoreAddressesAreOpened) {
  struct Case {
    const char* address;
    bool opened;
  };
  // The scheme is matched whatever its case. A scheme with nothing after it is refused, and so is
  // an address with a space or a line break in it, even when its scheme is allowed.
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.gravmoor.hunt", true},
      {"http://gravmoor.example/privacy", true},
      {"HTTPS://gravmoor.example", true},
      {"mailto:support@gravmoor.example?subject=FEEDBACK%2FSUGGESTION%20-%20Gravmoor&body=Model%3A%20x", true},
      {"market://details?id=com.gravmoor.rampage", true},
      {"itms-apps://itunes.apple.com/app/id1", true},
      {"amzn://apps/android?p=com.gravmoor.hunt", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},
      {"--help", false},
      {"https:", false},
      {"https://gravmoor.example/a b", false},
      {"https://gravmoor.example/\n--dry-run", false},
      {"", false},
  };
  for (const Case& c : cases) {
    // A new capture for each address keeps the error of an earlier refusal from passing for this
    // one's.
    LogCapture log;
    opener->clear();
    EXPECT_EQ(Application::openURL(c.address), c.opened) << c.address;
    EXPECT_EQ(opener->opened().size(), c.opened ? 1u : 0u) << c.address;
    EXPECT_EQ(log.containsError("Refused to open"), !c.opened) << c.address;
  }
  opener->clear();
  Application::openURL("https://gravmoor.example/x?y=1");
  EXPECT_EQ(opener->opened(), std::vector<std::string>{"https://gravmoor.example/x?y=1"});
}

TEST_F(ApplicationTest, EscapingUsesFormEncoding) {
  EXPECT_EQ(Application::escapeURL("FEEDBACK/SUGGESTION - Gravmoor"), "FEEDBACK%2FSUGGESTION+-+Gravmoor");
  // A space is written as +, so a real + has to become %2B to stay distinct.
  EXPECT_EQ(Application::escapeURL("a+b\n\nc"), "a%2Bb%0A%0Ac");
  EXPECT_EQ(Application::escapeURL("Model: x_86.64*~"), "Model%3A+x_86.64*%7E");
  // Escaping works byte by byte, so one character of two UTF-8 bytes gives two escapes.
  EXPECT_EQ(Application::escapeURL("\xC3\xA9"), "%C3%A9");
  EXPECT_EQ(Application::escapeURL(""), "");
}

TEST_F(ApplicationTest, QuitAsksTheRunningEngineToStop) {
  // The engine must exist before quit() is called, since quit() is not told which engine to stop.
  // It only leaves a request, which is read back here.
  Engine engine;
  Application::quit();
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(ApplicationTest, TheDataFolderComesFromTheOptionOrTheXdgDataHome) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  // Copied at once, because the pointer from getenv may no longer hold the old value after setenv.
  const std::string restoreXdg = savedXdg ? savedXdg : "";
  const char* savedHome = std::getenv("HOME");
  const std::string restoreHome = savedHome ? savedHome : "";
  setenv("HOME", "/home/player", 1);

  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  // A given folder wins even while XDG_DATA_HOME is set, and it is used as it stands, without the
  // identifier added.
  EXPECT_EQ(Application::resolveDataFolder("/tmp/given", "com.gravmoor.hunt"), "/tmp/given");
  EXPECT_EQ(Application::resolveDataFolder("", "com.gravmoor.hunt"), "/data/xdg/gravmoor/com.gravmoor.hunt");
  // A relative path does not count, so the folder falls back to .local/share under HOME.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(Application::resolveDataFolder("", "com.gravmoor.rampage"),
            "/home/player/.local/share/gravmoor/com.gravmoor.rampage");
  unsetenv("XDG_DATA_HOME");
  ApplicationConfig hunt;
  hunt.identifier = "com.gravmoor.hunt";
  Application::configure(hunt);
  EXPECT_EQ(Application::dataFolder(), "/home/player/.local/share/gravmoor/com.gravmoor.hunt");
  EXPECT_EQ(Application::identifier(), "com.gravmoor.hunt");

  // XDG_DATA_HOME was unset above, so it needs attention only if it had a value before. HOME was
  // overwritten and has to be restored or removed.
  if (savedXdg) setenv("XDG_DATA_HOME", restoreXdg.c_str(), 1);
  if (savedHome)
    setenv("HOME", restoreHome.c_str(), 1);
  else
    unsetenv("HOME");
}

TEST_F(ApplicationTest, DeviceStringsAreFilledIn) {
  EXPECT_FALSE(Application::deviceModel().empty());
  EXPECT_NE(Application::operatingSystem().find("kernel"), std::string::npos);
}

}  // namespace
}  // namespace gm
