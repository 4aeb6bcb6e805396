#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Ref.h"
#include "platform/physics/Contact.h"
#include "rampage/DialogButton.h"
#include "rampage/GamePlay.h"
#include "rampage/Gorrila.h"
#include "rampage/GorrilaCollisionScript.h"
#include "rampage_levels/Objectives.h"
#include "tests/support/RampageSceneFixture.h"
#include "tests/support/SceneSteps.h"

// The rampage "GamePlay" scene loaded as a given level, headless at 1/60 s a frame.
class CareerSceneTest : public RampageSceneTest {
 protected:
  void SetUp() override {
    RampageSceneTest::SetUp();
    gm::PreferenceStore::setInt("tutorial", 1);
  }

  void startLevel(int level) {
    gm::PreferenceStore::setInt("Level", level);
    ASSERT_TRUE(engine.scenes().loadNow("GamePlay"));
    dialog = engine.find("ObjectivesDialog");  // found while shown; held when hidden
    engine.runFrames(2);
  }
  void runSeconds(float seconds) { gm::test::runSeconds(engine, seconds); }

  // A button's tap, as DialogButton reports it.
  void press(const std::string& button) {
    gm::SceneObject& o = object(button);
    o.getComponent<rampage::DialogButton>()->TouchDown_Click_Event.invoke(o);
    engine.step();
  }
  // The gorilla runs into a body, as the physics reports the contact to its handler.
  void gorillaHits(gm::SceneObject& body) {
    gm::Contact contact;
    contact.collider = body.getComponent<gm::Collider>();
    contact.sceneObject = &body;
    component<rampage::GorrilaCollisionScript>("Gorilla").onContactBegin(contact);
  }
  // The first animal of the scene whose group carries this parent tag.
  gm::SceneObject& animalTagged(const std::string& parentTag, int skip = 0) {
    for (gm::SceneObject* group : engine.findAllWithTag(parentTag)) {
      if (skip-- > 0) continue;
      return group->transform().child(0)->sceneObject();
    }
    ADD_FAILURE() << "no animal under " << parentTag;
    return object("GamePlay");
  }
  rampage::Objectives& objectives() { return component<rampage::Objectives>("GamePlay"); }
  rampage::GamePlay& gamePlay() { return component<rampage::GamePlay>("GamePlay"); }
  rampage::Gorrila& gorilla() { return component<rampage::Gorrila>("Gorilla Player"); }
  // Puts the gorilla where a sensor measures `distance` to `at`, level with it.
  void placeGorilla(glm::vec3 at, glm::vec3 direction, float distance) {
    gm::Transform& root = object("Gorilla Player").transform();
    const glm::vec3 to = at + glm::normalize(direction) * distance;
    root.setPosition(glm::vec3(to.x, at.y, to.z));
  }

  gm::Ref<gm::SceneObject> dialog;
};
