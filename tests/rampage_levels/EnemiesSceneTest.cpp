/*
 * Plays the hunters and soldiers of career level 1 against a gorilla set down by hand at a
 * measured distance, then lets headless frames run and looks at the outcome. Most deadlines are
 * bracketed: a run that stops just short of the time must change nothing, and a further short run
 * must bring the event. Contacts are built here and handed straight to the enemies' handlers, so
 * no test waits for physics to make two bodies meet. The last test needs no scene and runs on a
 * bare engine of its own.
 */
#include <string>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/animation/TweenFacility.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/LogCapture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "rampage/Way_Points.h"
#include "rampage_levels/HunterScript.h"
#include "rampage_levels/Soldier_Fire.h"
#include "tests/rampage_levels/CareerSceneFixture.h"

using namespace rampage;

namespace {

// SetUp leaves level 1 in play with its dialog answered, since the enemies' countdowns need play
// to be going on. The hunter and soldier are the first of their type found, so each test deals
// with one of each.
class EnemiesSceneTest : public CareerSceneTest {
 protected:
  void SetUp() override {
    CareerSceneTest::SetUp();
    // The level has to be loaded before the enemies are looked up: front() on an empty list is
    // undefined.
    startLevel(1);
    press("PlayButton");
    hunter = engine.findObjectsOfType<HunterScript>().front();
    soldier = engine.findObjectsOfType<Soldier_Fire>().front();
  }
  gm::Camera& mainCamera() { return component<gm::Camera>("Main Camera"); }
  gm::Camera& closeUp() { return component<gm::Camera>("CloseUp Camera"); }
  gm::Animation& gorillaClips() { return component<gm::Animation>("Gorilla"); }
  // Beside the hunter, on the side away from the level's middle.
  // Along the x axis, where whole distances are exact.
  void gorillaNearHunter(float distance) {
    // The distance is measured from where the hunter stands at this call; nothing holds it
    // afterwards, so a test that needs a new distance calls again.
    placeGorilla(hunter->transform().position(), glm::vec3(-1, 0, 0), distance);
  }
  void gorillaNearSoldier(float distance) {
    placeGorilla(soldier->transform().position(), glm::vec3(-1, 0, 0), distance);
  }
  gm::Contact contactFromGorilla() {
    gm::Contact contact;
    contact.collider = object("Gorilla").getComponent<gm::Collider>();
    // The body "Gorilla" is the one that touches, not its root "Gorilla Player", which
    // placeGorilla moves.
    contact.sceneObject = &object("Gorilla");
    return contact;
  }
  bool gorillaKilled() { return gorilla().isKilled(); }

