#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/services/Screen.h"
#include "platform/render/TextMesh.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiText.h"
#include "rampage_menus/GameOverScript.h"
#include "tests/rampage_menus/MenuSceneFixture.h"

using namespace rampage;

namespace {

using Prefs = gm::PreferenceStore;

// What a run left behind for the results screen.
struct LastRun {
  // "LevelComplete" is a win, "TimeUp" and "over" are losses; an empty string brings up no panel.
  std::string outcome;
  int level = 1;
  int unlocked = 1;
  int earning = 0;
  // The total before the scene adds this run's earning: 500 here with an earning of 120 ends at
  // 620 after a win.
  int total = 0;
  int score = 0;
};

class GameOverTest : public MenuSceneTest {
 protected:
  void startAfter(const LastRun& run) {
    // These six keys are overwritten on each call, so a test may call this again for a second run.
    // Other keys, such as "RateUs", keep their value from one call to the next unless the test
    // changes them.
    Prefs::setString("GameOver", run.outcome);
    Prefs::setInt("Level", run.level);
    Prefs::setInt("UnlockedLevel", run.unlocked);
    Prefs::setInt("Earning", run.earning);
    Prefs::setInt("TotalEarning", run.total);
    Prefs::setInt("scoreValue", run.score);
    start("Game Over");
  }
  // Looked up on each call, because a reference kept from before a reload would point into the old
  // scene.
  GameOverScript& results() { return component<GameOverScript>("GameOverController"); }
  std::string uiText(const std::string& name) { return component<gm::UiText>(name).text; }
  std::string meshText(const std::string& name) { return component<gm::TextMesh>(name).text; }
};

struct OutcomeCase {
  const char* name;
  LastRun run;
  const char* panel;  // the outcome's panel, by its object name
  bool next;
  int unlockedAfter;
  int totalAfter;
};

class GameOverOutcomeTest : public GameOverTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(GameOverOutcomeTest, ShowsThePanelUnlocksAndAddsTheEarningAsTheOutcomeSays) {
  const OutcomeCase& c = GetParam();
  startAfter(c.run);
  for (const char* panel : {"LevelComplete", "time's up", "crashed"}) {
    EXPECT_EQ(shown(panel), std::string(panel) == c.panel) << panel;
  }
  EXPECT_EQ(shown("NextButton"), c.next);
  EXPECT_EQ(Prefs::getInt("UnlockedLevel"), c.unlockedAfter);
  EXPECT_EQ(Prefs::getInt("TotalEarning"), c.totalAfter);
  EXPECT_EQ(results().totalEarning, c.totalAfter);
  EXPECT_EQ(uiText("levelTxt"), std::to_string(c.run.level));
  // A failed run shows what it earned, nothing, not the last completed level's earning.
  const int earned = c.run.outcome == "LevelComplete" ? c.run.earning : 0;
  EXPECT_EQ(uiText("earningTxt"), std::string(" ").append(std::to_string(earned)));
  EXPECT_EQ(meshText("scoreFinal"), std::to_string(c.run.score));
  EXPECT_EQ(results().scoreFinal_total->text, std::to_string(c.run.score)) << "filled, though not shown twice";
  EXPECT_EQ(meshText("TotalEarningText"), std::to_string(c.totalAfter));
  EXPECT_EQ(Prefs::getInt("Fail_ads"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, GameOverOutcomeTest,
    ::testing::Values(
        OutcomeCase{
            "LastUnlockedLevelCompleted", {"LevelComplete", 3, 3, 120, 500, 120}, "LevelComplete", true, 4, 620},
        OutcomeCase{"OldLevelReplayed", {"LevelComplete", 3, 6, 90, 500, 90}, "LevelComplete", true, 6, 590},
        OutcomeCase{"LastLevelCompleted", {"LevelComplete", 15, 15, 300, 1000, 300}, "LevelComplete", false, 15, 1300},
        // A failed run earns nothing: "Earning" still holds the last completed level's.
        OutcomeCase{"TimeUp", {"TimeUp", 5, 5, 120, 500, 40}, "time's up", false, 5, 500},
        OutcomeCase{"KilledByAHunter", {"over", 5, 5, 120, 500, 40}, "crashed", false, 5, 500},
        OutcomeCase{"CrashReadAsOver", {"Crash", 2, 4, 70, 80, 10}, "crashed", false, 4, 80},
        OutcomeCase{"UnknownOutcomeShowsNoPanel", {"", 2, 4, 70, 80, 10}, "", false, 4, 80}),
    [](const auto& info) { return std::string(info.param.name); });

// A long-time player's sum of earnings, and a score, at the largest value a
// saved figure holds: the sum stays there (no wrap), and every text of the
// results box stays inside it, apart.
TEST_F(GameOverTest, TheLargestFiguresStayInsideTheResultsBoxApart) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  startAfter({"LevelComplete", 3, 3, 500, kLargest, kLargest});
  ASSERT_EQ(meshText("TotalEarningText"), std::to_string(kLargest));
  ASSERT_EQ(meshText("bestScore"), std::to_string(kLargest));
  const gm::Bounds box = object("ResultsBoxPanel").getComponent<gm::Renderer>()->bounds();
  std::vector<const gm::TextMesh*> texts;
  for (gm::Transform* child : object("ResultsBox").transform().children()) {
    const auto* text = child->sceneObject().getComponent<gm::TextMesh>();
    if (text != nullptr && child->sceneObject().activeInHierarchy()) texts.push_back(text);
  }
  ASSERT_GE(texts.size(), 8u);
  const auto apart = [](const gm::Bounds& a, const gm::Bounds& b) {
    return a.max().x <= b.min().x || b.max().x <= a.min().x || a.max().y <= b.min().y || b.max().y <= a.min().y;
  };
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const gm::Bounds at = texts[i]->bounds();
    const std::string name = texts[i]->sceneObject().name();
    EXPECT_TRUE(at.min().x >= box.min().x && at.max().x <= box.max().x && at.min().y >= box.min().y &&
                at.max().y <= box.max().y)
        << name << " \"" << texts[i]->text << "\" leaves the box";
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      EXPECT_TRUE(apart(at, texts[j]->bounds())) << name << " overlaps " << texts[j]->sceneObject().name();
    }
  }
}

