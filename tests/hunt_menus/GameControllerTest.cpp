/*
 * Plays the hunt level scene through its controller: winning, the ways of losing, the video offer
 * that can undo a loss, pausing, and leaving for the menu or a restart. A test stores the level,
 * opens the scene and taps OK to let the countdown run. It then reports kills straight to the
 * level controller, drains the player's health or lets real physics land a bite. Results are read
 * from the panels, the stored unlock count and the time scale, which is 0 while a pause, an offer
 * or an end panel holds the game. Helpers that cause an outcome step a frame afterwards, except
 * cause(), which lets two outcomes meet in one frame.
 */
#include <algorithm>

#include "hunt/AnimalController.h"
#include "hunt/GameController.h"
#include "hunt/PlayerController.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiText.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/Settings.h"
#include "tests/hunt_menus/HuntSceneFixture.h"

using Kelvo::AnimalTypes;
using Kelvo::GameController;

// The hunt "GamePlay" scene; level 1 asks for 3 deer in 120 seconds.
class GameControllerTest : public HuntSceneTest {
 protected:
  void play(int level, int unlocked) {
    // Stored before the scene opens, because the scene starts with the level it finds there.
    // Stored levels count from 1, while currentLevelIndex() counts from 0.
    gm::PreferenceStore::setInt("CurrentLevel", level);
    gm::PreferenceStore::setInt("UnlockLevel", unlocked);
    open("GamePlay");
  }
  // Looked up afresh on each call, as a test may open the scene again and a reference kept from
  // before would then point into the old one.
  GameController& game() { return component<GameController>("GameController"); }
  Kelvo::TimeCounter& timer() { return *game().levelController.Timer; }
  Kelvo::PlayerController& player() { return component<Kelvo::PlayerController>("Player"); }
  // Reports the full number of kills for each line of the objective, so it expects a level with no
  // kills counted yet. No animal dies for it.
  void winLevel() {
    for (const Kelvo::RequireAnimals& line : *game().levelController.currentLevel().animalsRequire) {
      for (int i = 0; i < line.requireKill; ++i) game().levelController.UpdateResult(line.type);
    }
    engine.step();
  }
  void wrongKill() {
    // This counts as a wrong kill only while Hippo is missing from the level's list.
    game().levelController.UpdateResult(AnimalTypes::Hippo);
    engine.step();
  }
  void die() {
    // Nearly empties the bar first, so that a single hit is enough to kill.
    player().HealthBar->setFillAmount(0.001f);
    player().ReduceHealth(1.0f);
    engine.step();
  }
  void acceptOffer() {
    // A failed assertion here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(shown("WatchVideoAdPanel"));
    tap("WatchVideo");
    // Gives the outcome of the video time to arrive. Whether the game resumes depends on the
    // outcome set on the ad service.
    engine.runFrames(2);
  }
  enum class Outcome { Win, WrongKill, Death, TimeUp };
  static const char* nameOf(Outcome o) {
    // The order must follow Outcome, whose value is the index.
    constexpr const char* names[] = {"win", "wrong kill", "death", "time up"};
    return names[static_cast<int>(o)];
  }
  // An outcome as it lands inside a frame: no step follows.
  void cause(Outcome o) {
    switch (o) {
      case Outcome::Win:
        for (const Kelvo::RequireAnimals& line : *game().levelController.currentLevel().animalsRequire) {
          // Begins at the kills already counted, so only the missing ones are reported.
          for (int i = line.counter; i < line.requireKill; ++i) game().levelController.UpdateResult(line.type);
        }
        break;
      case Outcome::WrongKill:
        game().levelController.UpdateResult(AnimalTypes::Hippo);
        break;
      case Outcome::Death:
        player().HealthBar->setFillAmount(0.001f);
        player().ReduceHealth(1.0f);
        break;
      case Outcome::TimeUp:  // the countdown's last count: every count done, then its action
        // Stopped first, so the running count cannot change incr or reach its own end as well.
        timer().Stop();
        timer().incr = static_cast<int>(timer().seconds);
        game().WatchVideo();
        break;
    }
  }
  // Throws when there is none, since a reference cannot stand for nothing; the test framework
  // reports that as a failure of the test.
  Kelvo::AnimalController& firstAlive(AnimalTypes type) {
    for (const auto& o : engine.objects()) {
      auto* animal = o->isDestroyed() ? nullptr : o->getComponent<Kelvo::AnimalController>();
      if (animal != nullptr && animal->myType == type && !animal->isDead) return *animal;
    }
    throw std::runtime_error("no living animal of that kind");
  }
  // Joins the names of the shown panels with "+", so comparing with a single name also proves the
  // others hidden. The video offer and the "Time's up" banner are not in the list and need checks
  // of their own.
  std::string onlyPanel() {
    std::string found;
    for (const char* panel :
         {"GamePlayPanel", "PausePanel", "levelCompletePanel", "levelFailedPanel", "loadingPanel"}) {
      if (shown(panel)) found += found.empty() ? panel : std::string("+") + panel;
    }
    return found;
  }
};

