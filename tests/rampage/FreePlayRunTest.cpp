#include "tests/rampage/GamePlaySceneFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "rampage/JoyStick.h"
#include "rampage/ScoreScript.h"

using namespace rampage;

namespace {

constexpr float kPixelsPerHudUnit = 72.0f;  // 720 pixels over the HUD's 10 units

// Plays free play like a player: a finger holds the joystick and steers the
// gorilla toward one animal after another, and the score is printed after each hit.
class FreePlayRunTest : public GamePlaySceneTest {
 protected:
  // Finger offset for heading to the target: full forward, turning by the angle to it.
  glm::vec2 steerToward(const gm::SceneObject& target) {
    const gm::Transform& gorilla = object("Gorilla Player").transform();
    glm::vec3 to = target.transform().position() - gorilla.position();
    to.y = 0.0f;
    const glm::vec3 forward = gorilla.forward();
    const float angle = std::atan2(glm::cross(forward, to).y, glm::dot(forward, to));  // + is clockwise
    const float turn = std::clamp(glm::degrees(angle) / 10.0f, -1.0f, 1.0f);
    const float knobRadiusPixels = component<JoyStick>("JoyStick").radius * kPixelsPerHudUnit;
    return glm::vec2(turn * 0.8f, 1.0f) * knobRadiusPixels * 0.99f;
  }
};

TEST_F(FreePlayRunTest, SteersIntoThreeAnimalsAndScoresEachOnce) {
  std::vector<std::string> lines;
  const auto listener = GorrilaCollisionScript::GoatCollisionWithObjectType_.add([&](gm::SceneObject& body) {
    lines.push_back(body.name());
    const auto g = object("Gorilla").transform().position();
    const auto b = body.transform().position();
    std::printf("frame %d: hit %s at (%.1f, %.1f), gorilla at (%.1f, %.1f)\n", gm::Time::frameCount(),
                body.name().c_str(), b.x, b.z, g.x, g.z);
  });
  const glm::vec2 knob = screenPointOf("JoyStick");
  finger(gm::InputEvent::Kind::FingerDown, 1, knob);
  engine.step();
  const std::vector<std::string> targets{"LION", "Wolf", "BEAR"};
  const auto& score = component<ScoreScript>("Score");
  for (const std::string& name : targets) {
    gm::SceneObject& target = object(name);
    const auto hitsOnTarget = [&] { return std::count(lines.begin(), lines.end(), name); };
    for (int frame = 0; frame < 60 * 40 && hitsOnTarget() == 0; ++frame) {
      finger(gm::InputEvent::Kind::FingerMove, 1, knob + steerToward(target));
      engine.step();
    }
    ASSERT_EQ(hitsOnTarget(), 1) << "no hit on " << name;
    std::printf("score after %s: %d\n", name.c_str(), score.score);
    engine.runFrames(6 * 60);  // the close-up holds the gorilla for 5 s of slowed time
  }
  EXPECT_EQ(score.score, 20 + 15 + 20);
  EXPECT_EQ(gm::PreferenceStore::getInt("scoreValue"), 55);
  GorrilaCollisionScript::GoatCollisionWithObjectType_.remove(listener);
}

}  // namespace