TEST_F(GameOverTest, AFailurePutsRestartWhereNextWasAndHidesTheCompletionPanel) {
  // Members left out of the braces keep their defaults, so earning, total and score are 0 here.
  startAfter({"TimeUp", 5, 5});
  EXPECT_FALSE(shown("LevelComplete"));
  EXPECT_FALSE(shown("NextButton"));
  // Next is inactive by now but keeps its transform, so its place can still be compared.
  const glm::vec3 next = results().nextButton->transform().position();
  EXPECT_EQ(object("RestartButton").transform().position(), next);
  EXPECT_EQ(audio().playCountOn("GameOverController", "gameOverClip"), 1);
  EXPECT_EQ(audio().playCountOn("GameOverController", "levelCompleteClip"), 0);
  EXPECT_TRUE(results().mAudioSource1);
  EXPECT_FALSE(results().mAudioSource2);
}

TEST_F(GameOverTest, ACompletionPlaysItsOwnSound) {
  startAfter({"LevelComplete", 1, 1, 30});
  EXPECT_EQ(audio().playCountOn("GameOverController", "levelCompleteClip"), 1);
  EXPECT_EQ(audio().playCountOn("GameOverController", "gameOverClip"), 0);
}

TEST_F(GameOverTest, NextOnLevel14StoresLevel15AndPlaysIt) {
  // 14 is the highest level that still offers Next; finishing 15 hides it.
  startAfter({"LevelComplete", 14, 14, 50});
  tapObject("NextButton");
  EXPECT_EQ(Prefs::getInt("Level"), 15);
  EXPECT_EQ(sceneName(), "GamePlay");
}

