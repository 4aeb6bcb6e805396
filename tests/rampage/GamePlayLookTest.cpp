#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numeric>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "rampage/GamePlay.h"
#include "rampage/Gorrila.h"
#include "rampage/Way_Points.h"
#include "tests/rampage/GamePlaySceneFixture.h"

namespace {

// The death clips the collision handler plays by an animal's name.
struct AnimalDeath {
  const char* animal;
  std::vector<const char*> clips;
};
const std::vector<AnimalDeath> kDeaths{
    {"LION", {"death"}},     {"Wolf", {"Death", "lopp Sleep"}}, {"BEAR", {"2LegsDeath"}}, {"HIPPOPOTAMUS", {"death"}},
    {"ZEBRA", {"death"}},    {"Deer new2", {"Death"}},          {"cheetahh", {"Death"}},  {"panther", {"Death"}},
    {"ELEPHANT", {"death"}}, {"Gorilla2", {"Death Back"}},
};

// A part of a model by name, anywhere below it, as clips find them.
gm::Transform* findPart(const gm::Transform& model, const std::string& name) {
  for (int i = 0; i < model.childCount(); ++i) {
    gm::Transform* child = model.child(i);
    if (child->sceneObject().name() == name) return child;
    if (gm::Transform* below = findPart(*child, name)) return below;
  }
  return nullptr;
}

// Degrees between two orientations.
float turnBetween(const glm::quat& a, const glm::quat& b) { return glm::degrees(glm::angle(b * glm::inverse(a))); }

class GamePlayLookTest : public GamePlaySceneTest {
 protected:
  // The clip is there, has keyframes, and every track drives a part of the model.
  void expectMovingClip(gm::SceneObject& model, const std::string& clip) {
    const gm::AnimationState* state = model.getComponent<gm::Animation>()->state(clip);
    ASSERT_NE(state, nullptr) << model.name() << " lacks " << clip;
    EXPECT_FALSE(state->clip().tracks().empty()) << model.name() << " " << clip << " has no keyframes";
    for (const gm::AnimationTrack& track : state->clip().tracks()) {
      EXPECT_NE(findPart(model.transform(), track.part()), nullptr)
          << model.name() << " " << clip << " drives " << track.part();
    }
  }
  gm::Transform& part(const std::string& model, const std::string& name) {
    gm::Transform* found = findPart(object(model).transform(), name);
    EXPECT_NE(found, nullptr) << model << "/" << name;
    return *found;
  }
  void hit(const std::string& colliderName) {
    gm::Contact contact;
    contact.collider = object(colliderName).getComponent<gm::Collider>();
    contact.sceneObject = &object(colliderName);
    component<GorrilaCollisionScript>("Gorilla").onContactBegin(contact);
  }
};

TEST_F(GamePlayLookTest, EveryClipTheGamePlaysOnAModelMovesItsParts) {
  for (const AnimalDeath& animal : kDeaths) {
    gm::SceneObject& model = object(animal.animal);
    for (const std::string& clip : {Way_Points::runningClipFor(model.name()), Gorrila::idleClipFor(model.name()),
                                    Gorrila::attackClipFor(model.name())}) {
      if (!clip.empty()) expectMovingClip(model, clip);
    }
    for (const char* death : animal.clips) expectMovingClip(model, death);
  }
  for (const char* clip : {"Walk", "Run", "Jump", "Fight Idle", "Attack", "Attack Combo In Place", "Fight Idle 01"}) {
    expectMovingClip(object("Gorilla"), clip);
  }
  // The level holds several of some kinds; every animal in it is one of these.
  for (const gm::SceneObject* enemy : engine.findAllWithTag("Enemy")) {
    EXPECT_TRUE(std::any_of(kDeaths.begin(), kDeaths.end(),
                            [&](const AnimalDeath& death) { return enemy->name() == death.animal; }))
        << enemy->name();
  }
}

TEST_F(GamePlayLookTest, AKilledAnimalFallsAndStaysDownWhileTheGorillaPunches) {
  const float standing = part("LION", "body").position().y;
  const glm::quat armBefore = part("Gorilla", "arm_right").localRotation();
  hit("LION");
  float swing = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    engine.step();
    swing = std::max(swing, turnBetween(armBefore, part("Gorilla", "arm_right").localRotation()));
  }
  EXPECT_GT(swing, 30.0f) << "the attack swings an arm";
  engine.runFrames(160);
  const float down = part("LION", "body").position().y;
  EXPECT_LT(down, standing - 0.3f);
  engine.runFrames(120);
  EXPECT_NEAR(part("LION", "body").position().y, down, 1e-4f) << "a dead lion holds its last pose";
  EXPECT_TRUE(object("LION").getComponent<gm::Animation>()->isPlaying("death"));
}