TEST_F(GameControllerTest, TheStoredLevelStartsWithItsObjectiveAndTheCountdownHoldsUntilOK) {
  play(2, 2);
  EXPECT_EQ(game().levelController.currentLevelIndex(), 1);
  EXPECT_EQ(component<gm::UiText>("Objective Text").text,
            "Kill 4 Deer and 2 Zebra\nbefore the time runs out.\nA wrong kind fails the hunt.");
  EXPECT_EQ(onlyPanel(), "GamePlayPanel");
  EXPECT_EQ(gm::Time::timeScale(), 1.0f);
  // The countdown must not move while the objective is still open.
  runSeconds(3.0f);
  EXPECT_EQ(timer().incr, 0);
  tap("OK");
  EXPECT_FALSE(shown("Objective Panel"));
  runSeconds(3.0f);
  // A count takes one frame more than a second, so three seconds hold two whole counts, 122
  // frames, but not the 183 of a third.
  EXPECT_GE(timer().incr, 2);
  game().OnClickOK();  // again: nothing more happens
  EXPECT_TRUE(timer().isPlaying);
}

TEST_F(GameControllerTest, WinningRaisesTheUnlockOnlyForTheHighestLevelAndNeverPastTheLast) {
  struct Case {
    int current, unlocked, after;
  };
  // In order: the highest open level opens the next, a replayed lower level changes nothing, the
  // last level has nothing after it, and a stored 16 comes back down to 15.
  const Case cases[] = {{3, 3, 4}, {2, 3, 3}, {15, 15, 15}, {15, 16, 15}};
  for (const Case& c : cases) {
    play(c.current, c.unlocked);
    winLevel();
    EXPECT_EQ(onlyPanel(), "levelCompletePanel") << c.current;
    EXPECT_EQ(gm::Time::timeScale(), 0.0f);
    EXPECT_EQ(pref("UnlockLevel"), c.after) << c.current << " of " << c.unlocked;
    wrongKill();  // a later outcome changes nothing
    EXPECT_EQ(onlyPanel(), "levelCompletePanel");
  }
}

TEST_F(GameControllerTest, NextAsksTheMenuToOpenOnTheLevelSelection) {
  play(1, 1);
  winLevel();
  tap("Next");
  EXPECT_EQ(pref("isLevelSelection"), 1);
  // The win had stopped time; left at 0, the scale would carry over into the menu.
  EXPECT_EQ(gm::Time::timeScale(), 1.0f);
  engine.runFrames(10);
  EXPECT_EQ(sceneName(), "Menu");
  engine.runFrames(2);
  EXPECT_TRUE(shown("LevelSelectionPanel"));
  EXPECT_EQ(pref("CurrentLevel"), 2);
  // The menu clears the request once it has used it, so a later start does not open on the
  // selection again.
  EXPECT_EQ(pref("isLevelSelection"), 0);
}

