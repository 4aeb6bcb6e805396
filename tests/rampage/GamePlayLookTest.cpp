/*
 * Checks what the player sees and hears in the gameplay scene: clips that move model parts, poses
 * after a hit, the jump with its shadow and camera, water and dust effects, sounds and touch
 * buttons. Tests start an action through a tap, a key, a moved root or a hand-made contact, then
 * step the engine and compare part positions, the last drawn frame or the audio log with values
 * taken beforehand. Rest values must therefore be read before the action starts. Moving poses are
 * sampled frame by frame and the extreme is kept, since a single late frame could miss the swing.
 */
#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numeric>
#include <vector>

#include "assets/ModelBuilder.h"
#include "rampage/DustPuffs.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "rampage/GamePlay.h"
#include "rampage/Gorrila.h"
#include "rampage/Way_Points.h"
#include "tests/rampage/GamePlaySceneFixture.h"

using namespace rampage;

namespace {

// The death clips the collision handler plays by an animal's name.
struct AnimalDeath {
  // Must equal the scene object's name exactly, as it is used both to fetch the model and to
  // recognise enemies.
  const char* animal;
  // A list, because a kind can have more than one: the Wolf needs both of its clips.
  std::vector<const char*> clips;
};
// Spelling and letter case count here, for objects and clips alike: "death" and "Death" are
// different clips. A new kind of animal tagged "Enemy" in the level needs a row, or the clip test
// fails on its name.
const std::vector<AnimalDeath> kDeaths{
    {"LION", {"death"}},     {"Wolf", {"Death", "lopp Sleep"}}, {"BEAR", {"2LegsDeath"}}, {"HIPPOPOTAMUS", {"death"}},
    {"ZEBRA", {"death"}},    {"Deer new2", {"Death"}},          {"cheetahh", {"Death"}},  {"panther", {"Death"}},
    {"ELEPHANT", {"death"}}, {"Gorilla2", {"Death Back"}},
};

// A part of a model by name, anywhere below it, as clips find them.
gm::Transform* findPart(const gm::Transform& model, const std::string& name) {
  // Searches depth first: a child is compared, then everything below it, then the next child. The
  // first match wins, and the model's own name is not compared.
  for (int i = 0; i < model.childCount(); ++i) {
    gm::Transform* child = model.child(i);
    if (child->sceneObject().name() == name) return child;
    if (gm::Transform* below = findPart(*child, name)) return below;
  }
  // Null tells the caller that the part is missing, so the caller can report it with the clip or
  // model name.
  return nullptr;
}

// Degrees between two orientations.
float turnBetween(const glm::quat& a, const glm::quat& b) { return glm::degrees(glm::angle(b * glm::inverse(a))); }

// Helpers to find model parts and to cause a hit without steering the gorilla to the animal.
class GamePlayLookTest : public GamePlaySceneTest {
 protected:
  // The clip is there, has keyframes, and every track drives a part of the model.
  void expectMovingClip(gm::SceneObject& model, const std::string& clip) {
    const gm::AnimationState* state = model.getComponent<gm::Animation>()->state(clip);
    // ASSERT leaves only this helper, which has to return void for that. The calling test goes on
    // with its next clip, so one run lists each missing clip.
    ASSERT_NE(state, nullptr) << model.name() << " lacks " << clip;
    EXPECT_FALSE(state->clip().tracks().empty()) << model.name() << " " << clip << " has no keyframes";
    // Tracks name their part by text. A name without a part in the model would animate nothing and
    // raise no error, so each one is looked up here.
    for (const gm::AnimationTrack& track : state->clip().tracks()) {
      EXPECT_NE(findPart(model.transform(), track.part()), nullptr)
          << model.name() << " " << clip << " drives " << track.part();
    }
  }
  // The search stays inside the named model, so the same part name can exist in several animals.
  gm::Transform& part(const std::string& model, const std::string& name) {
    gm::Transform* found = findPart(object(model).transform(), name);
    EXPECT_NE(found, nullptr) << model << "/" << name;
    return *found;
  }
  // Calls the collision handler directly with a contact naming the collider and its object. The
  // handler has run when this returns, but no frame has passed yet, so animation shows only after
  // the next steps.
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
      // An empty name means the animal has no clip for that action, which is allowed. A name that
      // is given must exist and move something.
      if (!clip.empty()) expectMovingClip(model, clip);
    }
    for (const char* death : animal.clips) expectMovingClip(model, death);
  }
  for (const char* clip : {"Walk", "Run", "Jump", "Fight Idle", "Attack", "Attack Combo In Place", "Fight Idle 01"}) {
    expectMovingClip(object("Gorilla"), clip);
  }
  // The level holds several of some kinds; every animal in it is one of these.
  for (const gm::SceneObject* enemy : engine.findAllWithTag("Enemy")) {
    // Compares each tagged object with the table, so the clip checks above cover every kind the
    // level holds.
    EXPECT_TRUE(std::any_of(kDeaths.begin(), kDeaths.end(), [&](const AnimalDeath& death) {
      return enemy->name() == death.animal;
    })) << enemy->name();
  }
}

