/*
 * Exercises the advert hooks one at a time on bare panels in an empty scene, where showing or
 * hiding the panel is what drives them. Calls are compared as whole lists in order, so an extra,
 * missing or swapped call fails. HandleNativeAd moves the banner and picks its interstitial by the
 * panel's name, at once or after a wait for results; the other panel hooks use a fixed placement
 * or none and may switch a promotion button. The last hook needs no panel and sends an analytics
 * event when triggered.
 */
#include <optional>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/GAListener.h"
#include "ads/HandleNativeAd.h"
#include "ads/LevelSelectionAd.h"
#include "ads/LoadingIconAd.h"
#include "ads/QuitPanelAd.h"

namespace {

using Call = gm::LocalAdService::Call;
using Kind = gm::LocalAdService::CallKind;

// A hide is expected before each banner that a panel places, when it shows and when it goes.
const Call kHide{Kind::HideBanner, -1, ""};
Call banner(int placement) { return Call{Kind::ShowBanner, placement, ""}; }
Call interstitial(int placement) { return Call{Kind::ShowInterstitial, placement, ""}; }

// Hooks on panels of a plain scene: each panel starts hidden, as in the games.
class PlacementTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    engine.scenes().registerScene("test", "Panels", [](gm::Scene&) {});
    engine.scenes().setGame("test");
    ASSERT_TRUE(engine.scenes().loadNow("Panels"));
  }
  // The panel is hidden before a hook is added, so nothing runs until the test shows it. That
  // leaves room to clear the log in between.
  gm::SceneObject& hiddenPanel(const std::string& name) {
    gm::SceneObject& panel = engine.createObject(name);
    panel.setActive(false);
    return panel;
  }
  gm::SceneObject& promotionButton() { return engine.createObject("PromotionButton"); }
};

struct PanelCase {
  const char* name;
  // Empty for a name that moves the banner but asks for no interstitial.
  std::optional<int> interstitial;
};

TEST_F(PlacementTest, EachPanelMovesTheBannerAndAsksForItsOwnInterstitial) {
  // Names are matched with their case: "Pause" asks for 2 and "pause" for nothing, and likewise
  // "time's up" and "Time's up".
  const std::vector<PanelCase> cases = {{"Pause", 2},
                                        {"time's up", 4},
                                        {"LevelComplete", 3},
                                        {"LevelFailed", 4},
                                        {"crashed", 4},
                                        {"RateUs", 1},
                                        {"pause", std::nullopt},
                                        {"Time's up", std::nullopt},
                                        {"Settings", std::nullopt},
                                        {"", std::nullopt}};
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.name);
    gm::SceneObject& panel = hiddenPanel(c.name);
    panel.addComponent<HandleNativeAd>();
    ads->clearCalls();
    panel.setActive(true);
    std::vector<Call> shown{kHide, banner(6)};
    // The hook itself says which names are results, so the expected list grows at one of two
    // moments. "Pause" expects its 2 at once and nothing more after the wait; "LevelComplete"
    // expects only the banner calls first and its 3 after the wait.
    const bool results = HandleNativeAd::showsResults(c.name);
    if (c.interstitial && !results) shown.push_back(interstitial(*c.interstitial));
    EXPECT_EQ(ads->calls(), shown);
    // A level's results are seen before their advert.
    stepSeconds(HandleNativeAd::kResultsSeenSeconds + 0.1f);
    if (c.interstitial && results) shown.push_back(interstitial(*c.interstitial));
    EXPECT_EQ(ads->calls(), shown);
    EXPECT_EQ(ads->bannerPlacement(), 6);
    ads->clearCalls();
    panel.setActive(false);
    EXPECT_EQ(ads->calls(), (std::vector<Call>{kHide, banner(0)}));
    EXPECT_EQ(ads->bannerPlacement(), 0);
  }
}

TEST_F(PlacementTest, APanelShowsItsPromotionButtonsOnlyWhileItShows) {
  gm::SceneObject& first = promotionButton();
  gm::SceneObject& second = promotionButton();
  first.setActive(false);
  second.setActive(false);
  gm::SceneObject& panel = hiddenPanel("LevelComplete");
  // The fields are filled in while the component is being added, before the panel shows. The null
  // entry checks that a gap in the list is skipped both on showing and on hiding.
  panel.addComponent<HandleNativeAd>([&](HandleNativeAd& hook) { hook.cpAd = {first, second, nullptr}; });
  panel.setActive(true);
  EXPECT_TRUE(first.activeSelf());
  EXPECT_TRUE(second.activeSelf());
  panel.setActive(false);
  EXPECT_FALSE(first.activeSelf());
  EXPECT_FALSE(second.activeSelf());
}