TEST_F(GameControllerTest, EachAcceptedOfferAddsSixtySecondsCountedFromZero) {
  play(1, 1);
  tap("OK");
  runSeconds(5.0f);
  wrongKill();
  EXPECT_EQ(gm::Time::timeScale(), 0.0f);
  EXPECT_FALSE(game().isGamePlay);
  EXPECT_EQ(component<gm::UiText>("TitleText").text, "Revive");
  EXPECT_EQ(component<gm::UiText>("RewardforText").text, "Watch video ad to Continue!");
  pressBack();  // the offer holds the game still
  EXPECT_EQ(gm::Time::timeScale(), 0.0f);
  EXPECT_FALSE(shown("PausePanel"));
  acceptOffer();
  // 120 + 60. The count also goes back to 0, so the five seconds already played are returned on
  // top of the extra minute.
  EXPECT_EQ(timer().seconds, 180.0f);
  EXPECT_EQ(timer().incr, 0);
  EXPECT_EQ(onlyPanel(), "GamePlayPanel");
  EXPECT_EQ(gm::Time::timeScale(), 1.0f);
  runSeconds(2.5f);
  EXPECT_EQ(timer().incr, 2);

  game().WatchVideo();  // what the countdown's end calls
  acceptOffer();
  // The minutes add up: 180 + 60, again counted from 0.
  EXPECT_EQ(timer().seconds, 240.0f);
  EXPECT_EQ(timer().incr, 0);
}

TEST_F(GameControllerTest, ASkippedOrMissingVideoFailsTheLevelWithTimeStopped) {
  play(1, 1);
  tap("OK");
  // The video runs but earns nothing, so only Cancel can end the offer, and it fails the level.
  ads->setRewardedVideoOutcome(gm::LocalAdService::VideoOutcome::Skipped);
  wrongKill();
  acceptOffer();
  EXPECT_TRUE(shown("WatchVideoAdPanel"));  // skipped: the offer stays
  EXPECT_EQ(gm::Time::timeScale(), 0.0f);
  tap("Cancel");
  EXPECT_EQ(onlyPanel(), "levelFailedPanel");
  EXPECT_EQ(gm::Time::timeScale(), 0.0f);
  pressBack();
  EXPECT_EQ(onlyPanel(), "levelFailedPanel");

  play(1, 1);
  ads->setRewardedVideoAvailable(false);
  tap("OK");
  // With no video to show there is no offer to make, and the level fails at once.
  game().WatchVideo();
  EXPECT_FALSE(shown("WatchVideoAdPanel"));
  EXPECT_EQ(onlyPanel(), "levelFailedPanel");
  EXPECT_EQ(gm::Time::timeScale(), 0.0f);
}

TEST_F(GameControllerTest, ThePlayersDeathOffersARevivalToFullHealth) {
  play(1, 1);
  tap("OK");
  die();
  EXPECT_TRUE(player().isDead());
  EXPECT_EQ(gm::Time::timeScale(), 0.0f);
  acceptOffer();
  EXPECT_FALSE(player().isDead());
  EXPECT_EQ(player().HealthBar->fillAmount, 1.0f);
  EXPECT_EQ(onlyPanel(), "GamePlayPanel");
  // A revival can be offered more than once: the Cancel below needs the offer of this second
  // death.
  die();
  tap("Cancel");
  EXPECT_EQ(onlyPanel(), "levelFailedPanel");
}

TEST_F(GameControllerTest, PauseAndTheBackKey) {
  play(1, 1);
  tap("OK");
  tap("PauseButton");
  EXPECT_EQ(onlyPanel(), "PausePanel");
  EXPECT_EQ(gm::Time::timeScale(), 0.0f);
  const int counted = timer().incr;
  // Frames go on during the pause, but the countdown follows scaled time and must keep its value.
  runSeconds(2.0f);
  EXPECT_EQ(timer().incr, counted);
  pressBack();
  EXPECT_EQ(onlyPanel(), "GamePlayPanel");
  EXPECT_EQ(gm::Time::timeScale(), 1.0f);
  pressBack();
  EXPECT_EQ(onlyPanel(), "PausePanel");
  tap("Resume");
  EXPECT_EQ(onlyPanel(), "GamePlayPanel");
  winLevel();
  // After a win the back key neither pauses nor resumes.
  pressBack();
  EXPECT_EQ(onlyPanel(), "levelCompletePanel");
  EXPECT_EQ(gm::Time::timeScale(), 0.0f);
}

