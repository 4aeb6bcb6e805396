// The consent question answered with a gamepad or the keyboard, in both games.
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "platform/input/FocusNavigator.h"
#include "platform/input_state/InputEvent.h"
#include "platform/render/ads/AdStandIn.h"
#include "scenes/GameScenes.h"
#include "tests/support/KeyPress.h"

namespace {

// Each test of this suite runs once per game name listed at the instantiation below. The name
// picks the game and, through firstSceneOf, the scene that asks the question.
class ConsentFocusTest : public AdsTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void press(gm::Key key) { gm::test::pressKey(engine, key); }
  // An empty result means either no focus target or a target without an object, so a name check
  // fails without a null being followed. The navigator itself is used unchecked: call this only
  // where MenuFocus carries one.
  std::string focused() {
    const auto* target = object("MenuFocus").getComponent<gm::FocusNavigator>()->focusedTarget();
    return target != nullptr && target->object ? target->object->name() : "";
  }
};

TEST_P(ConsentFocusTest, TheFirstPressFocusesNeitherAnswerAndTheArrowsChoose) {
  struct Case {
    std::vector<gm::Key> moves;  // the first only shows where the focus is
    const char* focused;
    int consent;  // stored answer, -1 for none
    bool opensThePolicy;
  };
  // The first press lands on ConsentChoice whichever key it is. Right, Right therefore ends on No:
  // the first Right shows the focus, the second moves it. Return as a first press must not answer
  // either.
  const Case cases[] = {{{gm::Key::DpadDown}, "ConsentChoice", -1, false},
                        {{gm::Key::Return}, "ConsentChoice", -1, false},
                        {{gm::Key::DpadDown, gm::Key::DpadLeft}, "Yes", 1, false},
                        {{gm::Key::Right, gm::Key::Right}, "No", 0, false},
                        {{gm::Key::Down, gm::Key::Down}, "PrivacyPolicy", -1, true}};
  registerGameScenes(engine.scenes());
  engine.scenes().setGame(GetParam());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focused);
    // Rows share one engine, so each has to start as a first launch. The Yes row stores TermsShown
    // 1; left in place, it would hide the question from the No row after it.
    gm::PreferenceStore::openInMemory();
    opener->clear();
    engine.input().setKeyNavigation(false);
    ASSERT_TRUE(engine.scenes().loadNow(firstSceneOf(GetParam())));
    engine.step();
    for (const gm::Key key : c.moves) press(key);
    // This stops the test on a mismatch, because the A press below acts on whatever holds the
    // focus.
    ASSERT_EQ(focused(), c.focused);
    EXPECT_EQ(engine.find("ConsentChoiceHint") != nullptr, std::string(c.focused) == "ConsentChoice")
        << "the hint shows while the focus rests between the answers";
    press(gm::Key::GamepadA);
    // The default of -1 tells an unanswered question from a stored No, which is 0. For the same
    // reason the next check counts 0 as an answer.
    EXPECT_EQ(gm::PreferenceStore::getInt("userConsent", -1), c.consent);
    EXPECT_EQ(gm::PreferenceStore::getInt("TermsShown"), c.consent >= 0 ? 1 : 0)
        << "a press on neither answers nothing";
    EXPECT_EQ(opener->opened().size(), c.opensThePolicy ? 1u : 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(BothGames, ConsentFocusTest, ::testing::Values("rampage", "hunt"));

}  // namespace

namespace {

// The window's advert stand-in covers the whole game: its close button takes
// the focus, and the menu's focus comes back when it closes.
class AdvertFocusTest : public AdsTest {
 protected:
  void press(gm::Key key) { gm::test::pressKey(engine, key); }
  // The holder is a parameter because two navigators exist at once here, the menu's on MenuFocus
  // and the advert's on AdStandIn.
  static std::string focusedOf(gm::SceneObject& holder) {
    const auto* target = holder.getComponent<gm::FocusNavigator>()->focusedTarget();
    return target != nullptr && target->object ? target->object->name() : "";
  }
};

TEST_F(AdvertFocusTest, AnInterstitialOverAMenuTakesTheFocusToItsCloseButton) {
  ads->setShowStandIns(true);
  gm::PreferenceStore::setInt("TermsShown", 1);
  registerGameScenes(engine.scenes());
  engine.scenes().setGame("rampage");
  ASSERT_TRUE(engine.scenes().loadNow("Mainmenu2"));
  engine.runFrames(2);
  press(gm::Key::DpadDown);
  ASSERT_EQ(focusedOf(object("MenuFocus")), "PlayButton");

  ads->showInterstitial(1);
  engine.step();
  gm::SceneObject& standIn = object("AdStandIn");
  EXPECT_EQ(focusedOf(standIn), "InterstitialAdClose");
  EXPECT_EQ(focusedOf(object("MenuFocus")), "") << "the menu under the advert is out of reach";
  // Up tries to leave the close button. If it could reach the menu, the A press after it would
  // start the game instead of closing the advert.
  press(gm::Key::DpadUp);
  press(gm::Key::GamepadA);
  EXPECT_FALSE(standIn.getComponent<gm::AdStandIn>()->interstitialShown()) << "A closed the advert";
  EXPECT_EQ(engine.scenes().activeScene().name(), "Mainmenu2") << "and pressed nothing under it";
  EXPECT_EQ(focusedOf(object("MenuFocus")), "PlayButton");
  EXPECT_EQ(focusedOf(standIn), "");
}

TEST_F(AdvertFocusTest, EscapeOrAPadsBClosesAnAdvertAsItsCloseButtonDoesAndGoesNoFurther) {
  ads->setShowStandIns(true);
  ads->setRewardedVideoSeconds(100.0f);  // it plays on until closed
  gm::PreferenceStore::setInt("TermsShown", 1);
  registerGameScenes(engine.scenes());
  engine.scenes().setGame("hunt");
  ASSERT_TRUE(engine.scenes().loadNow("Menu"));
  engine.runFrames(2);
  int skipped = 0;
  ads->rewardedVideoSkipped.add([&] { ++skipped; });
  for (const gm::Key key : {gm::Key::Escape, gm::Key::GamepadB}) {
    SCOPED_TRACE(static_cast<int>(key));
    ads->showInterstitial(1);
    engine.step();
    gm::AdStandIn& standIn = *object("AdStandIn").getComponent<gm::AdStandIn>();
    ASSERT_TRUE(standIn.interstitialShown());
    // Clearing here drops the request for the interstitial itself, so the log can only hold what
    // the key press causes.
    ads->clearCalls();
    press(key);
    EXPECT_FALSE(standIn.interstitialShown());
    EXPECT_TRUE(ads->calls().empty()) << "the menu under it saw no back key: no quit interstitial";
    // A few more frames give a quit panel that opens late the time to appear.
    engine.runFrames(3);
    EXPECT_EQ(engine.find("QuitPanel"), nullptr) << "nor its quit panel";
  }
  ads->showRewardedVideo(5);
  engine.step();
  ASSERT_TRUE(ads->rewardedVideoPlaying());
  press(gm::Key::Escape);
  EXPECT_FALSE(ads->rewardedVideoPlaying());
  EXPECT_EQ(skipped, 1) << "closed early: no reward, as its Close button does";
  press(gm::Key::Escape);
  EXPECT_FALSE(ads->calls().empty()) << "with no advert up, the back key is the menu's again";
}

}  // namespace
