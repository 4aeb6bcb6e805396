/*
 * Plays the main menu scene headless and checks what a player would see, hear or have saved. A
 * test loads the scene with start, queues finger or key events or calls a handler of the script,
 * and steps the engine, since queued events and handler effects are looked at only after a frame.
 * Results come from the fixture's recorders: the play log, the captured log, the URL opener and
 * the last frame. Platform, settings and preferences are reached through statics, so tests set
 * them before start when the scene has to open with them.
 */
#include <string>
#include <string_view>

#include "platform/animation/Animation.h"
#include "platform/render/FrameRecord.h"
#include "rampage_menus/AppPaused.h"
#include "rampage_menus/MainMenuScript.h"
#include "rampage_menus/mMailMessenger.h"
#include "tests/rampage_menus/MenuSceneFixture.h"
#include "tests/support/SceneSteps.h"

using namespace rampage;

namespace {

using Prefs = gm::PreferenceStore;

class MainMenuTest : public MenuSceneTest {
 protected:
  MainMenuScript& menu() { return component<MainMenuScript>("MainMenuController"); }
  gm::Animation& gorilla() { return component<gm::Animation>("Gorilla"); }
  void runSeconds(float seconds) { gm::test::runSeconds(engine, seconds); }
};

TEST_F(MainMenuTest, CreatingTheMenuClearsTheAdvertMarkerAndTheFirstStartIsMarked) {
  Prefs::setInt("Fail_ads", 1);
  start("Mainmenu2");
  EXPECT_EQ(Prefs::getInt("Fail_ads"), 0);
  EXPECT_EQ(Prefs::getInt("FirstTime"), 1);
}

TEST_F(MainMenuTest, TheGorillaFightsAfterSevenSecondsAndRoarsAfterEight) {
  // Zero extra frames, so the waits are measured from the load and not from two frames later.
  start("Mainmenu2", 0);
  runSeconds(6.9f);
  EXPECT_FALSE(gorilla().isPlaying("Fight Idle 01"));
  // Brackets the mark: 6.9 s is just short of seven and 7.1 s just past it. The next second ends
  // at 8.1 s, past the roar's mark at eight.
  runSeconds(0.2f);
  EXPECT_TRUE(gorilla().isPlaying("Fight Idle 01"));
  EXPECT_EQ(gorilla().queuedCount(), 10);
  EXPECT_EQ(audio().oneShotCount("GorilaSound"), 0);
  runSeconds(1.0f);
  EXPECT_EQ(audio().oneShotCount("GorilaSound"), 1);
  runSeconds(30.0f);
  EXPECT_TRUE(gorilla().isPlaying("Fight Idle")) << "the sequence ends on the looping stance";
  EXPECT_EQ(audio().oneShotCount("GorilaSound"), 1);
}

TEST_F(MainMenuTest, ATimeScaleOfZeroHoldsTheFightAndTheRoar) {
  start("Mainmenu2", 0);
  // Set after the load because the menu scene opens with the scale put back to 1.
  gm::Time::setTimeScale(0.0f);
  runSeconds(10.0f);
  EXPECT_FALSE(gorilla().isPlaying("Fight Idle 01"));
  EXPECT_EQ(audio().oneShotCount("GorilaSound"), 0);
}

TEST_F(MainMenuTest, PlayOpensTheModeSelection) {
  start("Mainmenu2");
  tapObject("PlayButton");
  EXPECT_EQ(sceneName(), "Mode Selection");
  EXPECT_TRUE(log.contains("playyyyy"));
  EXPECT_EQ(audio().oneShotCount("buttonClick"), 1);
}

TEST_F(MainMenuTest, TheBackKeyHeldOnAPhoneShowsTheExitDialogAndNoHidesIt) {
  start("Mainmenu2");
  key(gm::InputEvent::Kind::KeyDown);
  engine.step();
  EXPECT_TRUE(shown("ExitDialog"));
  // Called while the key is still down: the next frame finds it held and the dialog is up, so the
  // answer lasts only once the key is released.
  menu().ExitNo();
  engine.step();
  EXPECT_TRUE(shown("ExitDialog")) << "the key is still held";
  key(gm::InputEvent::Kind::KeyUp);
  engine.step();
  tapObject("ExitNoButton");
  EXPECT_FALSE(shown("ExitDialog"));
  EXPECT_FALSE(engine.quitRequested());
  key(gm::InputEvent::Kind::KeyDown);
  engine.step();
  key(gm::InputEvent::Kind::KeyUp);
  engine.step();
  // Fatal if missing: without the dialog the next tap would reach the feedback button, and later
  // failures would mislead.
  ASSERT_TRUE(shown("ExitDialog"));
  tapObject("FeedbackButton");
  EXPECT_TRUE(opener->opened().empty()) << "the dialog keeps taps from the menu behind it";
  tapObject("ExitYesButton");
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(MainMenuTest, TheBackKeyOpensNoDialogOffAPhone) {
  gm::Application::setPlatform(gm::RuntimePlatform::Desktop);
  start("Mainmenu2");
  key(gm::InputEvent::Kind::KeyDown);
  engine.runFrames(3);
  EXPECT_FALSE(shown("ExitDialog"));
}

TEST_F(MainMenuTest, ExitNoLeavesTheSavedValuesAlone) {
  start("Mainmenu2");
  Prefs::setInt("Level", 3);
  menu().ExitNo();
  engine.step();
  EXPECT_EQ(Prefs::getInt("Level"), 3);
  EXPECT_EQ(Prefs::getInt("Fail_ads"), 0);
  // A key check tells a stored zero from no entry at all, which reading the value might not.
  EXPECT_FALSE(Prefs::hasKey("RateUs"));
}

TEST_F(MainMenuTest, FeedbackOpensAMailToTheSupportAddressWithTheEscapedSubjectAndBody) {
  gm::Settings settings;
  settings.supportMail = "help@example.org";
  gm::Settings::setCurrent(settings);
  start("Mainmenu2");
  tapObject("FeedbackButton");
  ASSERT_EQ(opener->opened().size(), 1u);
  const std::string& mail = opener->opened()[0];
  // The separators ?, = and & stay bare, while inside the subject the slash becomes %2F and each
  // space %20.
  const std::string prefix = "mailto:help@example.org?subject=FEEDBACK%2FSUGGESTION%20-%20Gravmoor&body=";
  ASSERT_EQ(mail.substr(0, prefix.size()), prefix);
  const std::string body = mail.substr(prefix.size());
  // Built with the same functions, so it holds on any device but cannot catch their own mistakes.
  // The literal below pins the fixed opening; rfind from position 0 makes it a starts-with check.
  EXPECT_EQ(body, mMailMessenger::MyEscapeURL(mMailMessenger::feedbackBody(gm::Application::deviceModel(),
                                                                           gm::Application::operatingSystem())));
  EXPECT_EQ(body.rfind("Please%20Enter%20your%20message%20here%0A%0A%0A%0A________%0A%0APlease%20Do%20Not%20Modify%"
                       "20This%0A%0AModel%3A%20",
                       0),
            0u);
  // In a mailto address a plus is a literal plus, so a space written that way would show up in the
  // message.
  EXPECT_EQ(mail.find('+'), std::string::npos);
  EXPECT_EQ(mail.find(' '), std::string::npos);
  EXPECT_EQ(mail.find('\n'), std::string::npos);
}

TEST(MyEscapeURL, EscapesFormStyleWithSpacesAsPercentTwenty) {
  struct Case {
    std::string_view text, escaped;
  };
  // Escaping works byte by byte: the two UTF-8 bytes of one accented letter give %C3%A9. A plus in
  // the text becomes %2B.
  for (const Case c : {Case{"a b", "a%20b"}, Case{"a+b", "a%2Bb"}, Case{"x\ny", "x%0Ay"},
                       Case{"FEEDBACK/SUGGESTION - Gravmoor", "FEEDBACK%2FSUGGESTION%20-%20Gravmoor"},
                       Case{"&=?#", "%26%3D%3F%23"}, Case{"\xc3\xa9", "%C3%A9"}, Case{"", ""}}) {
    EXPECT_EQ(mMailMessenger::MyEscapeURL(c.text), c.escaped) << c.text;
  }
}

TEST_F(MainMenuTest, MoreGamesOpensTheMakersPageAndRateUsTheAppsStorePage) {
  start("Mainmenu2");
  menu().MoreButton_OnClickListener(object("MoreAppsButton"));
  EXPECT_TRUE(opener->opened().empty()) << "the touch handler only clicks";
  tapObject("MoreAppsButton");
  tapObject("RateUsButton");
  const gm::Settings& settings = gm::Settings::current();
  EXPECT_EQ(opener->opened(), (std::vector<std::string>{settings.moreAppsUrl,
                                                        settings.storeDetailsPrefix + gm::Application::identifier()}));
  menu().More("https://example.org/games");
  EXPECT_EQ(opener->opened().back(), "https://example.org/games");
}

TEST_F(MainMenuTest, AnAppPausedOrOutOfFocusSaysSo) {
  start("Mainmenu2");
  engine.setPaused(true);
  engine.step();
  EXPECT_TRUE(log.contains("PausedTrue"));
  EXPECT_NE(frame().guiLabel("Game paused"), nullptr);
  engine.setPaused(false);
  engine.step();
  EXPECT_TRUE(log.contains("PausedFalse"));
  EXPECT_EQ(frame().guiLabel("Game paused"), nullptr);
  // The app is no longer paused here, so losing the focus must bring up the label by itself.
  engine.setFocus(false);
  engine.step();
  EXPECT_NE(frame().guiLabel("Game paused"), nullptr);
  // Where it overlaps nothing, at every window shape: the layout test's row.
}

}  // namespace