TEST_F(GameControllerTest, HomeRestartAndShareLeaveTheLevel) {
  // Records the addresses it is asked to open, so Share can be checked without leaving the test.
  auto urls = std::make_shared<gm::RecordingUrlOpener>();
  gm::Application::setUrlOpener(urls);
  play(1, 1);
  winLevel();
  tap("Share");
  ASSERT_EQ(urls->opened().size(), 1u);
  EXPECT_EQ(urls->opened()[0], gm::Settings::current().shareStorePage);
  tap("CompleteRestart");
  EXPECT_EQ(onlyPanel(), "loadingPanel");
  // The loading panel stays up for some frames before the scene changes.
  engine.runFrames(10);
  EXPECT_EQ(sceneName(), "GamePlay");
  EXPECT_EQ(gm::Time::timeScale(), 1.0f);
  engine.runFrames(2);
  tap("PauseButton");
  tap("PauseHome");
  engine.runFrames(10);
  EXPECT_EQ(sceneName(), "Menu");
  EXPECT_EQ(gm::Time::timeScale(), 1.0f);
  // The opener is set on the application, not on this fixture, so a fresh one takes the place of
  // the one this test holds.
  gm::Application::setUrlOpener(std::make_shared<gm::RecordingUrlOpener>());
}

// Two outcomes in one frame: the first stands. A win is final; an offer is
// the only one open; skipped it fails the level for good; watched it leaves a
// living player with a full bar and the countdown running, and a win held
// back behind it completes the level then.
TEST_F(GameControllerTest, OfTwoOutcomesInOneFrameTheFirstStands) {
  const Outcome all[] = {Outcome::Win, Outcome::WrongKill, Outcome::Death, Outcome::TimeUp};
  for (const Outcome first : all) {
    for (const Outcome second : all) {
      for (const bool watch : {true, false}) {
        // Twelve ordered pairs, each watched and skipped, make 24 runs. The three skipped runs
        // that begin with a win fall away, as a win opens no offer, which leaves 21.
        if (first == second || (first == Outcome::Win && !watch)) continue;
        const std::string what = std::string(nameOf(first)) + " then " + nameOf(second) + (watch ? "" : ", skipped");
        play(3, 3);
        tap("OK");
        runSeconds(1.0f);
        cause(first);
        // No frame is stepped between the two, so the second arrives before the game has moved on
        // from the first.
        cause(second);
        engine.step();
        if (first == Outcome::Win) {
          // Time for a late offer to turn up, which must not happen.
          runSeconds(1.0f);
          EXPECT_EQ(onlyPanel(), "levelCompletePanel") << what;
          EXPECT_FALSE(shown("WatchVideoAdPanel")) << what;
          EXPECT_EQ(pref("UnlockLevel"), 4) << what;
          EXPECT_EQ(gm::Time::timeScale(), 0.0f) << what;
          continue;
        }
        ASSERT_TRUE(shown("WatchVideoAdPanel")) << what;
        // Even when the second outcome is a win, the unlock waits until the offer is settled.
        EXPECT_EQ(pref("UnlockLevel"), 3) << what;
        if (!watch) {
          tap("Cancel");
          runSeconds(1.0f);
          EXPECT_EQ(onlyPanel(), "levelFailedPanel") << what;
          EXPECT_FALSE(shown("WatchVideoAdPanel")) << what;
          // Turning the offer down also drops a win that was waiting behind it.
          EXPECT_EQ(pref("UnlockLevel"), 3) << what;
          continue;
        }
        acceptOffer();
        EXPECT_FALSE(shown("WatchVideoAdPanel")) << what;
        if (second == Outcome::Win) {
          EXPECT_EQ(onlyPanel(), "levelCompletePanel") << what;
          EXPECT_EQ(pref("UnlockLevel"), 4) << what;
          continue;
        }
        EXPECT_EQ(onlyPanel(), "GamePlayPanel") << what;
        EXPECT_EQ(gm::Time::timeScale(), 1.0f) << what;
        EXPECT_FALSE(player().isDead()) << what;
        EXPECT_EQ(player().HealthBar->fillAmount, 1.0f) << what;
        EXPECT_TRUE(timer().isPlaying) << what;
        // The countdown must move again after the revival, also when it was stopped by a time-up.
        // The 2.5 seconds leave room for two counts.
        const int counted = timer().incr;
        runSeconds(2.5f);
        EXPECT_GT(timer().incr, counted) << what;
        EXPECT_FALSE(timer().timeIsUp()) << what;
        die();  // hurt again, it dies again and is offered a revive again
        EXPECT_TRUE(player().isDead()) << what;
        EXPECT_TRUE(shown("WatchVideoAdPanel")) << what;
      }
    }
  }
}

