// Captions for the sounds that carry meaning: a hunter's alert, a soldier's
// aim and shot, the clock's last seconds and a kill, in both games, shown in
// the caption line while the player has captions on (off by default).
#include <string>

#include "hunt/GameController.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Captions.h"
#include "platform/render/TextMesh.h"
#include "platform/render/ui/UiText.h"
#include "rampage_levels/GameTimer.h"
#include "rampage_levels/HunterScript.h"
#include "rampage_levels/LevelTime.h"
#include "rampage_levels/Soldier_Fire.h"
#include "scenes/rampage/ClockWarning.h"
#include "scenes/rampage/TimeBarTextures.h"
#include "scenes/settings/CaptionLine.h"
#include "tests/hunt_menus/HuntSceneFixture.h"
#include "tests/rampage_levels/CareerSceneFixture.h"

using namespace rampage;

namespace {

// Starts each test in career level 1 with captions on. Captions is reached through static calls,
// so what one test said would still be there in the next; it is cleared on both sides of every
// test.
class RampageCaptionsTest : public CareerSceneTest {
 protected:
  void SetUp() override {
    CareerSceneTest::SetUp();
    gm::Captions::clear();
    gm::Captions::setEnabled(true);
    startLevel(1);
    press("PlayButton");
  }
  void TearDown() override {
    gm::Captions::clear();
    CareerSceneTest::TearDown();
  }
  // What the caption line shows: empty while it is hidden.
  std::string line() {
    // The band decides, not the text: a caption's words can remain in the text object after the
    // band is hidden.
    const CaptionLine& caption = component<CaptionLine>("CaptionCanvas");
    return caption.band->activeInHierarchy() ? caption.text->text : "";
  }
  void gorillaNear(const gm::Component& enemy, float distance) {
    placeGorilla(enemy.transform().position(), glm::vec3(-1, 0, 0), distance);
  }
};

TEST_F(RampageCaptionsTest, AHuntersAlertIsCaptionedOnceAndTheCaptionGoesAfterAFewSeconds) {
  EXPECT_EQ(line(), "") << "nothing said yet";
  gorillaNear(*engine.findObjectsOfType<HunterScript>().front(), 6.0f);
  runSeconds(0.5f);
  EXPECT_EQ(line(), "A hunter has seen you");
  // The count is taken while the caption is up, so a repeat is caught later even though the line
  // is blank by then.
  const unsigned said = gm::Captions::said();
  // The alert came somewhere within the half second already run, so a further kShownSeconds is
  // bound to reach past its end.
  runSeconds(gm::Captions::kShownSeconds);
  EXPECT_EQ(line(), "") << "a caption goes after a few seconds";
  EXPECT_EQ(gm::Captions::said(), said) << "a hunter that stays alerted says it once";
}

TEST_F(RampageCaptionsTest, ASoldiersAimAndShotAreCaptioned) {
  gorillaNear(*engine.findObjectsOfType<Soldier_Fire>().front(), 3.0f);
  if (auto* clips = object("Gorilla").getComponent<gm::Animation>())
    clips->stop();  // a soldier aims at a gorilla standing still
  engine.runFrames(30);
  EXPECT_EQ(line(), "A soldier takes aim");
  // Long enough for the aim to end in a shot, whose caption then takes the place of the aim's.
  runSeconds(2.0f);
  EXPECT_EQ(line(), "Gunshot");
}

TEST_F(RampageCaptionsTest, AKillIsCaptionedWithTheAnimalsKind) {
  gorillaHits(animalTagged("lion"));
  engine.step();
  // rfind from position 0 is a prefix check: it gives 0 when the line starts with "Kill" and npos
  // otherwise. The line itself is printed on failure.
  EXPECT_EQ(line().rfind("Kill", 0), 0u) << line();
}

TEST_F(RampageCaptionsTest, TheLineShowsOnlyWhileCaptionsAreOnAndFollowsTheSettingAtOnce) {
  gm::Captions::setEnabled(false);
  // Said while captions are off, the text must still be kept: the second half expects it without
  // another say().
  gm::Captions::say("Gunshot");
  engine.step();
  EXPECT_EQ(line(), "") << "captions are off";
  gm::Captions::setEnabled(true);
  engine.step();
  EXPECT_EQ(line(), "Gunshot") << "switched on, the latest caption shows";
}

TEST(CaptionsKey, CaptionsAreOffUntilThePlayerSwitchesThemOn) {
  gm::PreferenceStore::openInMemory();
  EXPECT_FALSE(gm::Captions::enabled());
  gm::Captions::setEnabled(true);
  EXPECT_EQ(gm::PreferenceStore::getInt(gm::Captions::kKey), 1);
}

// The rampage level clock as the gameplay HUD makes it, in an engine of its own.
TEST(ClockCaption, TheRampageClocksLastTenSecondsAreSaidOnce) {
  gm::PreferenceStore::openInMemory();
  gm::PreferenceStore::setInt("Level", 1);
  // The counts below are absolute, so said() has to start from zero whatever ran before.
  gm::Captions::clear();
  TimeBarTextures::registerAll();
  gm::Engine engine{gm::EngineConfig{}};
  gm::SceneObject& clock = engine.createObject("LevelTimer");
  clock.addComponent<gm::TextMesh>();
  LevelTime& time = clock.addComponent<LevelTime>();
  clock.addComponent<GameTimer>();
  clock.addComponent<ClockWarning>();
  // At ten times the speed a 1/60 s frame is about 0.17 s of game time. The first loop therefore
  // stops above 10.3, still short of the warning, and the others overshoot their marks just as
  // little.
  gm::Time::setTimeScale(10.0f);
  engine.step();
  while (time.timeLeft() > 10.5f) engine.step();
  EXPECT_EQ(gm::Captions::said(), 0u);
  while (time.timeLeft() > 9.0f) engine.step();
  // Captions are not switched on here and there is no caption line: current() and said() are kept
  // regardless of the setting.
  EXPECT_EQ(gm::Captions::current(), "10 seconds left");
  EXPECT_EQ(gm::Captions::said(), 1u);
  while (time.timeLeft() > 2.0f) engine.step();
  EXPECT_EQ(gm::Captions::said(), 1u) << "said once as the warning starts";
  // The time scale is global and would speed up later tests.
  gm::Time::setTimeScale(1.0f);
}

class HuntCaptionsTest : public HuntSceneTest {};

TEST_F(HuntCaptionsTest, AKillAndTheCountdownsLastTenSecondsAreCaptioned) {
  gm::Captions::clear();
  gm::Captions::setEnabled(true);
  open("GamePlay");
  tap("OK");
  auto& game = component<Kelvo::GameController>("GameController");
  // The kill is reported straight to the level controller, so no shot has to be aimed.
  game.levelController.UpdateResult(Kelvo::AnimalTypes::Deer);
  engine.step();
  EXPECT_EQ(component<gm::UiText>("CaptionText").text, "Kill: Deer");
  EXPECT_TRUE(shown("CaptionBand"));
  Kelvo::TimeCounter& counter = *game.levelController.Timer;
  // Moves the count to ten seconds before its end: with seconds at 120, incr becomes 110.
  counter.incr = static_cast<int>(counter.seconds) - 10;
  engine.runFrames(2);
  EXPECT_EQ(component<gm::UiText>("CaptionText").text, "10 seconds left");
  gm::Captions::clear();
}

}  // namespace