TEST_F(GamePlayLookTest, AKilledAnimalFallsAndStaysDownWhileTheGorillaPunches) {
  const float standing = part("LION", "body").position().y;
  const glm::quat armBefore = part("Gorilla", "arm_right").localRotation();
  hit("LION");
  float swing = 0.0f;
  // The arm swings out and back, so the largest turn over the first second is kept and not the
  // last one.
  for (int frame = 0; frame < 60; ++frame) {
    engine.step();
    swing = std::max(swing, turnBetween(armBefore, part("Gorilla", "arm_right").localRotation()));
  }
  EXPECT_GT(swing, 30.0f) << "the attack swings an arm";
  // With the 60 frames above this makes 220 frames, enough for the slowed fall to finish before
  // the resting height is read.
  engine.runFrames(160);
  const float down = part("LION", "body").position().y;
  EXPECT_LT(down, standing - 0.3f);
  // Two more seconds with the same height show that the clip neither loops nor returns to the
  // standing pose.
  engine.runFrames(120);
  EXPECT_NEAR(part("LION", "body").position().y, down, 1e-4f) << "a dead lion holds its last pose";
  EXPECT_TRUE(object("LION").getComponent<gm::Animation>()->isPlaying("death"));
}

TEST_F(GamePlayLookTest, TheChestBeatSwingsBothFists) {
  // Both poses are taken before the tap, because tapping already runs two frames.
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

// Where a fist is: the far end of the arm, which hangs down from its pivot.
glm::vec3 fistOf(const gm::Transform& arm) {
  // The visible arm is a child named after its pivot, for example "arm_left_mesh" below
  // "arm_left".
  const gm::Transform* mesh = arm.find(arm.sceneObject().name() + "_mesh");
  // The length is twice the mesh's vertical scale, so a scale of 0.3 gives 0.6. Without a mesh
  // child it falls back to 1.
  const float length = mesh != nullptr ? 2.0f * mesh->localScale().y : 1.0f;
  // The point lies straight below the pivot in the arm's own space, and transformPoint carries it
  // along with the arm's swing.
  return arm.transformPoint(glm::vec3(0.0f, -length, 0.0f));
}

TEST_F(GamePlayLookTest, TheChestBeatBringsTheFistsToTheChestInTurns) {
  gm::Transform& chest = part("Gorilla", "chest");
  gm::Transform& left = part("Gorilla", "arm_left");
  gm::Transform& right = part("Gorilla", "arm_right");
  tapObject("BeetAnimationButton");
  // Which fist is at the chest, frame by frame, and how often that changes.
  int onChest[2] = {0, 0};
  // Counts changes from one fist to the other. The sequence left, right, left gives 2.
  int turns = 0;
  int last = -1;
  for (int frame = 0; frame < 150; ++frame) {
    engine.step();
    const glm::vec3 front = chest.position();
    const float l = glm::distance(fistOf(left), front), r = glm::distance(fistOf(right), front);
    // 0 is the left fist, 1 the right and -1 neither. One fist must be close and the other clearly
    // away: distances 0.40 and 0.70 count, while 0.40 and 0.50 do not, so both fists at the chest
    // together are no turn.
    const int near = l < 0.45f && r > 0.6f ? 0 : r < 0.45f && l > 0.6f ? 1 : -1;
    // Skipping leaves last as it was, so a fist that moves off and returns is no new turn: 0, -1,
    // 0 adds nothing, but 0, -1, 1 adds one.
    if (near < 0) continue;
    ++onChest[near];
    // The first contact has no earlier fist to compare with, so it is not a turn.
    if (near != last && last >= 0) ++turns;
    last = near;
  }
  EXPECT_GT(onChest[0], 5) << "the left fist reaches the chest";
  EXPECT_GT(onChest[1], 5) << "the right fist reaches the chest";
  EXPECT_GE(turns, 4) << "the fists take turns, again and again";
}

TEST_F(GamePlayLookTest, AJumpLiftsTheGorillaOffItsShadowAndTheCameraRisesLessThanIt) {
  gm::Transform& root = object("Gorilla Player").transform();
  gm::Transform& camera = object("Main Camera").transform();
  gm::Transform& shadow = part("Gorilla", gm::ModelBuilder::kShadowName);
  engine.runFrames(30);  // standing on the ground
  // World heights at rest are the base for the later differences, which is why the gorilla first
  // gets 30 frames to settle.
  const float ground = root.position().y, cameraRest = camera.position().y;
  const float shadowRest = shadow.position().y, shadowSize = shadow.localScale().x;
  gm::InputEvent space{gm::InputEvent::Kind::KeyDown};
  space.key = gm::Key::Space;
  engine.input().push(space);
  engine.step();
  EXPECT_TRUE(object("Gorilla").getComponent<gm::Animation>()->isPlaying("Jump"));
  float peak = 0.0f, cameraAtPeak = 0.0f, shadowAtPeak = shadowSize, shadowDrift = 0.0f;
  // 90 frames are 1.5 s, long enough to hold the whole leap and the landing, which the last three
  // checks rely on.
  for (int frame = 0; frame < 90; ++frame) {
    engine.step();
    // Must come before the continue below, so that drift is measured on the way down too.
    shadowDrift = std::max(shadowDrift, std::abs(shadow.position().y - shadowRest));
    // Only a new highest point gets past here, so the camera and shadow values belong to the same
    // frame as the peak.
    if (root.position().y - ground <= peak) continue;
    peak = root.position().y - ground;
    cameraAtPeak = camera.position().y - cameraRest;
    shadowAtPeak = shadow.localScale().x;
  }
  EXPECT_GT(peak, 1.2f) << "a leap about the gorilla's height";
  EXPECT_LT(peak, 3.0f);
  // With this check and the next, a peak of 2 units allows the camera a rise between 0.6 and 1.4.
  EXPECT_GT(cameraAtPeak, 0.3f * peak) << "the camera goes up with it";
  EXPECT_LT(cameraAtPeak, 0.7f * peak) << "but less, so the gorilla climbs the view";
  EXPECT_LT(shadowDrift, 0.01f) << "the shadow stays on the ground";
  EXPECT_LT(shadowAtPeak, 0.85f * shadowSize) << "and shrinks under the gorilla high above";
  EXPECT_NEAR(root.position().y, ground, 0.05f) << "landed";
  EXPECT_NEAR(camera.position().y, cameraRest, 0.05f);
  EXPECT_NEAR(shadow.localScale().x, shadowSize, 0.05f * shadowSize);
}

TEST_F(GamePlayLookTest, ARippleShowsOnlyInWaterAndDropsSplashOnlyWhileWading) {
  gm::Transform& root = object("Gorilla Player").transform();
  const glm::vec3 water = object("Water").transform().position();
  const auto drawn = [&](const char* name) {
    // Asks what the main camera drew in the last frame, so an effect that exists but is hidden
    // does not count.
    return engine.system<gm::RenderSystem>().lastFrame().isDrawnBy(name, "Main Camera");
  };
  struct Step {
    const char* where;
    glm::vec3 at;
    bool moving;
    bool ripple;
    bool drops;
  };
  // The order matters: the last row comes straight from wading, so it also proves that ripple and
  // drops stop on leaving the water.
  const Step steps[] = {
      {"on dry ground", glm::vec3(0.0f, 0.05f, 0.0f), false, false, false},
      {"walking on dry ground", glm::vec3(0.0f, 0.05f, 0.0f), true, false, false},
      {"standing in water", water + glm::vec3(0.0f, 0.05f, 0.0f), false, true, false},
      {"wading", water + glm::vec3(0.0f, 0.05f, 0.0f), true, true, true},
      {"back on land", glm::vec3(0.0f, 0.05f, 0.0f), true, false, false},
  };
  for (const Step& step : steps) {
    root.setPosition(step.at);
    for (int frame = 0; frame < 20; ++frame) {
      // Two units per second, moved by hand. Over 20 frames that is about 0.67 units, which keeps
      // the gorilla close to where the row put it.
      if (step.moving) root.setPosition(root.position() + glm::vec3(0.0f, 0.0f, 2.0f / 60.0f));
      engine.step();
    }
    EXPECT_EQ(drawn("WaterRipple"), step.ripple) << step.where;
    EXPECT_EQ(drawn("SplashDrop"), step.drops) << step.where;
  }
  gm::Time::setTimeScale(1.0f);  // water slows the game
}

TEST_F(GamePlayLookTest, DustRisesWhereTheGorillaRunsOrLandsOnDryGroundOnly) {
  gm::Transform& root = object("Gorilla Player").transform();
  const DustPuffs& dust = component<DustPuffs>("Gorilla");
  const glm::vec3 water = object("Water").transform().position();
  const auto drawn = [&] { return engine.system<gm::RenderSystem>().lastFrame().isDrawnBy("DustPuff", "Main Camera"); };
  // Moves the root itself and not through the joystick, so the speed is exact. The placement gets
  // its own frame before the steady run begins.
  const auto run = [&](glm::vec3 from, float perSecond, int frames) {
    root.setPosition(from);
    engine.step();
    for (int frame = 0; frame < frames; ++frame) {
      root.setPosition(root.position() + glm::vec3(0.0f, 0.0f, perSecond / 60.0f));
      engine.step();
    }
  };
  // The two dry runs differ in speed: 1 unit per second must stay clean, while 8 per second, 4
  // units in 30 frames, must leave puffs.
  run(glm::vec3(0.0f, 0.05f, 0.0f), 1.0f, 60);
  EXPECT_EQ(dust.shown(), 0) << "walking raises none";
  EXPECT_FALSE(drawn());
  run(glm::vec3(0.0f, 0.05f, 0.0f), 8.0f, 30);
  EXPECT_GE(dust.shown(), 3) << "running leaves puffs behind";
  EXPECT_TRUE(drawn());
  engine.runFrames(60);
  EXPECT_EQ(dust.shown(), 0) << "they fade once it stops";
  run(water + glm::vec3(0.0f, 0.05f, 0.0f), 8.0f, 30);
  EXPECT_EQ(dust.shown(), 0) << "wading splashes instead";
  gm::Time::setTimeScale(1.0f);  // water slows the game
  // One frame high up and the next on the ground make a landing without waiting for a real fall.
  root.setPosition(glm::vec3(0.0f, 2.0f, 0.0f));
  engine.step();
  root.setPosition(glm::vec3(0.0f, 0.05f, 0.0f));
  engine.step();
  EXPECT_GE(dust.shown(), 5) << "a ring where it lands";
}

TEST_F(GamePlayLookTest, HitSoundsAreMadeSoundsUnderTheNamesTheGamePlaysAndButtonsClick) {
  const GamePlay& game = component<GamePlay>("GamePlay");
  for (const auto& clip : {game.wolfHitSound, game.hipoSound, game.wolfSound, game.beerSound, game.deerSound,
                           game.woodHit, game.lionSound, game.zebraSound, game.pantherSound, game.GorrilaSound}) {
    ASSERT_NE(clip, nullptr);
    const auto& samples = clip->samples();
    // Folds the samples into the largest absolute value, so a negative peak counts as well.
    const float loudest = std::accumulate(samples.begin(), samples.end(), 0.0f,
                                          [](float m, float s) { return std::max(m, std::abs(s)); });
    EXPECT_GT(loudest, 0.1f) << clip->name() << " is silent";
    // Length is samples divided by frequency: 22050 samples at 44100 would last 0.5 s.
    EXPECT_NEAR(clip->length(), static_cast<float>(samples.size()) / static_cast<float>(clip->frequency()), 1e-3f);
  }
  EXPECT_EQ(game.lionSound->name(), "lionSound");
  EXPECT_NE(game.lionSound->frequency(), game.deerSound->frequency()) << "each animal cries at its own pitch";

  const gm::AudioPlayLog& log = gm::AudioSystem::find()->playLog();
  // The pause button is ignored until play has started, and without the pause there would be no
  // dialog to resume from.
  ObjectivesState::objective_chek = 1;
  tapObject("PauseButton");
  tapObject("ResumeButton");
  // One click for pausing and one for resuming, both played on the HUD camera's source.
  EXPECT_EQ(log.playCountOn("HUDCamera", "buttonClick"), 2);
}

TEST_F(GamePlayLookTest, TouchControlsAreRoundPicturesWithTheirCaptionsOnThem) {
  for (const char* name : {"JoyStick", "JoystickBase", "JumpButton", "BeetAnimationButton", "PauseButton"}) {
    const auto& sprite = component<gm::SpriteRenderer>(name).sprite;
    ASSERT_NE(sprite, nullptr) << name;
    const gm::Texture& picture = *sprite->texture();
    // A clear corner together with a solid pixel near the middle of an edge describes a disc that
    // fills its picture.
    EXPECT_EQ(picture.pixel(0, 0).a, 0.0f) << name << " has square corners";
    EXPECT_GT(picture.pixel(picture.width() / 2, 2).a, 0.5f) << name << " does not reach its edge";
  }
  for (const auto& [button, caption] : {std::pair{"JumpButton", "JUMP"}, std::pair{"BeetAnimationButton", "BEAT"}}) {
    // The caption is looked up below its button by name, for example "JumpButton Label".
    const gm::Transform* label = object(button).transform().find(std::string(button) + " Label");
    ASSERT_NE(label, nullptr) << button;
    EXPECT_EQ(label->sceneObject().getComponent<gm::TextMesh>()->text, caption);
    // World scale includes the button's own. On a button scaled by 2 the label needs a local scale
    // of 0.5 to come out at 1.
    EXPECT_NEAR(label->lossyScale().x, 1.0f, 0.1f) << "the caption keeps its size on a scaled button";
  }
}

}  // namespace