// With real physics: one lunge of the player's bite lands on the level's last
// target and on an animal of a wrong kind in the same step. The level ends
// complete either way: at once when the target's kill comes first, or after
// the revive offer the wrong kill opened first.
TEST_F(GameControllerTest, ALungeKillingTheLastTargetAndAWrongAnimalAtOnceCompletesTheLevel) {
  struct Case {
    int level;
    AnimalTypes last, wrong;
  };
  for (const Case c : {Case{1, AnimalTypes::Deer, AnimalTypes::Zebra}, Case{3, AnimalTypes::Wolf, AnimalTypes::Deer}}) {
    play(c.level, c.level);
    tap("OK");
    for (const Kelvo::RequireAnimals& line : *game().levelController.currentLevel().animalsRequire) {
      // Leaves exactly one kill open, of the last kind. Level 1 needs 3 deer, so two are reported
      // here.
      const int before = line.requireKill - (line.type == c.last ? 1 : 0);
      // Only the tally changes; the animals themselves stay alive, so one of each kind can still
      // be found below.
      for (int i = 0; i < before; ++i) game().levelController.UpdateResult(line.type);
    }
    runSeconds(3.5f);  // the roars after those kills are over
    Kelvo::AnimalController& target = firstAlive(c.last);
    Kelvo::AnimalController& wrong = firstAlive(c.wrong);
    // Taken before the attack begins, as the point where both animals are put for the bite to meet
    // them.
    const glm::vec3 bite = player().HitColliders.front()->transform().position();
    player().Attack();
    for (Kelvo::AnimalController* animal : {&target, &wrong}) {
      // One bite must be enough for each, so that both die in the same lunge.
      animal->health = 1.0f;
      animal->transform().setPosition(bite);
    }
    engine.runFrames(3);
    ASSERT_TRUE(target.isDead) << c.level;
    ASSERT_TRUE(wrong.isDead) << c.level;
    // Which of the two kills is reported first is left to the physics, so both courses are
    // accepted. An open offer means the wrong kill came first and the win is waiting.
    if (shown("WatchVideoAdPanel")) {
      EXPECT_FALSE(shown("levelCompletePanel")) << c.level;
      acceptOffer();
    }
    EXPECT_EQ(onlyPanel(), "levelCompletePanel") << c.level;
    EXPECT_FALSE(shown("WatchVideoAdPanel")) << c.level;
    EXPECT_EQ(pref("UnlockLevel"), c.level + 1) << c.level;
    EXPECT_EQ(gm::Time::timeScale(), 0.0f) << c.level;
  }
}

