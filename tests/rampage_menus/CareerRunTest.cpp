#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/render/ads/LocalAdService.h"
#include "platform/render/ui/RectTransform.h"
#include "rampage/GorrilaCollisionScript.h"
#include "rampage/JoyStick.h"
#include "rampage/SceneQueries.h"
#include "rampage_levels/Objectives.h"
#include "rampage_levels/Soldier_Fire.h"
#include "tests/rampage_menus/MenuSceneFixture.h"

using namespace rampage;

namespace {

using Prefs = gm::PreferenceStore;
using Kind = gm::InputEvent::Kind;
constexpr int kFinger = 1;
constexpr float kPixelsPerHudUnit = 72.0f;  // 720 pixels over the HUD's 10 units

// Plays the game from its first screen as a player would, with a finger on
// the touch screen, and writes what the finger did as an input script that
// the window replays frame for frame. Prints the frame each screen opens on.
class CareerRunTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    gm::Settings settings;
    settings.promotionServer = "http://127.0.0.1:9/";  // no server: the promotion stays offline
    gm::Settings::setCurrent(settings);
    // The adverts as a window shows them, so the window replays the same frames.
    auto ads = std::make_shared<gm::LocalAdService>();
    ads->setShowStandIns(true);
    ads->setRewardedVideoSeconds(4.0f);
    gm::AdService::install(ads);
  }
  void TearDown() override {
    // Adverts go off before the base fixture is torn down, the reverse of the order in SetUp.
    gm::AdService::switchOff();
    MenuSceneTest::TearDown();
  }
  // The player closes an advert the screen asked for.
  void closeAnyAdvert() {
    // Twenty frames give an advert time to appear. If none shows by then, nothing is pressed and
    // the script gains no events.
    engine.runFrames(20);
    if (!shown("InterstitialAdClose")) return;
    press("InterstitialAdClose");
    engine.runFrames(10);
  }

  void touch(Kind kind, glm::vec2 at) {
    finger(kind, at, kFinger);
    const char* phase = kind == Kind::FingerDown ? "down" : kind == Kind::FingerUp ? "up" : "move";
    char line[160];
    std::snprintf(line, sizeof line, R"({"frame": %d, "touch": "%s", "finger": %d, "x": %.3f, "y": %.3f})",
                  gm::Time::frameCount(), phase, kFinger, at.x, at.y);
    script_.emplace_back(line);
  }
  // Down and up fall on separate frames, with a step after each, so the game sees one frame with
  // the finger held before it sees the release.
  void press(glm::vec2 at) {
    touch(Kind::FingerDown, at);
    engine.step();
    touch(Kind::FingerUp, at);
    engine.step();
  }
  void press(const std::string& name) {
    const gm::SceneObject& target = object(name);
    // Canvas objects carry a RectTransform and already have a place in pixels; other objects are
    // found by projecting them to the screen.
    if (const auto* rect = target.getComponent<gm::RectTransform>()) {
      press(rect->screenRect().center());
    } else {
      press(screenPointOf(target));
    }
  }
  // Runs frames until the scene named opens; records the frame it opened on.
  void waitFor(const std::string& scene, int frames) {
    // The name is tested before each step, so a scene that is already open costs no frames here.
    // If the limit runs out, the assertion returns from this function and the scene is not
    // recorded.
    for (int i = 0; i < frames && sceneName() != scene; ++i) engine.step();
    ASSERT_EQ(sceneName(), scene);
    engine.step();  // the scene's first frame
    screens_.emplace_back(scene, gm::Time::frameCount());
    std::printf("frame %d: %s\n", gm::Time::frameCount(), scene.c_str());
    closeAnyAdvert();
  }
  void mark(const std::string& moment) {
    screens_.emplace_back(moment, gm::Time::frameCount());
    std::printf("frame %d: %s\n", gm::Time::frameCount(), moment.c_str());
  }

  // The finger offset on the knob that heads the gorilla for a point: full
  // ahead, turning by the angle to it.
  glm::vec2 steerToward(glm::vec3 point) {
    const gm::Transform& gorilla = object("Gorilla Player").transform();
    glm::vec3 to = point - gorilla.position();
    // Height is dropped so that only the heading counts, whatever the ground does between the two.
    to.y = 0.0f;
    const glm::vec3 forward = gorilla.forward();
    // The signed angle about the vertical axis. Both arguments scale with the length of the
    // vector, so it needs no normalising. Facing +z with the target towards +x gives a positive
    // angle, which pushes the knob right; a target at the gorilla's own spot gives 0, straight
    // ahead.
    const float angle = std::atan2(glm::cross(forward, to).y, glm::dot(forward, to));
    // Steering is proportional within ten degrees and full beyond: 5 degrees gives 0.5, 40 degrees
    // gives 1. This eases the turn as the heading comes round, instead of swinging from side to
    // side.
    const float turn = std::clamp(glm::degrees(angle) / 10.0f, -1.0f, 1.0f);
    // The script keeps its radius in HUD units while touches are in pixels. The factor holds only
    // for a window 720 pixels high.
    const float radius = component<JoyStick>("JoyStick").radius * kPixelsPerHudUnit;
    // Straight ahead the offset is 0.99 of the radius, just inside the rim. At full turn it is
    // about 1.27 radii long, since the forward part stays whole while the sideways part reaches
    // 0.8.
    return glm::vec2(turn * 0.8f, 1.0f) * radius * 0.99f;
  }
  float distanceTo(glm::vec3 point) {
    glm::vec3 to = point - object("Gorilla Player").transform().position();
    to.y = 0.0f;
    return glm::length(to);
  }

  // The nearest animal of a kind the level still asks for.
  gm::SceneObject* nearestTarget(const Objectives& objectives) {
    const std::map<std::string, int> wanted{{"lion", objectives.lionCount},
                                            {"deer", objectives.deerCount},
                                            {"zebra", objectives.zebraCount},
                                            {"cheetah", objectives.cheetahCount}};
    gm::SceneObject* best = nullptr;
    for (gm::SceneObject* animal : engine.findAllWithTag("Enemy")) {
      const auto kind = wanted.find(SceneQueries::parentTagOf(*animal));
      if (kind == wanted.end() || kind->second <= 0) continue;
      if (best == nullptr || distanceTo(animal->transform().position()) < distanceTo(best->transform().position()))
        best = animal;
    }
    return best;
  }

  // Hunts the level's targets with the joystick until the level is won.
  void winTheLevel(int frames) {
    const auto& objectives = component<Objectives>("GamePlay");
    // Measured once, before the finger lands, so later moves are offsets from the resting place
    // and not from a knob that has already been dragged.
    const glm::vec2 knob = screenPointOf(object("JoyStick"));
    touch(Kind::FingerDown, knob);
    engine.step();
    // The event is static and outlives this function, so the listener is removed after the loop.
    // It only prints and does not affect the run.
    const auto listener = GorrilaCollisionScript::GoatCollisionWithObjectType_.add([&](gm::SceneObject& body) {
      std::printf("frame %d: hit %s (%s)\n", gm::Time::frameCount(), body.name().c_str(),
                  SceneQueries::parentTagOf(body).c_str());
    });
    for (int i = 0; i < frames && sceneName() == "GamePlay"; ++i) {
      gm::SceneObject* target = nearestTarget(objectives);
      // Once every 600 frames, ten seconds of play, to show in the log where a stuck hunt stands.
      if (i % 600 == 0 && target != nullptr) {
        const glm::vec3 g = object("Gorilla Player").transform().position();
        const glm::vec3 t = target->transform().position();
        std::printf("frame %d: gorilla (%.1f, %.1f) heading for %s at (%.1f, %.1f)\n", gm::Time::frameCount(), g.x, g.z,
                    target->name().c_str(), t.x, t.z);
      }
      // With no target left the finger stays where it last was, and frames run until the scene
      // changes or the limit is reached.
      if (target == nullptr) {
        engine.step();
        continue;
      }
      // Target and heading are worked out again each frame, so the gorilla follows animals that
      // move.
      touch(Kind::FingerMove, knob + steerToward(target->transform().position()));
      engine.step();
    }
    GorrilaCollisionScript::GoatCollisionWithObjectType_.remove(listener);
    if (sceneName() == "GamePlay") touch(Kind::FingerUp, knob);
  }

  // Walks up to a soldier and stands still in front of him until he shoots.
  void standBeforeASoldier(int frames) {
    const auto soldiers = engine.findObjectsOfType<Soldier_Fire>();
    ASSERT_FALSE(soldiers.empty());
    // A copy of the position of the first soldier found; the walk heads for that spot even if he
    // moves.
    const glm::vec3 post = soldiers.front()->transform().position();
    const glm::vec2 knob = screenPointOf(object("JoyStick"));
    touch(Kind::FingerDown, knob);
    engine.step();
    int i = 0;
    // Ends within 3.5 units of the post, when the frames run out, or when the level ends on the
    // way.
    for (; i < frames && distanceTo(post) > 3.5f && sceneName() == "GamePlay"; ++i) {
      touch(Kind::FingerMove, knob + steerToward(post));
      engine.step();
    }
    touch(Kind::FingerUp, knob);
    engine.step();
    std::printf("frame %d: standing %.1f units before the soldier\n", gm::Time::frameCount(), distanceTo(post));
  }

  void writeScript() {
    // Kept for a replay, under a name of this run's own: concurrent runs
    // would overwrite one another's.
    std::string pattern = (std::filesystem::temp_directory_path() / "gravmoor_rampage_career_run-XXXXXX.json").string();
    const int fd = mkstemps(pattern.data(), 5);
    ASSERT_GE(fd, 0) << pattern;
    ::close(fd);
    const std::filesystem::path path = pattern;
    std::ofstream out(path);
    out << "{\"platform\": \"phone\",\n \"events\": [\n";
    for (std::size_t i = 0; i < script_.size(); ++i)
      out << "  " << script_[i] << (i + 1 < script_.size() ? ",\n" : "\n");
    out << "]}\n";
    std::printf("input script: %s (%zu events)\n", path.c_str(), script_.size());
    for (const auto& [screen, frame] : screens_) std::printf("screen %-28s frame %d\n", screen.c_str(), frame);
  }

  // One complete JSON object per touch event, in the order sent.
  std::vector<std::string> script_;
  std::vector<std::pair<std::string, int>> screens_;
};