TEST_F(GamePlayLookTest, TheChestBeatSwingsBothFists) {
  const glm::quat leftBefore = part("Gorilla", "arm_left").localRotation();
  const glm::quat rightBefore = part("Gorilla", "arm_right").localRotation();
  tapObject("BeetAnimationButton");
  float leftMost = 0.0f, rightMost = 0.0f;
  for (int frame = 0; frame < 120; ++frame) {
    engine.step();
    leftMost = std::max(leftMost, turnBetween(leftBefore, part("Gorilla", "arm_left").localRotation()));
    rightMost = std::max(rightMost, turnBetween(rightBefore, part("Gorilla", "arm_right").localRotation()));
  }
  EXPECT_GT(leftMost, 45.0f);
  EXPECT_GT(rightMost, 45.0f);
}

TEST_F(GamePlayLookTest, HitSoundsAreMadeSoundsUnderTheNamesTheGamePlaysAndButtonsClick) {
  const GamePlay& game = component<GamePlay>("GamePlay");
  for (const auto& clip : {game.wolfHitSound, game.hipoSound, game.wolfSound, game.beerSound, game.deerSound,
                           game.woodHit, game.lionSound, game.zebraSound, game.pantherSound, game.GorrilaSound}) {
    ASSERT_NE(clip, nullptr);
    const auto& samples = clip->samples();
    const float loudest = std::accumulate(samples.begin(), samples.end(), 0.0f,
                                          [](float m, float s) { return std::max(m, std::abs(s)); });
    EXPECT_GT(loudest, 0.1f) << clip->name() << " is silent";
    EXPECT_NEAR(clip->length(), static_cast<float>(samples.size()) / static_cast<float>(clip->frequency()), 1e-3f);
  }
  EXPECT_EQ(game.lionSound->name(), "lionSound");
  EXPECT_NE(game.lionSound->frequency(), game.deerSound->frequency()) << "each animal cries at its own pitch";

  const gm::AudioPlayLog& log = gm::AudioSystem::find()->playLog();
  ObjectivesState::objective_chek = 1;
  tapObject("PauseButton");
  tapObject("ResumeButton");
  EXPECT_EQ(log.playCountOn("HUDCamera", "buttonClick"), 2);
}

TEST_F(GamePlayLookTest, TouchControlsAreRoundPicturesWithTheirCaptionsOnThem) {
  for (const char* name : {"JoyStick", "JoystickBase", "JumpButton", "BeetAnimationButton", "PauseButton"}) {
    const auto& sprite = component<gm::SpriteRenderer>(name).sprite;
    ASSERT_NE(sprite, nullptr) << name;
    const gm::Texture& picture = *sprite->texture();
    EXPECT_EQ(picture.pixel(0, 0).a, 0.0f) << name << " has square corners";
    EXPECT_GT(picture.pixel(picture.width() / 2, 2).a, 0.5f) << name << " does not reach its edge";
  }
  for (const auto& [button, caption] : {std::pair{"JumpButton", "JUMP"}, std::pair{"BeetAnimationButton", "BEAT"}}) {
    const gm::Transform* label = object(button).transform().find(std::string(button) + " Label");
    ASSERT_NE(label, nullptr) << button;
    EXPECT_EQ(label->sceneObject().getComponent<gm::TextMesh>()->text, caption);
    EXPECT_NEAR(label->lossyScale().x, 1.0f, 0.1f) << "the caption keeps its size on a scaled button";
  }
}

}  // namespace