TEST_F(GameOverTest, RestartReplaysTheLevelAndMainMenuOpensTheLevelSelection) {
  startAfter({"over", 4, 6});
  tapObject("RestartButton");
  EXPECT_EQ(sceneName(), "GamePlay");
  EXPECT_EQ(Prefs::getInt("Level"), 4);
  // The first tap left for GamePlay, so the results have to be opened again before the other
  // button can be tried.
  startAfter({"over", 4, 6});
  tapObject("MainMenuButton");
  EXPECT_EQ(sceneName(), "Level Selection");
  EXPECT_EQ(audio().oneShotCount("buttonClick"), 1);
}

TEST_F(GameOverTest, ATapBesideTheButtonsDoesNothing) {
  startAfter({"LevelComplete", 15, 15});
  // Winning level 15 hides Next, so this tap lands on an inactive button, which must not react.
  // The second tap hits a bare corner.
  const glm::vec2 whereNextWas = screenPointOf(*results().nextButton);
  tap(whereNextWas);
  tap(glm::vec2(5.0f, 5.0f));
  // A few frames let a scene change caused by either tap take effect before the checks.
  engine.runFrames(3);
  EXPECT_EQ(sceneName(), "Game Over");
  EXPECT_EQ(Prefs::getInt("Level"), 15);
}

// The dialog stands in for the buttons while it shows, as the scene's prompt does.
void showRateDialog(GameOverScript& results) {
  for (auto* button : {&results.mainMenuButton, &results.restartButton, &results.nextButton})
    (*button)->setActive(false);
  results.dialog->setActive(true);
}

TEST_F(GameOverTest, RateAnswersAfterAFailureLeaveNextHiddenSoTheLevelCannotBeSkipped) {
  // Both answers close the question, so each gets a fresh failed run.
  for (const char* answer : {"RateNoButton", "RateYesButton"}) {
    startAfter({"TimeUp", 5, 5});
    showRateDialog(results());
    engine.step();
    tapObject(answer);
    EXPECT_FALSE(shown("RateUs")) << answer;
    EXPECT_TRUE(shown("RestartButton")) << answer;
    EXPECT_TRUE(shown("MainMenuButton")) << answer;
    EXPECT_FALSE(shown("NextButton")) << answer;
    // Called directly, past the hidden button, to show that the handler itself refuses to advance
    // after a failure.
    results().Next();
    engine.step();
    EXPECT_EQ(Prefs::getInt("Level"), 5) << answer;
    EXPECT_EQ(sceneName(), "Game Over") << answer;
  }
}

TEST_F(GameOverTest, RatingOnTheLastLevelOpensTheStorePageAndKeepsNextHidden) {
  startAfter({"LevelComplete", 15, 15});
  showRateDialog(results());
  engine.step();
  tapObject("RateYesButton");
  EXPECT_EQ(Prefs::getInt("RateUs"), 1);
  // The whole list is compared, so opening the page twice or opening another page would fail too.
  EXPECT_EQ(opener->opened(), std::vector<std::string>{gm::Settings::current().gameStorePage});
  EXPECT_FALSE(shown("NextButton"));
  EXPECT_TRUE(shown("RestartButton"));
}

TEST_F(GameOverTest, RateLaterAfterACompletionBringsNextBack) {
  startAfter({"LevelComplete", 2, 2});
  showRateDialog(results());
  engine.step();
  tapObject("RateNoButton");
  EXPECT_TRUE(shown("NextButton"));
  // Putting the question off stores nothing, which leaves the scene free to ask again later.
  EXPECT_FALSE(Prefs::hasKey("RateUs"));
  EXPECT_TRUE(opener->opened().empty());
}

TEST_F(GameOverTest, TheSceneAsksForARatingAfterEveryFourthLevelUntilRated) {
  startAfter({"LevelComplete", 3, 3});
  EXPECT_FALSE(shown("RateUs"));
  startAfter({"LevelComplete", 4, 4});
  EXPECT_TRUE(shown("RateUs"));
  EXPECT_FALSE(shown("NextButton"));
  EXPECT_FALSE(shown("RestartButton"));
  // Marked as rated, so level 8, a multiple of four, must stay quiet.
  Prefs::setInt("RateUs", 1);
  startAfter({"LevelComplete", 8, 8});
  EXPECT_FALSE(shown("RateUs"));
  // Without the mark the next case is silent because the run was lost, not because the game was
  // rated.
  Prefs::deleteKey("RateUs");
  startAfter({"over", 8, 9});
  EXPECT_FALSE(shown("RateUs"));
}