TEST_F(PlacementTest, WithoutAnAdvertServiceTheHooksOnlyShowAndHideTheirButtons) {
  // Hooks have to cope with there being no service at all. The fixture's own pointer stays
  // readable, so the empty log can still be checked at the end.
  gm::AdService::switchOff();
  gm::SceneObject& button = promotionButton();
  gm::SceneObject& result = hiddenPanel("Pause");
  result.addComponent<HandleNativeAd>([&](HandleNativeAd& hook) { hook.cpAd = {button}; });
  gm::SceneObject& levels = hiddenPanel("Levels");
  levels.addComponent<LevelSelectionAd>([&](LevelSelectionAd& hook) { hook.cp = button; });
  gm::SceneObject& quit = hiddenPanel("Quit");
  quit.addComponent<QuitPanelAd>();
  result.setActive(true);
  levels.setActive(true);
  // The button starts visible and the results panel keeps it so; the level panel then hides it. It
  // returns when that panel closes, and the quit panel leaves it alone.
  EXPECT_FALSE(button.activeSelf());
  levels.setActive(false);
  quit.setActive(true);
  EXPECT_TRUE(button.activeSelf());
  EXPECT_TRUE(ads->calls().empty());
}

TEST_F(PlacementTest, LevelSelectionAsksForItsInterstitialWithOrWithoutAButton) {
  gm::SceneObject& button = promotionButton();
  // The first pass ends with the button visible again, so in the second it stays visible only if a
  // hook without a button leaves it alone.
  for (const bool withButton : {true, false}) {
    SCOPED_TRACE(withButton);
    gm::SceneObject& panel = hiddenPanel("Level Selection");
    panel.addComponent<LevelSelectionAd>([&](LevelSelectionAd& hook) {
      if (withButton) hook.cp = button;
    });
    ads->clearCalls();
    panel.setActive(true);
    EXPECT_EQ(ads->calls(), std::vector<Call>{interstitial(1)});
    EXPECT_EQ(button.activeSelf(), !withButton);
    panel.setActive(false);
    EXPECT_TRUE(button.activeSelf());
  }
}

TEST_F(PlacementTest, TheLoadingPanelHidesThePromotionButtonAndAsksForNoAdvert) {
  gm::SceneObject& button = promotionButton();
  gm::SceneObject& panel = hiddenPanel("Loading");
  panel.addComponent<LoadingIconAd>([&](LoadingIconAd& hook) { hook.cp = button; });
  panel.setActive(true);
  EXPECT_FALSE(button.activeSelf());
  panel.setActive(false);
  EXPECT_TRUE(button.activeSelf());
  // A hook whose button was never set must survive being shown.
  hiddenPanel("Loading without a button").addComponent<LoadingIconAd>().sceneObject().setActive(true);
  EXPECT_TRUE(ads->calls().empty());
}

TEST_F(PlacementTest, TheQuitPanelAsksForItsInterstitialEachTimeItShows) {
  gm::SceneObject& panel = hiddenPanel("Quit");
  panel.addComponent<QuitPanelAd>();
  panel.setActive(true);
  panel.setActive(false);
  panel.setActive(true);
  // Two showings give two requests, and the hide between them adds none.
  EXPECT_EQ(ads->calls(), (std::vector<Call>{interstitial(6), interstitial(6)}));
}

TEST_F(PlacementTest, TheAnalyticsTriggerSendsItsDesignEventWithTheValueZero) {
  GAListener& listener =
      engine.createObject("Analytics").addComponent<GAListener>([](GAListener& l) { l.EventID = "Level:Selected:3"; });
  listener.Trigger();
  EXPECT_EQ(analytics->events(), (std::vector<gm::LocalAnalyticsService::DesignEvent>{{"Level:Selected:3", 0.0f}}));
  gm::AnalyticsService::switchOff();
  // The count stays at 1 from the first trigger, which shows that the second reached no service.
  listener.Trigger();  // nothing to send to, nothing happens
  EXPECT_EQ(analytics->events().size(), 1u);
}

}  // namespace

namespace {

TEST_F(PlacementTest, AResultsPanelLeftBeforeItsAdvertCameAsksForItOnceOnTheNextFrame) {
  gm::SceneObject& panel = hiddenPanel("LevelComplete");
  panel.addComponent<HandleNativeAd>();
  panel.setActive(true);
  // One second has to stay below kResultsSeenSeconds. Otherwise the advert would be asked for
  // before the log is cleared, and nothing would be left for the hide to pass on.
  stepSeconds(1.0f);
  ads->clearCalls();
  panel.setActive(false);
  EXPECT_EQ(ads->calls(), (std::vector<Call>{kHide, banner(0)})) << "nothing over the results while they go";
  // The request comes a frame after the hide, although the panel is inactive by then.
  engine.step();
  EXPECT_EQ(ads->calls(), (std::vector<Call>{kHide, banner(0), interstitial(3)}));
  // Waits the full time once more, so a timer left running from the first showing would add a
  // fourth call.
  stepSeconds(HandleNativeAd::kResultsSeenSeconds + 1.0f);
  EXPECT_EQ(ads->calls().size(), 3u) << "asked once";
}

}  // namespace
