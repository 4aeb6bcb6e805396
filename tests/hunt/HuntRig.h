/*
 * Builds small hunt stages from code, so a test can place just the roles it needs. player and
 * animal each assemble a body, an animator, a sound source and a child bite ball, then add the
 * role's controller last, because its setup callback refers to those parts. path lays out nodes an
 * animal can be given through AnimalSetup, and controller ties a one-level table to the player. A
 * test therefore makes paths before the animals that use them, and the player before the
 * controller.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hunt/AnimalController.h"
#include "hunt/GameController.h"
#include "hunt/PlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/NavAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RigidbodyConstraints.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiText.h"
#include "rampage/PathWay.h"
#include "scenes/rampage/RampageSounds.h"
#include "tests/support/SceneSteps.h"

// The hunt roles on a bare stage: a player animal with a bite ball in front
// of it, animals with bodies and bites, paths, and (when asked) the game
// controller with a level table of the test's own. Headless at 1/60 s a frame.
class HuntRig : public ::testing::Test {
 protected:
  static constexpr int kFramesPerSecond = 60;

  HuntRig() {
    // Preferences live in memory, so a test neither reads nor changes stored ones, and the fixed
    // seed makes random draws repeat from run to run.
    gm::PreferenceStore::openInMemory();
    gm::Random::seed(14);
  }
  // The time scale is static and outlives the rig; a test that stopped time would otherwise stop
  // it for the next one too.
  ~HuntRig() override { gm::Time::setTimeScale(1.0f); }

  void runSeconds(float seconds) { gm::test::runSeconds(engine, seconds); }

  // Looking along +z from behind the origin, turned yawDegrees about y.
  gm::SceneObject& camera(float yawDegrees = 0.0f) {
    gm::SceneObject& object = engine.createObject("Main Camera");
    object.setTag("MainCamera");
    // A yaw of 90 degrees turns a view along +z to one along +x.
    object.transform().setRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f)));
    object.addComponent<gm::Camera>();
    return object;
  }

  // Body box 1 x 1 x 1 round its position; the bite ball sits 1 unit ahead.
  Kelvo::PlayerController& player(glm::vec3 at = glm::vec3(0.0f)) {
    gm::SceneObject& object = engine.createObject("Player");
    object.transform().setPosition(at);
    object.addComponent<gm::BoxCollider>();
    object.addComponent<gm::Rigidbody>([](gm::Rigidbody& body) {
      // The stage has no floor, so gravity would drop the player out of its test; frozen rotation
      // keeps contacts from turning it.
      body.setUseGravity(false);
      body.setConstraints(gm::kFreezeRotation);
    });
    object.addComponent<gm::Animator>([](gm::Animator& a) { a.setBool("IsIdle", true); });
    object.addComponent<gm::AudioSource>([](gm::AudioSource& s) {
      s.playOnAwake = false;
      s.clip = RampageSounds::clip("HuntRigCry", "roar");
    });
    // As a child of the player the ball moves and turns with it. With radius 0.3 it spans 0.7 to
    // 1.3 units ahead, clear of the player's own body, which ends at 0.5.
    gm::SceneObject& bite = engine.createObject("Bite", &object.transform());
    bite.transform().setLocalPosition(glm::vec3(0.0f, 0.0f, 1.0f));
    gm::SphereCollider& ball = bite.addComponent<gm::SphereCollider>([](gm::SphereCollider& s) {
      s.setRadius(0.3f);
      s.setIsTrigger(true);
    });
    gm::SceneObject& roar = engine.createObject("Roar Camera");
    roar.setActive(false);
    gm::SceneObject& bar = engine.createObject("Health Bar");
    gm::UiImage& image = bar.addComponent<gm::UiImage>([](gm::UiImage& i) { i.type = gm::ImageType::Filled; });
    return object.addComponent<Kelvo::PlayerController>([&](Kelvo::PlayerController& p) {
      p.RoarCam = roar;
      p.HealthBar = image;
      // The first entry of HitColliders is also the ball the autopilot measures its reach from.
      p.HitColliders = {ball};
      p.speed = 5.0f;
    });
  }

  PathWay& path(const std::vector<glm::vec3>& nodes, const std::string& name = "Path") {
    gm::SceneObject& object = engine.createObject(name);
    // Nodes are made in the given order and before PathWay is added, so the component finds its
    // children in place.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      engine.createObject("Node" + std::to_string(i), &object.transform()).transform().setPosition(nodes[i]);
    }
    return object.addComponent<PathWay>();
  }

  // path is borrowed and may be null, in which case the animal is left without one. The default is
  // a harmless deer, as attacker is false.
  struct AnimalSetup {
    Kelvo::AnimalTypes type = Kelvo::AnimalTypes::Deer;
    float health = 15.0f;
    bool attacker = false;
    PathWay* path = nullptr;
  };
  // Body box 1 x 1 x 1 round its position, bite ball 1 unit ahead.
  Kelvo::AnimalController& animal(const std::string& name, glm::vec3 at, const AnimalSetup& setup) {
    gm::SceneObject& object = engine.createObject(name);
    object.transform().setPosition(at);
    object.addComponent<gm::BoxCollider>();
    object.addComponent<gm::Rigidbody>([](gm::Rigidbody& body) {
      // A kinematic body is not pushed by contacts or gravity, so the animal moves by its agent
      // and scripts.
      body.setIsKinematic(true);
      body.setUseGravity(false);
    });
    object.addComponent<gm::NavAgent>();
    object.addComponent<gm::Animator>([](gm::Animator& a) { a.setBool("IsIdle", true); });
    object.addComponent<gm::AudioSource>([](gm::AudioSource& s) {
      s.playOnAwake = false;
      s.clip = RampageSounds::clip("HuntRigCry", "roar");
    });
    // The animal's name goes into the bite's, so balls of several animals can be told apart from
    // each other and from the player's "Bite".
    gm::SceneObject& bite = engine.createObject(name + " Bite", &object.transform());
    bite.transform().setLocalPosition(glm::vec3(0.0f, 0.0f, 1.0f));
    gm::SphereCollider& ball = bite.addComponent<gm::SphereCollider>([](gm::SphereCollider& s) {
      s.setRadius(0.3f);
      s.setIsTrigger(true);
    });
    return object.addComponent<Kelvo::AnimalController>([&](Kelvo::AnimalController& a) {
      a.myType = setup.type;
      a.health = setup.health;
      a.HitPower = 10.0f;
      a.maxSpeed = 2.0f;
      a.m_IsAttacker = setup.attacker;
      a.HitColliders = {ball};
      if (setup.path != nullptr) a.path = *setup.path;
    });
  }

  // The scene's controller, playing level 1 of a table with the given lines.
  Kelvo::GameController& controller(std::vector<Kelvo::RequireAnimals> lines, int seconds = 120) {
    // The table made below has a single level, so the stored number must be 1 to match it.
    gm::PreferenceStore::setInt("CurrentLevel", 1);
    gm::SceneObject& start = engine.createObject("Start");
    Kelvo::LevelData level;
    level.startPoint = start;
    level.secsRequireToCompleteLevel = seconds;
    level.animalsRequire = std::make_shared<std::vector<Kelvo::RequireAnimals>>(std::move(lines));
    return engine.createObject("GameController").addComponent<Kelvo::GameController>([&](Kelvo::GameController& g) {
      // Levels gets a copy of level, but animalsRequire is a shared pointer, so the copy counts
      // kills in the same vector.
      g.levelController.Levels = {level};
      // The player is looked up by name here; if none has been made yet, the controller's player
      // stays unset.
      if (gm::SceneObject* p = engine.find("Player")) g.levelController.player = *p;
    });
  }

  static glm::vec2 ground(glm::vec3 v) { return {v.x, v.z}; }
  // Counts matching lines, not matches: a line holding the fragment twice adds one, and an empty
  // fragment matches every line.
  int linesWith(const std::string& fragment) const {
    int n = 0;
    for (const gm::LogLine& line : log.lines()) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
    return n;
  }

  // Declared before engine, so it is built first and destroyed last and is there to catch what the
  // engine logs while starting and closing.
  gm::LogCapture log;
  gm::Engine engine;
};