// The countdown's end holds the game still under "Time's up" for a moment,
// then offers more time in its place.
TEST_F(GameControllerTest, TheCountdownsEndSaysTimesUpBeforeTheOffer) {
  play(1, 1);
  tap("OK");
  // Plus() also takes a negative amount: 3 - 120 = -117 brings the length down to 3.
  timer().Plus(3.0f - timer().seconds);  // three seconds left
  // Three counts end in frame 183, a little over three seconds, so the banner has only just come
  // up.
  runSeconds(3.5f);
  ASSERT_TRUE(shown("TimesUpBanner"));
  EXPECT_EQ(component<gm::UiText>("TimesUpText").text, "Time's up");
  EXPECT_FALSE(shown("WatchVideoAdPanel")) << "the offer waits for the banner";
  EXPECT_EQ(gm::Time::timeScale(), 0.0f);
  EXPECT_FALSE(game().isGamePlay);
  pressBack();
  EXPECT_FALSE(shown("PausePanel")) << "no pause over the banner";
  die();  // a second outcome under the banner: the first stands, one offer mends both
  EXPECT_TRUE(shown("TimesUpBanner"));
  EXPECT_FALSE(shown("WatchVideoAdPanel"));
  // The time scale is 0 here, so the banner's wait must run on real time or the offer would never
  // come.
  runSeconds(game().timesUpSeconds);
  EXPECT_TRUE(shown("WatchVideoAdPanel"));
  EXPECT_FALSE(shown("TimesUpBanner")) << "the offer takes its place";
  acceptOffer();
  EXPECT_EQ(onlyPanel(), "GamePlayPanel");
  // The one accepted offer renews the countdown and also revives the player who died under the
  // banner.
  EXPECT_EQ(timer().incr, 0);
  EXPECT_FALSE(player().isDead());
}

// Each way of losing, said on the failed panel once the offer is turned down.
TEST_F(GameControllerTest, TheFailedPanelSaysWhyTheLevelWasLost) {
  enum class Way { Time, Health, WrongKind };
  struct Case {
    const char* way;
    Way lose;
    const char* says;
  };
  const Case cases[] = {
      {"time", Way::Time, "Time's up: the countdown ran out."},
      {"health", Way::Health, "You were killed: your health ran out."},
      {"wrong kind", Way::WrongKind, "Wrong kind: that animal was not on your list."},
  };
  for (const Case& c : cases) {
    play(1, 1);
    tap("OK");
    if (c.lose == Way::Time) {
      // 1 - 120 = -119 leaves a single count to go.
      timer().Plus(1.0f - timer().seconds);
      // The one count takes 61 frames, and the banner then holds for its own time before the offer
      // opens.
      runSeconds(1.5f + game().timesUpSeconds);
    }
    if (c.lose == Way::Health) die();
    if (c.lose == Way::WrongKind) wrongKill();
    ASSERT_TRUE(shown("WatchVideoAdPanel")) << c.way;
    tap("Cancel");
    EXPECT_EQ(onlyPanel(), "levelFailedPanel") << c.way;
    EXPECT_FALSE(shown("TimesUpBanner")) << c.way;
    EXPECT_EQ(component<gm::UiText>("FailedText").text, c.says) << c.way;
  }
}

// Red alone would leave a player who cannot see it unwarned.
TEST_F(GameControllerTest, TheCountdownsLastSecondsTurnRedAndBlink) {
  play(1, 1);
  tap("OK");
  const gm::UiText& clock = component<gm::UiText>("Timer");
  // A copy of the colour at the start, while clock is a reference that shows the current colour in
  // each frame.
  const gm::Color normal = clock.color;
  engine.runFrames(30);
  EXPECT_EQ(clock.color, normal) << "two minutes to go";
  // Jumps to six seconds before the end instead of running almost two minutes of frames.
  timer().incr = static_cast<int>(timer().seconds) - 6;
  // It blinks between red and its own colour, never fading out (that reads on its panel).
  bool shownRed = false, shownNormal = false;
  for (int frame = 0; frame < 40; ++frame) {  // longer than one blink
    engine.step();
    const bool red = clock.color != normal;
    if (red) {
      EXPECT_EQ(clock.color.r, 1.0f);
      // Full red with little green and blue, and the alpha kept, so the digits turn red without
      // becoming fainter.
      EXPECT_LT(std::max(clock.color.g, clock.color.b), 0.5f);
      EXPECT_EQ(clock.color.a, normal.a);
    }
    shownRed = shownRed || red;
    shownNormal = shownNormal || !red;
  }
  EXPECT_TRUE(shownRed && shownNormal) << "it blinks";
}
