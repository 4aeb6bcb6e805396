// The consent question answered with a gamepad or the keyboard, in both games.
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "platform/input/FocusNavigator.h"
#include "platform/input/InputEvent.h"
#include "platform/render/ads/AdStandIn.h"
#include "scenes/GameScenes.h"
#include "tests/support/KeyPress.h"

namespace {

class ConsentFocusTest : public AdsTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void press(gm::Key key) { gm::test::pressKey(engine, key); }
  std::string focused() {
    const auto* target = object("MenuFocus").getComponent<gm::FocusNavigator>()->focusedTarget();
    return target != nullptr && target->object ? target->object->name() : "";
  }
};

TEST_P(ConsentFocusTest, TheFocusReachesEachAnswerAndThePolicyAndAPressesIt) {
  struct Case {
    std::vector<gm::Key> moves;
    const char* focused;
    int consent;           // stored answer, -1 for none
    bool opensThePolicy;
  };
  const Case cases[] = {{{gm::Key::DpadDown}, "Yes", 1, false},
                        {{gm::Key::DpadDown, gm::Key::DpadRight}, "No", 0, false},
                        {{gm::Key::Down, gm::Key::Down}, "PrivacyPolicy", -1, true}};
  registerGameScenes(engine.scenes());
  engine.scenes().setGame(GetParam());
  for (const Case& c : cases) {
    gm::PreferenceStore::openInMemory();
    opener->clear();
    engine.input().setKeyNavigation(false);
    ASSERT_TRUE(engine.scenes().loadNow(firstSceneOf(GetParam())));
    engine.step();
    for (const gm::Key key : c.moves) press(key);
    ASSERT_EQ(focused(), c.focused);
    press(gm::Key::GamepadA);
    EXPECT_EQ(gm::PreferenceStore::getInt("userConsent", -1), c.consent) << c.focused;
    EXPECT_EQ(opener->opened().size(), c.opensThePolicy ? 1u : 0u) << c.focused;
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
  press(gm::Key::DpadUp);
  press(gm::Key::GamepadA);
  EXPECT_FALSE(standIn.getComponent<gm::AdStandIn>()->interstitialShown()) << "A closed the advert";
  EXPECT_EQ(engine.scenes().activeScene().name(), "Mainmenu2") << "and pressed nothing under it";
  EXPECT_EQ(focusedOf(object("MenuFocus")), "PlayButton");
  EXPECT_EQ(focusedOf(standIn), "");
}

}  // namespace
