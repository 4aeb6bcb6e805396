/*
 * Follows the consent question from the launch to the menu and compares what reaches the
 * preferences, the advert service's call log and the analytics log. The first suite loads the real
 * first scene of each game, answers it and steps time to either side of the expected load. The
 * second builds a game of two small scenes, so the calls made across a scene change can be
 * compared in full and in order. Stored answers have to be written before a scene loads, since
 * they decide whether it asks or goes straight on.
 */
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/HandleNativeAd.h"
#include "ads/UserConsentManager.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ui/UiText.h"
#include "scenes/GameScenes.h"
#include "scenes/ads/ConsentScene.h"
#include "scenes/ads/ConsentUi.h"

namespace {

using Call = gm::LocalAdService::Call;
using Kind = gm::LocalAdService::CallKind;

// Expected once for each scene with a consent manager, before any answer. The -1 fills the
// placement of calls that have none, and whole calls are compared, so it has to match too.
const Call kRegister{Kind::RegisterTestDevice, -1, "GRAVMOOR-TEST-DEVICE"};
Call started(bool consent) { return Call{Kind::Start, -1, consent ? "true" : "false"}; }

// The consent scene of a real game.
class ConsentSceneTest : public AdsTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Set preferences and settings before calling this; the single step runs the scene's first
  // frame. It returns void because a failing ASSERT_TRUE returns from the function it stands in.
  void startGame() {
    registerGameScenes(engine.scenes());
    engine.scenes().setGame(GetParam());
    ASSERT_TRUE(engine.scenes().loadNow(firstSceneOf(GetParam())));
    engine.step();
  }
  UserConsentManager& manager() { return *object("UserConsentManager").getComponent<UserConsentManager>(); }
  bool termsShown() { return manager().TermsPanel->activeSelf(); }
  // Unlike the check on the panel's own flag above, this one also needs every parent of the sign
  // to be active.
  bool loadingShown() { return manager().LoadingSign->activeInHierarchy(); }
};