TEST_F(CareerRunTest, FromTheFirstScreenThroughLevelOneWonToLevelTwoLostAndRestarted) {
  ASSERT_TRUE(engine.scenes().loadNow(firstSceneOf("rampage")));
  engine.runFrames(30);
  mark("Consent question");
  press("Yes");
  waitFor("Mainmenu2", 120);
  engine.runFrames(30);
  press("PlayButton");
  waitFor("Mode Selection", 10);
  engine.runFrames(30);
  press("CareerButton");
  waitFor("Level Selection", 10);
  EXPECT_EQ(Prefs::getInt("Level"), 1);
  engine.runFrames(30);
  press("PlayButton");
  waitFor("ViewScene", 10);
  engine.runFrames(120);
  mark("Intro, the panther waking");
  // Up to 720 frames, twelve seconds, for the intro to end without a touch.
  waitFor("GamePlay", 60 * 12);
  EXPECT_EQ(Prefs::getInt("Level"), 1);
  engine.runFrames(30);
  mark("Level 1 objectives");
  press("PlayButton");
  engine.runFrames(60 * 6);  // the tutorial goes by itself
  mark("Level 1 in play");
  winTheLevel(60 * 150);
  waitFor("Game Over", 10);
  EXPECT_EQ(Prefs::getString("GameOver"), "LevelComplete");
  EXPECT_EQ(Prefs::getInt("UnlockedLevel"), 2);
  // Kept for the end of level 2, where the total must still equal this one win.
  const int earning = Prefs::getInt("Earning");
  EXPECT_GT(earning, 0);
  EXPECT_EQ(Prefs::getInt("TotalEarning"), earning);
  std::printf("level 1 won: earning %d, total %d\n", earning, Prefs::getInt("TotalEarning"));
  engine.runFrames(60);
  press("NextButton");
  waitFor("GamePlay", 10);
  EXPECT_EQ(Prefs::getInt("Level"), 2);
  EXPECT_EQ(Prefs::getInt("UnlockedLevel"), 2);
  engine.runFrames(30);
  mark("Level 2 objectives");
  press("PlayButton");
  engine.runFrames(30);
  // Up to a minute to reach him; the wait below then allows thirty seconds for the shots to end
  // the run.
  standBeforeASoldier(60 * 60);
  waitFor("Game Over", 60 * 30);
  EXPECT_EQ(Prefs::getString("GameOver"), "over");
  EXPECT_TRUE(shown("crashed"));
  EXPECT_FALSE(shown("NextButton"));
  EXPECT_EQ(Prefs::getInt("TotalEarning"), earning) << "a lost level earns nothing";
  engine.runFrames(60);
  mark("Level 2 lost, results");
  press("RestartButton");
  waitFor("GamePlay", 10);
  EXPECT_EQ(Prefs::getInt("Level"), 2);
  engine.runFrames(30);
  mark("Level 2 restarted");
  // Comes last so that the file holds the touches of both levels and the restart.
  writeScript();
}

}  // namespace