  // Both are owned by the loaded scene. Tests that run on into "Game Over" read only the
  // preferences, the scene's name and the time scale from then on.
  HunterScript* hunter = nullptr;
  Soldier_Fire* soldier = nullptr;
};

TEST_F(EnemiesSceneTest, AHunterKillsAfterFiveUnbrokenSecondsBelowEightUnitsAndTheRunEndsFiveSecondsLater) {
  gorillaNearHunter(7.9f);
  // 4.9 s is short of the five, and 0.2 s more makes 5.1 s, just past them.
  runSeconds(4.9f);
  EXPECT_TRUE(hunter->Hunter_Bool);
  EXPECT_FALSE(gorillaKilled());
  runSeconds(0.2f);
  ASSERT_TRUE(gorillaKilled());
  EXPECT_FALSE(gorilla().enabled());
  EXPECT_FALSE(mainCamera().enabled());
  EXPECT_TRUE(closeUp().enabled());
  EXPECT_TRUE(gorillaClips().isPlaying("Death Back"));
  EXPECT_FALSE(object("Gorilla").getComponent<gm::BoxCollider>()->enabled());
  EXPECT_EQ(hunter->Animation_Playing, 1);
  EXPECT_TRUE(hunter->getComponent<gm::Animation>()->isPlaying("Run"));
  EXPECT_TRUE(hunter->getComponent<Way_Points>()->enabled()) << "it runs off along its path";
  EXPECT_FALSE(hunter->getComponent<gm::BoxCollider>()->enabled());
  EXPECT_NE(engine.find("Blood(Clone)"), nullptr);
  runSeconds(1.1f);
  EXPECT_EQ(engine.find("Blood(Clone)"), nullptr) << "the blood goes after a second";
  // With the 1.1 s above, this is about 4.7 s after the kill, still short of the five; the next
  // 0.5 s passes them.
  runSeconds(3.5f);
  EXPECT_EQ(sceneName(), "GamePlay");
  runSeconds(0.5f);
  EXPECT_EQ(gm::PreferenceStore::getString("GameOver"), "over");
  EXPECT_EQ(sceneName(), "Game Over");
}

TEST_F(EnemiesSceneTest, LeavingTheHuntersRangeRestartsItsFiveSecondsAndEightUnitsIsOutOfRange) {
  gorillaNearHunter(7.5f);
  runSeconds(4.0f);
  gorillaNearHunter(9.0f);
  // One step is enough for the hunter to notice the gorilla gone, and that alone must clear its
  // count.
  engine.step();
  EXPECT_FALSE(hunter->Hunter_Bool);
  EXPECT_FALSE(hunter->isAttacking());
  gorillaNearHunter(8.0f);
  // Six seconds would outlast the countdown if a distance of 8 counted as close.
  runSeconds(6.0f);
  EXPECT_FALSE(hunter->Hunter_Bool) << "exactly 8 units is not close";
  gorillaNearHunter(7.5f);
  // A count carried over from the first stay would stand at 4.0 + 4.9 = 8.9 s here and have killed
  // already.
  runSeconds(4.9f);
  EXPECT_FALSE(gorillaKilled()) << "the count started again from the return";
  runSeconds(0.2f);
  EXPECT_TRUE(gorillaKilled());
}

TEST_F(EnemiesSceneTest, AnyColliderCloseAlertsTheHunterWhateverOrderTheQueryReturns) {
  gorillaNearHunter(7.0f);
  gm::SceneObject& decoy = engine.createObject("FarSensor");  // made after the gorilla's, so examined last
  decoy.setLayer(gm::Layers::layerFromName("ShipsLayer_Hunter"));
  // 12 units is beyond the hunter's eight, while the gorilla stays within them at 7.
  decoy.transform().setPosition(hunter->transform().position() + glm::vec3(0.0f, 0.0f, 12.0f));
  decoy.addComponent<gm::SphereCollider>([](gm::SphereCollider& s) { s.setIsTrigger(true); });
  runSeconds(1.0f);
  EXPECT_TRUE(hunter->Hunter_Bool) << "a far collider must not cancel a near gorilla";
  runSeconds(4.2f);
  EXPECT_TRUE(gorillaKilled());
}

TEST_F(EnemiesSceneTest, NoHunterOrSoldierKillsWhileTheGameIsPaused) {
  press("PauseButton");
  gorillaNearHunter(7.0f);
  // Twice the hunter's five seconds, so a countdown that ran on through the pause would show as a
  // kill.
  runSeconds(10.0f);
  EXPECT_TRUE(hunter->Hunter_Bool) << "it still senses and faces the gorilla";
  EXPECT_FALSE(gorillaKilled());
  gorillaNearSoldier(4.0f);
  runSeconds(5.0f);
  EXPECT_EQ(soldier->chek, 0.0f);
  press("ResumeButton");
  runSeconds(1.9f);
  EXPECT_FALSE(gorillaKilled());
  runSeconds(0.2f);
  EXPECT_EQ(soldier->chek, 1.0f) << "its two seconds run once play goes on";
}

TEST_F(EnemiesSceneTest, TouchingAHunterDownsItForGoodAndGivesTheGorillaBackAfterThreeSeconds) {
  gorillaNearHunter(6.0f);
  // One second short of the kill, so the contact arrives while the hunter's countdown is well
  // under way.
  runSeconds(4.0f);
  hunter->onContactBegin(contactFromGorilla());
  EXPECT_EQ(hunter->Hunter_Collision_Chek, 1);
  EXPECT_FALSE(gorilla().enabled());
  EXPECT_TRUE(closeUp().enabled());
  EXPECT_TRUE(gorillaClips().isPlaying("Attack"));
  auto& hunterClips = *hunter->getComponent<gm::Animation>();
  EXPECT_TRUE(hunterClips.isPlaying("Daying_on_belt"));
  EXPECT_FLOAT_EQ(hunterClips["Daying_on_belt"].speed, 0.1f);
  runSeconds(2.9f);
  EXPECT_FALSE(gorilla().enabled());
  runSeconds(0.2f);
  EXPECT_TRUE(gorilla().enabled());
  EXPECT_TRUE(mainCamera().enabled());
  EXPECT_FALSE(closeUp().enabled());
  runSeconds(5.0f);
  EXPECT_FALSE(gorillaKilled()) << "a downed hunter never kills";
}

TEST_F(EnemiesSceneTest, TheGorillasOwnHandlerRunningFirstStillDownsTheHunterAndCountsIt) {
  const int before = objectives().HunterCount;
  // The count is set by hand so the hit has something to take off, and is put back before the rest
  // of the test.
  objectives().HunterCount = 1;  // a level that asks for a hunter
  gorillaHits(hunter->sceneObject());
  EXPECT_EQ(objectives().HunterCount, 0) << "counted by its parent's tag \"hunter_parent\"";
  objectives().HunterCount = before;
  EXPECT_EQ(hunter->sceneObject().tag(), "Untagged") << "the objectives untagged the body they counted";
  // Capturing starts only now, so the "ok" can come only from the hunter's own handler, which must
  // work although the tag is already gone.
  gm::LogCapture log;
  hunter->onContactBegin(contactFromGorilla());
  EXPECT_TRUE(log.contains("ok"));
  EXPECT_EQ(hunter->Hunter_Collision_Chek, 1);
}

TEST_F(EnemiesSceneTest, AContactByAnythingButTheGorillaOnlyLogs) {
  gm::LogCapture log;
  gm::Contact contact;
  gm::SceneObject& lion = object("LION");
  contact.collider = lion.getComponent<gm::Collider>();
  contact.sceneObject = &lion;
  hunter->onContactBegin(contact);
  EXPECT_TRUE(log.contains("ok"));
  EXPECT_EQ(hunter->Hunter_Collision_Chek, 0);
  EXPECT_TRUE(gorilla().enabled());
}

TEST_F(EnemiesSceneTest, AKillWhileTheHuntersCloseUpLastsKeepsTheGorillaDown) {
  hunter->onContactBegin(contactFromGorilla());
  gorilla().killForGood();  // a soldier's shot meanwhile
  // Longer than the three seconds after which a touch alone gives the gorilla back.
  runSeconds(3.5f);
  EXPECT_FALSE(gorilla().enabled());
  EXPECT_TRUE(closeUp().enabled()) << "the view stays on the death";
}

TEST_F(EnemiesSceneTest, ASoldierFiresOnceAtATargetStandingInRangeForTwoSeconds) {
  gorillaNearSoldier(4.9f);
  runSeconds(1.9f);
  EXPECT_EQ(soldier->chek, 0.0f);
  EXPECT_TRUE(soldier->isAiming());
  runSeconds(0.2f);
  ASSERT_EQ(soldier->chek, 1.0f);
  EXPECT_TRUE(gorillaKilled());
  EXPECT_TRUE(soldier->getComponent<gm::Animation>()->isPlaying("FireReady_squat"));
  EXPECT_TRUE(gorillaClips().isPlaying("2LegsDeath"));
  EXPECT_FLOAT_EQ(gm::Time::timeScale(), 0.2f);
  EXPECT_EQ(gm::AudioSystem::find()->playLog().playCountOn("Soldier", "shotSound"), 1);
  gm::SceneObject* bullet = engine.find("Bullet(Clone)");
  ASSERT_NE(bullet, nullptr);
  EXPECT_TRUE(bullet->getComponent<gm::MeshRenderer>()->enabled());
  const glm::vec3 target = object("BulletTarget").transform().position();
  // runSeconds counts real time: 0.5 / 0.2 = 2.5 s, and 0.1 s to spare.
  runSeconds(0.5f / 0.2f + 0.1f);  // half a game second at a fifth of the speed
  // Looked up again rather than through the earlier pointer, which would dangle had the bullet
  // been destroyed meanwhile.
  ASSERT_NE(engine.find("Bullet(Clone)"), nullptr);
  EXPECT_NEAR(glm::distance(engine.find("Bullet(Clone)")->transform().position(), target), 0.0f, 1e-3f);
  // 10 - 2.7 = 7.3 s, which with the 2.6 s above makes 9.9 real seconds; the 0.3 s that follow
  // carry the run past ten.
  runSeconds(2.0f / 0.2f - 2.7f);
  EXPECT_EQ(sceneName(), "GamePlay");
  runSeconds(0.3f);
  EXPECT_EQ(gm::PreferenceStore::getString("GameOver"), "over") << "two game seconds, ten real ones";
  EXPECT_EQ(sceneName(), "Game Over");
  EXPECT_FLOAT_EQ(gm::Time::timeScale(), 1.0f) << "the results run at real speed";
}

TEST_F(EnemiesSceneTest, ASoldierHoldsFireAtTheRangeEdgeAtARunningTargetAndRestartsItsCountOnReturn) {
  gorillaNearSoldier(5.0f);
  runSeconds(3.0f);
  EXPECT_FALSE(soldier->isAiming()) << "exactly the range is out of it";
  gorilla().setEnabled(false);  // its own step would pick a standing clip
  gorillaNearSoldier(4.0f);
  gorillaClips().play("Run");
  runSeconds(3.0f);
  EXPECT_EQ(soldier->chek, 0.0f) << "a running target is not fired at";
  gorillaClips().stop();
  // Stopping the clip lets the aim begin, but 1.5 s is short of the two. Were it kept through the
  // absence, 1.5 + 1.9 = 3.4 s would have fired the shot below.
  runSeconds(1.5f);
  gorillaNearSoldier(7.0f);
  engine.step();
  EXPECT_FALSE(soldier->isAiming());
  gorillaNearSoldier(4.0f);
  runSeconds(1.9f);
  EXPECT_EQ(soldier->chek, 0.0f) << "two seconds again from the return";
  runSeconds(0.2f);
  EXPECT_EQ(soldier->chek, 1.0f);
}

TEST_F(EnemiesSceneTest, AGoatContactTurnsToTheCloseUpUntilItEnds) {
  gm::LogCapture log;
  soldier->onContactBegin(contactFromGorilla());
  EXPECT_TRUE(log.contains("okkkkkkkkkkkk"));
  EXPECT_TRUE(closeUp().enabled());
  EXPECT_FALSE(mainCamera().enabled());
  runSeconds(Soldier_Fire::kCloseUpSeconds + 0.1f);
  EXPECT_TRUE(mainCamera().enabled());
  EXPECT_FALSE(closeUp().enabled());
  EXPECT_EQ(soldier->chek, 0.0f) << "a touch is no shot";
}

TEST(HunterLayerTest, AHunterWithoutItsLayerSensesNothingAndSaysSo) {
  const std::string name = gm::Layers::layerToName(9);
  ASSERT_EQ(name, "ShipsLayer_Hunter");
  // Layer names outlive any one engine, so the old name is kept and put back at the end. The
  // checks in between are EXPECTs, which carry on after a failure, so a failed one does not skip
  // that.
  ASSERT_TRUE(gm::Layers::setLayerName(9, "Renamed"));
  // Made before the engine and the hunter, so that a message logged as the hunter starts up is
  // caught too.
  gm::LogCapture log;
  gm::Engine engine{gm::EngineConfig{}};
  gm::SceneObject& scenery = engine.createObject("Scenery");  // a scenery layer the old mask hit
  scenery.setLayer(31);
  scenery.addComponent<gm::SphereCollider>();
  gm::SceneObject& hunterObject = engine.createObject("Hunter");
  hunterObject.setTag("hunt");
  HunterScript& hunter = hunterObject.addComponent<HunterScript>();
  engine.runFrames(3);
  EXPECT_EQ(hunter.enemyHunter, 0);
  EXPECT_FALSE(hunter.Hunter_Bool);
  EXPECT_TRUE(log.contains("HunterScript: no layer \"ShipsLayer_Hunter\"; the hunter Hunter senses nothing"));
  gm::Layers::setLayerName(9, name);
}

}  // namespace