TEST_P(ConsentSceneTest, TheQuestionSaysWhatTheAnalyticsLogRecordsAndThatItStaysOnTheDevice) {
  startGame();
  const std::string text = object("TermsText").getComponent<gm::UiText>()->text;
  // The phrases are matched letter by letter, so a line break or a new wording inside one of them
  // fails the test.
  for (const char* part :
       {"analytics log", "menu buttons", "stays on this device", "never sent", "Ad privacy button"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
}

TEST_P(ConsentSceneTest, AFirstLaunchWaitsForTheAnswerAndLoadsTheMenuHalfASecondAfterIt) {
  startGame();
  EXPECT_EQ(buildIndex(), 0);
  // Ten seconds is well past the two seconds after which a later launch loads its menu, so a load
  // that ignored the question would show here.
  stepSeconds(10.0f);
  EXPECT_EQ(buildIndex(), 0);
  EXPECT_TRUE(termsShown());
  EXPECT_EQ(ads->calls(), std::vector<Call>{kRegister});
  EXPECT_TRUE(analytics->started());
  EXPECT_TRUE(analytics->events().empty());
  EXPECT_FALSE(loadingShown()) << "nothing loads while the question waits";

  click("Yes");
  EXPECT_EQ(gm::PreferenceStore::getInt("TermsShown"), 1);
  EXPECT_EQ(gm::PreferenceStore::getInt("userConsent"), 1);
  EXPECT_EQ(ads->calls(), (std::vector<Call>{kRegister, started(true)}));
  EXPECT_TRUE(ads->consent());
  EXPECT_FALSE(termsShown());
  // The sign is checked after a frame, not straight after the click.
  engine.step();
  EXPECT_TRUE(loadingShown());
  // With the frame above, the two checks fall just after 0.45 s and 0.55 s, on either side of the
  // half second.
  stepSeconds(0.45f);
  EXPECT_EQ(buildIndex(), 0);
  stepSeconds(0.1f);
  EXPECT_EQ(buildIndex(), 1);
}

TEST_P(ConsentSceneTest, ADeclineStartsAdvertsWithoutPersonalisationAndIsStored) {
  startGame();
  click("No");
  EXPECT_EQ(gm::PreferenceStore::getInt("TermsShown"), 1);
  EXPECT_TRUE(gm::PreferenceStore::hasKey("userConsent"));
  // A default of 7 proves that the 0 was stored: a missing key would give 7.
  EXPECT_EQ(gm::PreferenceStore::getInt("userConsent", 7), 0);
  EXPECT_EQ(ads->calls(), (std::vector<Call>{kRegister, started(false)}));
  EXPECT_FALSE(ads->consent());
  stepSeconds(0.55f);
  EXPECT_EQ(buildIndex(), 1);
}

TEST_P(ConsentSceneTest, ALaterLaunchStartsWithTheStoredAnswerAndLoadsTheMenuAfterTwoSeconds) {
  for (const bool consent : {false, true}) {
    SCOPED_TRACE(consent);
    // The second pass reuses the engine and the log, so the calls of the first are dropped before
    // the scene loads again.
    ads->clearCalls();
    gm::PreferenceStore::setInt("TermsShown", 1);
    gm::PreferenceStore::setInt("userConsent", consent ? 1 : 0);
    startGame();
    EXPECT_FALSE(termsShown());
    EXPECT_EQ(ads->calls(), (std::vector<Call>{kRegister, started(consent)}));
    engine.step();
    EXPECT_TRUE(loadingShown()) << "the wait shows the loading sign";
    EXPECT_TRUE(engine.system<gm::RenderSystem>().lastFrame().showsText("Loading..."));
    // The checks at about 1.9 s and 2.1 s enclose the two seconds.
    stepSeconds(1.9f);
    EXPECT_EQ(buildIndex(), 0);
    stepSeconds(0.2f);
    EXPECT_EQ(buildIndex(), 1);
  }
}

TEST_P(ConsentSceneTest, TheLastOfTwoQuickAnswersIsKeptAndTheMenuLoadsOnce) {
  startGame();
  stepSeconds(3.0f);
  // The handlers are called directly because the first answer hides the terms panel at once. Both
  // calls fall in the half second before the load, so the second can still replace the stored 1
  // with 0.
  manager().OnClickYes();
  manager().OnClickNo();  // a second answer before the scene changes
  EXPECT_EQ(gm::PreferenceStore::getInt("userConsent"), 0);
  stepSeconds(0.55f);
  EXPECT_EQ(buildIndex(), 1);
  engine.step();
  EXPECT_EQ(buildIndex(), 1);
}

TEST_P(ConsentSceneTest, ThePrivacyPolicyButtonOpensTheAddressOfTheSettings) {
  gm::Settings settings;
  settings.privacyPolicyUrl = "https://example.org/our-privacy";
  // Made current before the scene is built, so the address is in place whenever the scene or its
  // button reads it.
  gm::Settings::setCurrent(settings);
  startGame();
  click("PrivacyPolicy");
  EXPECT_EQ(opener->opened(), std::vector<std::string>{"https://example.org/our-privacy"});
  EXPECT_EQ(buildIndex(), 0);
}

TEST_P(ConsentSceneTest, AConsentManagerSwitchedOffBeforeTheLoadLoadsNothing) {
  startGame();
  click("Yes");
  // Switched off inside the half second between the answer and the load, which must cancel the
  // load already pending. The one second that follows is twice that delay.
  manager().setEnabled(false);
  stepSeconds(1.0f);
  EXPECT_EQ(buildIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothGames, ConsentSceneTest, ::testing::Values("rampage", "hunt"));

// A game of two scenes: the consent scene, then a menu with the privacy button
// and a result panel that asks for adverts as soon as it shows.
class ConsentOrderTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    engine.scenes().registerScene("test", "Consent", buildConsentScene);
    engine.scenes().registerScene("test", "Menu", [](gm::Scene& scene) {
      // The consent objects come first and the panel after them. The panel is active from the
      // start, so its hook acts while the scene is still being built.
      ConsentUi::addTo(scene, false);
      scene.createObject("LevelComplete").addComponent<HandleNativeAd>();
    });
    engine.scenes().setGame("test");
  }
};

TEST_F(ConsentOrderTest, NoAdvertIsAskedForAndNoEventSentBeforeTheAnswer) {
  ASSERT_TRUE(engine.scenes().loadNow("Consent"));
  stepSeconds(5.0f);
  click("Yes");
  stepSeconds(1.0f);
  ASSERT_EQ(engine.scenes().activeScene().name(), "Menu");
  // The panel shows while the menu is built; the menu's consent manager registers on its first frame;
  // the results panel's interstitial waits until its results have been seen.
  EXPECT_EQ(
      ads->calls(),
      (std::vector<Call>{kRegister, started(true), {Kind::HideBanner, -1, ""}, {Kind::ShowBanner, 6, ""}, kRegister}));
  EXPECT_TRUE(analytics->events().empty());
}

TEST_F(ConsentOrderTest, ALaterSceneOffersThePrivacyButtonToChangeTheAnswerWithoutLeaving) {
  gm::PreferenceStore::setInt("TermsShown", 1);
  gm::PreferenceStore::setInt("userConsent", 1);
  ASSERT_TRUE(engine.scenes().loadNow("Menu"));
  engine.step();
  UserConsentManager& consent = *object("UserConsentManager").getComponent<UserConsentManager>();
  EXPECT_FALSE(consent.TermsPanel->activeSelf());
  EXPECT_EQ(engine.find("Background"), nullptr);
  click("AdPrivacyButton");
  EXPECT_TRUE(consent.TermsPanel->activeSelf());
  // Leaves only the calls of the new answer: changing it starts the service again with the new
  // value and registers no device.
  ads->clearCalls();
  click("No");
  EXPECT_EQ(gm::PreferenceStore::getInt("userConsent"), 0);
  EXPECT_EQ(ads->calls(), std::vector<Call>{started(false)});
  EXPECT_FALSE(consent.TermsPanel->activeSelf());
  // Longer than both load delays, half a second and two seconds, so a load set off by the answer
  // would have happened by now.
  stepSeconds(3.0f);
  EXPECT_EQ(engine.scenes().activeScene().name(), "Menu");
  click("AdPrivacyButton");
  click("Yes");
  EXPECT_EQ(gm::PreferenceStore::getInt("userConsent"), 1);
  EXPECT_TRUE(ads->consent());
}

}  // namespace