// The results' UI labels and the privacy button draw on canvases over the HUD,
// and so over the rate question's dimmer: while it is asked they are shaded as the dimmer shades
// what lies under it (and the privacy button takes no press), and they come back when it is answered.
TEST_F(GameOverTest, TheRateQuestionsDimmerShadesTheCanvasLabelsBehindIt) {
  startAfter({"LevelComplete", 4, 4, 120});
  ASSERT_TRUE(shown("RateUs"));
  std::map<std::string, gm::Color> asked;
  for (const gm::UiItem& item : frame().ui) asked[std::string(item.object)] = item.color;
  ASSERT_TRUE(asked.count("levelTxt") == 1 && asked.count("earningTxt") == 1);
  ASSERT_TRUE(asked.count("AdPrivacyButton") == 1 && asked.count("AdPrivacyButton Label") == 1);
  EXPECT_FALSE(component<gm::UiButton>("AdPrivacyButton").isActiveAndEnabled());
  tapObject("RateNoButton");
  engine.runFrames(1);
  EXPECT_TRUE(component<gm::UiButton>("AdPrivacyButton").isActiveAndEnabled());
  constexpr float kShade = 0.45f;  // what the dimmer's black at 0.55 leaves
  for (const gm::UiItem& item : frame().ui) {
    const auto it = asked.find(std::string(item.object));
    if (it == asked.end()) continue;
    SCOPED_TRACE(std::string(item.object));
    EXPECT_GT(item.color.r + item.color.b, 0.5f);
    EXPECT_NEAR(it->second.r, item.color.r * kShade, 0.01f);
    EXPECT_NEAR(it->second.g, item.color.g * kShade, 0.01f);
    EXPECT_NEAR(it->second.b, item.color.b * kShade, 0.01f);
    EXPECT_FLOAT_EQ(it->second.a, item.color.a);
  }
}

// The level number and the earning are UI labels over the HUD's results box:
// on any window shape they sit where they sit at 16:9, in the box's units from
// their captions, not drifted up into the caption's line or onto it.
class GameOverLabelPlace : public GameOverTest, public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  // The label's left edge and middle from its caption's centre, in the
  // results box's units (an upright screen grows the box and its labels).
  glm::vec2 offsetFromCaption(glm::ivec2 size, const std::string& label, const std::string& caption) {
    gm::Screen::setResolution(size.x, size.y);
    startAfter({"LevelComplete", 3, 3, 120});
    const gm::Rect rect = component<gm::RectTransform>(label).screenRect();
    const glm::vec2 at = screenPointOf(object(caption));
    // The HUD camera shows 10 units of height, more on a screen narrower than its least aspect.
    const float pixelsPerUnit =
        static_cast<float>(size.y) / (2.0f * component<gm::Camera>("Main Camera").visibleHalfHeight());
    const float boxScale = object("ResultsBox").transform().lossyScale().x;
    return (glm::vec2(rect.x, rect.y + 0.5f * rect.height) - at) / (pixelsPerUnit * boxScale);
  }
};

TEST_P(GameOverLabelPlace, TheLevelAndEarningSitBesideTheirCaptionsAsAt16By9) {
  for (const auto& [label, caption] :
       {std::pair{"levelTxt", "LevelCaption"}, std::pair{"earningTxt", "EarningCaption"}}) {
    const glm::vec2 reference = offsetFromCaption({1280, 720}, label, caption);
    const glm::vec2 offset = offsetFromCaption(GetParam(), label, caption);
    EXPECT_NEAR(offset.x, reference.x, 0.05f) << label;
    EXPECT_NEAR(offset.y, reference.y, 0.05f) << label;
  }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, GameOverLabelPlace,
                         ::testing::Values(glm::ivec2{844, 390}, glm::ivec2{800, 360}, glm::ivec2{2340, 1080},
                                           glm::ivec2{800, 480}, glm::ivec2{720, 1280}, glm::ivec2{390, 844}),
                         [](const auto& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
