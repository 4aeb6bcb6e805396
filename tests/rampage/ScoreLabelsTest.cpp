/*
 * Drives the score and flash labels through the static collision event they both listen to. A hit
 * passes the struck body, its parent's tag picks the points, and the score adds them up and stores
 * the total while the flash shows only the latest. The last test leaves the event aside and hands
 * contacts straight to a prop's collision script.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/animation/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/TextMesh.h"
#include "rampage/FlashText.h"
#include "rampage/GorrilaCollisionScript.h"
#include "rampage/ScoreScript.h"
#include "rampage/StaticGoatCollision.h"
#include "platform/physics/Contact.h"

using namespace rampage;

namespace {

// The score and points labels, fed hits through the collision event.
class ScoreLabelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gm::PreferenceStore::openInMemory();
    // Stored before the score script is added, so a zero read later shows that the script itself
    // cleared it.
    gm::PreferenceStore::setInt("scoreValue", 99);  // left over from an earlier level
    score = &label("Score", "score?").addComponent<ScoreScript>();
    flash = &label("Flash", "flash?").addComponent<FlashText>();
    // One frame lets both scripts start before a test sends a hit.
    engine.runFrames(1);
  }
  gm::SceneObject& label(const std::string& name, const std::string& text) {
    gm::SceneObject& object = engine.createObject(name);
    object.addComponent<gm::TextMesh>([&](gm::TextMesh& t) { t.text = text; });
    return object;
  }
  // Announces a hit on a body whose parent has the tag.
  void hit(const std::string& parentTag) {
    gm::SceneObject& parent = engine.createObject("parent");
    parent.setTag(parentTag);
    gm::SceneObject& body = engine.createObject("body", &parent.transform());
    GorrilaCollisionScript::GoatCollisionWithObjectType_.invoke(body);
  }
  static std::string textOf(const gm::Behaviour& b) { return b.getComponent<gm::TextMesh>()->text; }

  gm::Engine engine{gm::EngineConfig{}};
  ScoreScript* score = nullptr;
  FlashText* flash = nullptr;
};

TEST_F(ScoreLabelsTest, ANewLevelStoresZeroAndKeepsTheSceneTextUntilTheFirstHit) {
  EXPECT_EQ(gm::PreferenceStore::getInt("scoreValue"), 0);
  EXPECT_EQ(textOf(*score), "score?");
  EXPECT_EQ(textOf(*flash), "flash?");
}

TEST_F(ScoreLabelsTest, ScoreAddsThePointsOfTheParentTagAndTheFlashShowsTheLatestScoringHit) {
  struct Step {
    const char* tag;
    const char* total;
    int stored;
    const char* flashed;
  };
  // The lion gives 20, the pole changes neither label, and the hippo brings the total to 20 + 35 =
  // 55 while the flash shows 35 alone.
  for (const Step& step : {Step{"lion", "20", 20, "20"}, Step{"Poles", "20", 20, "20"}, Step{"hipo", "55", 55, "35"}}) {
    hit(step.tag);
    EXPECT_EQ(textOf(*score), step.total) << step.tag;
    EXPECT_EQ(gm::PreferenceStore::getInt("scoreValue"), step.stored) << step.tag;
    EXPECT_EQ(textOf(*flash), step.flashed) << step.tag;
  }
  EXPECT_EQ(score->score, 55);
}

TEST_F(ScoreLabelsTest, ADisabledScoreStopsListeningButADisabledFlashKeepsRewriting) {
  // No frame runs between this and the hit, so the score has to stop listening as soon as it is
  // disabled.
  score->setEnabled(false);
  flash->setEnabled(false);
  hit("wolf");
  EXPECT_EQ(score->score, 0);
  EXPECT_EQ(textOf(*flash), "15");
}

TEST_F(ScoreLabelsTest, LabelsOfAnUnloadedSceneNoLongerListen) {
  // The event is static and may have other listeners, so the drop of two is measured against this
  // count and not against zero.
  const std::size_t before = GorrilaCollisionScript::GoatCollisionWithObjectType_.listenerCount();
  engine.destroy(score->sceneObject());
  engine.destroy(flash->sceneObject());
  engine.step();
  EXPECT_EQ(GorrilaCollisionScript::GoatCollisionWithObjectType_.listenerCount(), before - 2);
}

TEST(StaticGoatCollisionTest, APropPlaysItsDeathClipOnlyWhenTheGoatTouchesIt) {
  gm::Engine engine{gm::EngineConfig{}};
  gm::SceneObject& prop = engine.createObject("Prop");
  // With automatic play off, only the collision can set the clip going.
  auto& animation = prop.addComponent<gm::Animation>([](gm::Animation& a) { a.playAutomatically = false; });
  auto& goatCollision = prop.addComponent<StaticGoatCollision>(
      [](StaticGoatCollision& s) { s.dieAnimation = std::make_shared<gm::AnimationClip>("fall", 1.0f); });
  engine.runFrames(1);
  // "Goat" has to come last: the clip lasts a second and no frame runs in between, so it would
  // still be playing when the other tags were checked. "goat" shows that case matters.
  for (const char* tag : {"Untagged", "goat", "Goat"}) {
    gm::SceneObject& body = engine.createObject("Body");
    body.setTag(tag);
    gm::Contact contact;
    contact.sceneObject = body;
    goatCollision.onContactBegin(contact);
    EXPECT_EQ(animation.isPlaying("fall"), std::string(tag) == "Goat") << tag;
  }
}

}  // namespace
