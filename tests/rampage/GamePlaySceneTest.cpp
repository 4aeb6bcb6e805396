/*
 * Tests the rules of play in the real scene: hits and their points, close-ups, slow motion, the
 * joystick, buttons, pause and the tutorial. Some tests drive the game through fingers and keys;
 * others hand contacts to the collision handler or place objects and the knob directly, to get one
 * exact case without a run. Effects are then read from components, the preference store, the log
 * and the audio log. Hit events, the pause flag and the play-started flag are static and outlive a
 * scene, so tests set the flag they need, remove their listeners and check that a reload starts
 * afresh.
 */
#include "tests/rampage/GamePlaySceneFixture.h"

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/LogCapture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Collider.h"
#include "platform/render/TextMesh.h"
#include "rampage/DialogButton.h"
#include "rampage/GamePlay.h"
#include "rampage/Gorrila.h"
#include "rampage/JoyStick.h"
#include "rampage/ScoreScript.h"
#include "rampage/Way_Points.h"

using namespace rampage;

namespace {

// Turns the joystick radius, which is in HUD units, into finger pixels: a radius of 2 would be 144
// pixels.
constexpr float kPixelsPerHudUnit = 72.0f;  // 720 pixels over the HUD's 10 units

// Shared helpers. The component accessors look their object up at each call, so they also work
// after a scene reload.
class GamePlayRoadsTest : public GamePlaySceneTest {
 protected:
  // Holds the joystick pushed by (x, y) knob radii; the finger stays down.
  void holdStick(glm::vec2 push, int id = 1) {
    // Reads where the knob is now, not where it rests. A second call therefore starts from a
    // displaced knob, and its push is relative to that point.
    const glm::vec2 knob = screenPointOf("JoyStick");
    finger(gm::InputEvent::Kind::FingerDown, id, knob);
    // The touch gets a frame of its own, so the knob belongs to this finger before the move
    // arrives.
    engine.step();
    const float radiusPixels = component<JoyStick>("JoyStick").radius * kPixelsPerHudUnit;
    finger(gm::InputEvent::Kind::FingerMove, id, knob + push * radiusPixels);
    engine.step();
  }
  const gm::AudioPlayLog& audio() { return gm::AudioSystem::find()->playLog(); }
  gm::Camera& mainCamera() { return component<gm::Camera>("Main Camera"); }
  gm::Camera& closeUp() { return component<gm::Camera>("CloseUp Camera"); }
  Gorrila& gorilla() { return component<Gorrila>("Gorilla Player"); }
};

TEST_F(GamePlayRoadsTest, RunningIntoAnEnemyAnimalKillsItScoresOnceAndShowsTheCloseUpForFiveSeconds) {
  int hits = 0;
  // The event is static while hits lives on this stack frame, so the listener has to be removed
  // before the test ends.
  const auto listener = GorrilaCollisionScript::GoatCollisionWithObjectType_.add([&hits](gm::SceneObject& body) {
    if (body.name() == "LION") ++hits;
  });
  // Must exist before the run starts, or the lines logged at the moment of the hit would be lost.
  gm::LogCapture log;
  holdStick({0.0f, 1.0f});
  gm::SceneObject& lion = object("LION");
  // Gives up after 600 frames, or 10 s, so a gorilla that misses the lion fails the test and does
  // not hang it.
  int frames = 0;
  while (hits == 0 && frames++ < 600) engine.step();
  ASSERT_EQ(hits, 1) << "the gorilla runs straight into the lion ahead";

  // Losing its tag keeps the dead lion from passing the handler's tag filter again, which the
  // check after 120 more frames relies on.
  EXPECT_EQ(lion.tag(), "Untagged");
  EXPECT_FALSE(gorilla().enabled());
  EXPECT_FALSE(mainCamera().enabled());
  EXPECT_TRUE(closeUp().enabled());
  EXPECT_FALSE(lion.getComponent<Way_Points>()->enabled());
  EXPECT_TRUE(lion.getComponent<gm::Animation>()->isPlaying("death"));
  // The death clip plays at half speed, so it takes twice its own length.
  EXPECT_FLOAT_EQ((*lion.getComponent<gm::Animation>())["death"].speed, 0.5f);
  EXPECT_TRUE(object("Gorilla").getComponent<gm::Animation>()->isPlaying("Attack"));
  EXPECT_EQ(component<ScoreScript>("Score").score, 20);
  EXPECT_EQ(component<gm::TextMesh>("Score").text, "20");
  EXPECT_EQ(gm::PreferenceStore::getInt("scoreValue"), 20);
  EXPECT_EQ(component<gm::TextMesh>("FlashText").text, "20");
  EXPECT_TRUE(log.contains("colision detectedLION"));
  EXPECT_TRUE(log.contains("ParentOfCollionedOnbject :LION Group"));
  // One hit gives two sounds on two sources: the common hit on the main camera and the lion's cry
  // on the gorilla.
  EXPECT_EQ(audio().playCountOn("Main Camera", "wolfHitSound"), 1);
  EXPECT_EQ(audio().playCountOn("Gorilla Player", "lionSound"), 1);
  int popups = 0;
  for (gm::TextMesh* text : engine.findObjectsOfType<gm::TextMesh>()) {
    gm::SceneObject* o = &text->sceneObject();
    // The popup is a copy of the ScorePopup template without a parent. The name keeps the template
    // out of the count.
    if (o->name() == "ScorePopup(Clone)" && o->transform().parent() == nullptr) {
      ++popups;
      EXPECT_EQ(o->getComponent<gm::TextMesh>()->text, "20");
      EXPECT_TRUE(o->getComponent<gm::TextMesh>()->enabled());
    }
  }
  EXPECT_EQ(popups, 1);

  // Together with the 375 frames below this is 495 frames, or 8.25 s unscaled, which leaves room
  // for slow motion to stretch the 5 s wait.
  engine.runFrames(120);
  EXPECT_EQ(hits, 1) << "staying against the dead lion raises nothing more";
  engine.runFrames(375);  // the close-up waits 5 s of scaled time; slow motion stretches it
  EXPECT_TRUE(mainCamera().enabled());
  EXPECT_FALSE(closeUp().enabled());
  EXPECT_TRUE(gorilla().enabled());
  GorrilaCollisionScript::GoatCollisionWithObjectType_.remove(listener);
}

// Feeds the gorilla's handler a contact with a collider, as the physics would.
class CollisionHandlerTest : public GamePlayRoadsTest {
 protected:
  // The handler runs inside this call, so scores and events can be checked at once. Sounds, popups
  // and cameras that need time still want frames afterwards.
  void touch(const std::string& colliderName) {
    gm::Collider* collider = object(colliderName).getComponent<gm::Collider>();
    ASSERT_NE(collider, nullptr);
    gm::Contact contact;
    contact.collider = collider;
    contact.sceneObject = collider->sceneObject();
    component<GorrilaCollisionScript>("Gorilla").onContactBegin(contact);
  }
};

// Scoring and announcing are separate: each of the three hits raises the event, but only the bear
// changes the points.
TEST_F(CollisionHandlerTest, APoleHitIsAnnouncedWithThePointsOfThePreviousScoringHit) {
  int hits = 0;
  const auto listener = GorrilaCollisionScript::GoatCollisionWithObjectType_.add([&hits](gm::SceneObject&) { ++hits; });
  touch("Pole");
  EXPECT_EQ(hits, 1);
  // No scoring hit has come before, so the value carried along is still 0.
  EXPECT_EQ(component<GorrilaCollisionScript>("Gorilla").currentScore(), 0);
  EXPECT_TRUE(gorilla().enabled()) << "a hurdle brings no enemy reaction";
  touch("BEAR");
  EXPECT_EQ(component<GorrilaCollisionScript>("Gorilla").currentScore(), 20);
  // The coffin is worth nothing itself. currentScore keeps the bear's 20 and the flash text shows
  // it, yet the total stays at 20 and does not become 40.
  touch("Coffin_Box");
  EXPECT_EQ(hits, 3);
  EXPECT_EQ(component<GorrilaCollisionScript>("Gorilla").currentScore(), 20);
  EXPECT_EQ(component<gm::TextMesh>("FlashText").text, "20");
  EXPECT_EQ(component<ScoreScript>("Score").score, 20);
  EXPECT_EQ(audio().playCountOn("Gorilla Player", "woodHit"), 1);
  GorrilaCollisionScript::GoatCollisionWithObjectType_.remove(listener);
}

TEST_F(CollisionHandlerTest, ThePointsPopupGrowsDriftsRightRisesOneUnitAndGoesAfterTwoSeconds) {
  // The template stays in place while its copy moves, so its position is the starting point to
  // compare with.
  const gm::SceneObject& popupTemplate = object("ScorePopup");
  const glm::vec3 start = popupTemplate.transform().position();
  const float depthScale = popupTemplate.transform().localScale().z;
  touch("BEAR");
  // 1.5 s is late enough for growth, drift and fade to be complete, and early enough that the
  // popup still exists.
  engine.runFrames(90);
  gm::SceneObject* popup = engine.find("ScorePopup(Clone)");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->transform().parent(), nullptr);
  const glm::vec3 at = popup->transform().position();
  // The sideways drift is a range and not one value: anywhere from 0.1 to 0.9 units to the right
  // passes, with a little room for rounding.
  EXPECT_GE(at.x, start.x + 0.1f - 1e-4f);
  EXPECT_LE(at.x, start.x + 0.9f + 1e-4f);
  EXPECT_NEAR(at.y, start.y + 1.0f, 1e-4f);
  EXPECT_NEAR(at.z, start.z, 1e-4f);
  EXPECT_NEAR(popup->transform().localScale().x, 0.4f, 1e-4f);
  EXPECT_NEAR(popup->transform().localScale().y, 0.4f, 1e-4f);
  EXPECT_FLOAT_EQ(popup->transform().localScale().z, depthScale);
  EXPECT_LT(popup->getComponent<gm::TextMesh>()->color.a, 0.01f);
  // This brings the total to 125 frames, about 2.08 s, just past the popup's two seconds. The
  // popup pointer must not be used from here on, hence the new search by name.
  engine.runFrames(35);
  EXPECT_EQ(engine.find("ScorePopup(Clone)"), nullptr);
}

TEST_F(CollisionHandlerTest, EveryHitPlaysTheCommonHitSoundAndTheGorillaSoundsTheHitObjectsOwnClip) {
  struct Case {
    const char* collider;
    const char* ownClip;  // on the gorilla's source; empty for none
  };
  // Builds a goat below a parent tagged as a vehicle. It needs a collider, because touch looks one
  // up, and a tag of its own that the handler accepts.
  gm::SceneObject& crates = engine.createObject("Crates");
  crates.setTag("Vehicals");
  engine.createObject("GOAT", &crates.transform()).addComponent<gm::BoxCollider>();
  object("GOAT").setTag("Hurdle");
  const Case cases[] = {{"Wolf", "wolfSound"}, {"GOAT", "wolfHitSound"}, {"Pole", ""}, {"ZEBRA", "zebraSound"}};
  // The audio log is never cleared between cases, so the expected count grows by one each time.
  int commonHits = 0;
  for (const Case& c : cases) {
    const auto& records = audio().records();
    // Marks the end of the log before the hit, so only records added by this touch are examined.
    const std::size_t before = records.size();
    touch(c.collider);
    EXPECT_EQ(audio().playCountOn("Main Camera", "wolfHitSound"), ++commonHits) << c.collider;
    std::vector<std::string> ownClips;
    for (std::size_t i = before; i < records.size(); ++i) {
      // The goat's own clip has the same name as the common hit sound, so only the source tells
      // them apart: the common one plays on the main camera.
      if (records[i].voice.sourceObject == "Gorilla Player" && records[i].voice.clip) {
        ownClips.push_back(records[i].voice.clip->name());
        EXPECT_FLOAT_EQ(records[i].voice.volume, 1.0f) << c.collider;
      }
    }
    // Compares the whole list, so a second clip on the gorilla's source fails the case just as a
    // wrong one does.
    EXPECT_EQ(ownClips,
              std::string(c.ownClip).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.ownClip})
        << c.collider;
  }
}

// Points and enemy reaction depend on different conditions. A hunter adds 15, but the gorilla
// stays in control, the camera does not change and the hunter keeps its tag, unlike the lion.
TEST_F(CollisionHandlerTest, AHunterIsWorthFifteenWithoutAnyEnemyReaction) {
  gm::SceneObject& hunters = engine.createObject("Hunters");
  hunters.setTag("hunter_parent");
  gm::SceneObject& hunter = engine.createObject("Hunter", &hunters.transform());
  hunter.setTag("hunt");
  hunter.addComponent<gm::BoxCollider>();
  touch("Hunter");
  EXPECT_EQ(component<GorrilaCollisionScript>("Gorilla").currentScore(), 15);
  EXPECT_EQ(component<ScoreScript>("Score").score, 15);
  EXPECT_TRUE(gorilla().enabled());
  EXPECT_TRUE(mainCamera().enabled());
  EXPECT_EQ(hunter.tag(), "hunt");
}

TEST(CollisionObjectTypeTest, ClassifiesByTheParentTagWithPolesForAnyOtherTag) {
  gm::Engine engine{gm::EngineConfig{}};
  using Type = GamePlay::CollisionObjectType;
  // The parent's tag alone decides, as the bodies get none here. Tags without a group of their
  // own, such as "cheetah" or an empty one, end up as poles.
  const std::pair<const char*, Type> cases[] = {
      {"Living", Type::livingObjects}, {"Poles", Type::poles},       {"Fence", Type::fences},
      {"Vehicals", Type::vehicals},    {"container", Type::animals}, {"cow", Type::animals},
      {"lion", Type::animals},         {"cheetah", Type::poles},     {"", Type::poles},
  };
  for (const auto& [tag, type] : cases) {
    // Each row makes a new parent and body, so no tag is left over from the row before.
    gm::SceneObject& parent = engine.createObject("parent");
    parent.setTag(tag);
    EXPECT_EQ(GamePlay::getObjectType(engine.createObject("body", &parent.transform())), type) << tag;
  }
}

TEST_F(CollisionHandlerTest, TheSameColliderTwiceRaisesOneEventButDiesOnBoth) {
  int hits = 0;
  const auto listener = GorrilaCollisionScript::GoatCollisionWithObjectType_.add([&hits](gm::SceneObject&) { ++hits; });
  object("Gorilla2").setTag("Hurdle");  // still passes the filter the second time
  // Switched on first, so that the last check can tell whether a hit turned it off.
  object("Gorilla2").getComponent<Way_Points>()->setEnabled(true);
  touch("Gorilla2");
  auto& animation = *object("Gorilla2").getComponent<gm::Animation>();
  // Stops the death clip from the first hit. If it plays afterwards, the second touch must have
  // started it.
  animation.stop();
  object("Gorilla2").setTag("Hurdle");  // the objectives untag what they count; a collider they did not reach
  touch("Gorilla2");
  EXPECT_EQ(hits, 1);
  EXPECT_TRUE(animation.isPlaying("Death Back"));
  EXPECT_TRUE(object("Gorilla2").getComponent<Way_Points>()->enabled()) << "its path follower is not touched";
  GorrilaCollisionScript::GoatCollisionWithObjectType_.remove(listener);
}

TEST_F(GamePlayRoadsTest, AnAnimalWithinEightUnitsSlowsTheGameAndAttacksThenTimeRecoversEveryFrame) {
  gm::SceneObject& lion = object("LION");
  const glm::vec3 model = object("Gorilla").transform().position();
  // Just inside the 8 units. The distance is measured from the model, not from the player's root
  // object.
  lion.transform().setPosition(model + glm::vec3(0.0f, 0.0f, 7.9f));
  engine.step();
  EXPECT_FLOAT_EQ(gm::Time::timeScale(), 0.8f + 0.03f) << "0.8, then this frame's recovery step";
  EXPECT_FALSE(lion.getComponent<Way_Points>()->enabled());
  EXPECT_TRUE(lion.getComponent<gm::Animation>()->isPlaying("jumpAttack"));
  // A dot product above 0.99 means the lion faces the gorilla to within about 8 degrees.
  EXPECT_GT(glm::dot(lion.transform().forward(), glm::normalize(model - lion.transform().position())), 0.99f);

  // 12 units is the middle zone: too far to attack, still near enough to walk its path.
  lion.transform().setPosition(model + glm::vec3(0.0f, 0.0f, 12.0f));
  engine.step();
  EXPECT_TRUE(lion.getComponent<Way_Points>()->enabled()) << "further out it runs its path again";
  // The recovery goes on from the last frame: 0.83 + 0.03 = 0.86.
  EXPECT_NEAR(gm::Time::timeScale(), 0.86f, 1e-5f);
  engine.runFrames(3);
  EXPECT_NEAR(gm::Time::timeScale(), 0.95f, 1e-5f);
  // Two more steps of 0.03 from 0.95 would reach 1.01, so this also tests the upper limit.
  engine.runFrames(2);
  EXPECT_FLOAT_EQ(gm::Time::timeScale(), 1.0f) << "never above 1";

  lion.transform().setPosition(model + glm::vec3(0.0f, 0.0f, 40.0f));
  engine.step();
  EXPECT_FALSE(lion.getComponent<Way_Points>()->enabled()) << "no animal near: every animal stands";
  EXPECT_TRUE(lion.getComponent<gm::Animation>()->isPlaying("idle"));
}

TEST_F(GamePlayRoadsTest, WaterHoldsTheGameAtNineTenths) {
  object("Gorilla Player").transform().setPosition(object("Water").transform().position() + glm::vec3(0, 0.1f, 0));
  // Ten steps of 0.03 would bring the scale back to 1, so a value of 0.9 shows that water sets it
  // again and again.
  engine.runFrames(10);
  EXPECT_FLOAT_EQ(gm::Time::timeScale(), 0.9f);
}

TEST_F(GamePlayRoadsTest, TheJoystickClampsToItsRadiusBelongsToOneFingerAndSnapsBack) {
  JoyStick& stick = component<JoyStick>("JoyStick");
  // The finger goes five radii up, but the output is cut to length 1.
  holdStick({0.0f, 5.0f}, 1);
  EXPECT_NEAR(glm::length(stick.GetPosition()), 1.0f, 1e-4f);
  EXPECT_NEAR(stick.GetPosition().y, 1.0f, 1e-4f);
  EXPECT_EQ(stick.fingerId, 1.0f);

  // The finger lands on the knob where the first one left it, since holdStick asks for its present
  // position.
  holdStick({0.5f, 0.0f}, 2);  // a second finger on the knob takes it over
  EXPECT_EQ(stick.fingerId, 2.0f);
  const glm::vec3 held = stick.GetPosition();
  // Finger 1 moves 200 pixels and lifts. Neither event may move the knob or free it, because it
  // now belongs to finger 2.
  finger(gm::InputEvent::Kind::FingerMove, 1, screenPointOf("JoyStick") + glm::vec2(0, -200));
  finger(gm::InputEvent::Kind::FingerUp, 1, screenPointOf("JoyStick"));
  engine.step();
  EXPECT_NEAR(glm::distance(stick.GetPosition(), held), 0.0f, 1e-4f) << "the first finger is ignored now";

  // Unlike a lifted finger, a cancelled one neither centres the knob nor gives up its id.
  finger(gm::InputEvent::Kind::FingerCancel, 2, screenPointOf("JoyStick"));
  engine.step();
  EXPECT_GT(glm::length(stick.GetPosition()), 0.1f) << "a cancelled touch leaves the knob displaced";
  EXPECT_EQ(stick.fingerId, 2.0f);

  // A new finger can still take the knob after a cancel. Lifting it sends the output to zero and
  // sets the id to -1, which stands for no finger.
  holdStick({0.0f, 0.3f}, 3);
  finger(gm::InputEvent::Kind::FingerUp, 3, screenPointOf("JoyStick"));
  engine.step();
  EXPECT_EQ(stick.GetPosition(), glm::vec3(0.0f));
  EXPECT_EQ(stick.fingerId, -1.0f);
}

TEST_F(GamePlayRoadsTest, ATapThatEndsOutsideAButtonGivesNoClickButRestoresItsLook) {
  DialogButton& jump = component<DialogButton>("JumpButton");
  int clicks = 0;
  jump.TouchDown_Click_Event.add([&clicks](gm::SceneObject&) { ++clicks; });
  finger(gm::InputEvent::Kind::FingerDown, 4, screenPointOf("JumpButton"));
  engine.step();
  EXPECT_TRUE(jump.isTouchDown);
  EXPECT_EQ(jump.render->sprite, jump.texture2);
  // The finger leaves the button before it lifts. The release must still reset the button's state
  // and picture, although no click follows.
  finger(gm::InputEvent::Kind::FingerMove, 4, glm::vec2(640, 360));
  engine.step();
  finger(gm::InputEvent::Kind::FingerUp, 4, glm::vec2(640, 360));
  engine.step();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(jump.isTouchDown);
  EXPECT_EQ(jump.render->sprite, jump.texture1);

  // The drag above left the count at 0, so the 1 expected below comes from this tap alone.
  jump.SetDisable(true);
  tapObject("JumpButton");
  EXPECT_EQ(clicks, 1) << "a disabled button shows nothing but still clicks";
}

TEST_F(GamePlayRoadsTest, PauseWorksOnlyOncePlayHasStartedAndNeverStopsTime) {
  GamePlay& game = component<GamePlay>("GamePlay");
  gm::SceneObject& pauseButton = object("PauseButton");
  gm::SceneObject& pauseDialog = *game.pauseDialouge;
  // With the flag at 0 the button must change neither the pause state nor time_chek.
  ObjectivesState::objective_chek = 0;
  tapObject("PauseButton");
  EXPECT_FALSE(game.isGamePaused());
  EXPECT_EQ(GamePlay::time_chek, 0);

  ObjectivesState::objective_chek = 1;
  tapObject("PauseButton");
  EXPECT_TRUE(game.isGamePaused());
  EXPECT_EQ(GamePlay::time_chek, 1);
  EXPECT_TRUE(pauseDialog.activeSelf());
  EXPECT_FALSE(pauseButton.activeSelf());
  EXPECT_FALSE(component<JoyStick>("JoyStick").joystickEnabled);
  // Pausing works through flags and the disabled joystick, not through the time scale. Over 30
  // frames, or 0.5 s, the game clock must still advance by more than 0.4 s.
  const float before = gm::Time::time();
  engine.runFrames(30);
  EXPECT_FLOAT_EQ(gm::Time::timeScale(), 1.0f);
  EXPECT_GT(gm::Time::time(), before + 0.4f);

  // Resuming has to undo each change made by the pause: both flags, the dialog, the pause button
  // and the joystick.
  tapObject("ResumeButton");
  EXPECT_FALSE(game.isGamePaused());
  EXPECT_EQ(GamePlay::time_chek, 0);
  EXPECT_FALSE(pauseDialog.activeSelf());
  EXPECT_TRUE(pauseButton.activeSelf());
  EXPECT_TRUE(component<JoyStick>("JoyStick").joystickEnabled);
}

TEST_F(GamePlayRoadsTest, TheTutorialShowsOnceAndGoesAfterFiveSeconds) {
  EXPECT_NE(engine.find("TutorialPanel"), nullptr);
  // The stored 1 is what carries over to the next load and keeps the panel away there.
  EXPECT_EQ(gm::PreferenceStore::getInt("tutorial"), 1);
  // 305 frames, a little over 5 s, so the removal is not checked on the very frame it falls due.
  engine.runFrames(5 * 60 + 5);
  EXPECT_EQ(engine.find("TutorialPanel"), nullptr);

  engine.scenes().loadScene("GamePlay");
  engine.runFrames(3);
  EXPECT_EQ(engine.find("TutorialPanel"), nullptr) << "the next game has no tutorial";
}

TEST_F(GamePlayRoadsTest, TheChestBeatShowsTheCloseUpAndGivesBackTheCamerasAfterTwoAndAHalfSeconds) {
  tapObject("BeetAnimationButton");
  EXPECT_FALSE(mainCamera().enabled());
  EXPECT_TRUE(closeUp().enabled());
  EXPECT_FALSE(gorilla().enabled());
  EXPECT_TRUE(object("Gorilla").getComponent<gm::Animation>()->isPlaying("Fight Idle 01"));
  EXPECT_EQ(audio().oneShotCount("GorrilaSound"), 1);
  // 150 frames are 2.5 s. The tap has already run the frame of the release, so the wait is over by
  // now.
  engine.runFrames(150);
  EXPECT_TRUE(mainCamera().enabled());
  EXPECT_FALSE(closeUp().enabled());
  EXPECT_TRUE(gorilla().enabled());
}

TEST_F(CollisionHandlerTest, AReloadedSceneCountsEachHitOnce) {
  // The event outlives the scene. An equal count after the reload shows that the old scene's
  // listeners left and the new ones joined.
  const std::size_t listeners = GorrilaCollisionScript::GoatCollisionWithObjectType_.listenerCount();
  engine.scenes().loadScene("GamePlay");
  engine.runFrames(3);
  EXPECT_EQ(GorrilaCollisionScript::GoatCollisionWithObjectType_.listenerCount(), listeners);
  touch("ZEBRA");
  // A zebra is worth 10. A listener left from the first scene could count it again, and the total
  // also has to start from 0 and not from an earlier run.
  EXPECT_EQ(component<ScoreScript>("Score").score, 10);
  EXPECT_EQ(gm::PreferenceStore::getInt("scoreValue"), 10);
  EXPECT_EQ(GamePlay::time_chek, 0);
}

}  // namespace

namespace {

// The gorilla under a joystick held still at a given output, one case at a time.
class GorillaMovementTest : public GamePlayRoadsTest {
 protected:
  // Degrees of the root's facing, clockwise from +Z seen from above.
  static float heading(const gm::Transform& t) { return glm::degrees(std::atan2(t.forward().x, t.forward().z)); }
  // Places the knob directly, without a finger: rest position plus output times radius. An output
  // of 0.5 puts it 1 unit from rest.
  void holdKnobAt(glm::vec2 output) {
    JoyStick& stick = component<JoyStick>("JoyStick");
    stick.radius = 2.0f;  // far-off HUD coordinates round the output a little
    stick.transform().setPosition(stick.oldPosition + glm::vec3(output, 0.0f) * stick.radius);
  }
};

// Speed is 5 units per second times the stick axis with the larger size, sign included: -0.5 gives
// -2.5 and 0.3 gives 1.5. The clip follows the vertical axis alone, so fully right moves at 5 and
// still shows the idle clip.
TEST_F(GorillaMovementTest, MovesAlongItsFacingAtTheLargerStickAxisTurnsByXDegreesAFrameAndPicksItsClip) {
  struct Case {
    const char* what;
    glm::vec2 stick;
    float groundSpeed;   // units per second along the facing; negative is backward
    float turnPerFrame;  // degrees, clockwise seen from above
    const char* clip;
  };
  const Case cases[] = {
      {"at rest", {0.0f, 0.0f}, 0.0f, 0.0f, "Fight Idle"},
      {"fully right", {1.0f, 0.0f}, 5.0f, 1.0f, "Fight Idle"},
      {"half down", {0.0f, -0.5f}, -2.5f, 0.0f, "Run"},
      {"a little up", {0.0f, 0.3f}, 1.5f, 0.0f, "Walk"},
  };
  gm::Transform& root = object("Gorilla Player").transform();
  const glm::vec3 home = root.position();
  for (const Case& c : cases) {
    // Each case starts from the same place and facing, so the turn of one does not carry into the
    // next.
    root.setPosition(home);
    root.setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    holdKnobAt(c.stick);
    // Lets speed and clip settle. At full right the root has turned by then, so facing and heading
    // are read only after these frames.
    engine.runFrames(30);
    const glm::vec3 forward = root.forward();
    const glm::vec3 before = root.position();
    const float headingBefore = heading(root);
    engine.step();
    glm::vec3 moved = root.position() - before;
    // Height is left out, as only movement over the ground is compared.
    moved.y = 0.0f;
    // finalSpeed has no sign. The direction shows only in the movement check below.
    EXPECT_NEAR(gorilla().finalSpeed, std::abs(c.groundSpeed), 1e-3f) << c.what;
    // Movement in one frame times 60 gives units per second: 5 per second is about 0.083 a frame.
    // Turning 1 degree within the frame changes the result by far less than the tolerance.
    EXPECT_NEAR(glm::dot(moved, forward) * 60.0f, c.groundSpeed, 0.02f) << c.what;
    EXPECT_NEAR(heading(root) - headingBefore, c.turnPerFrame, 1e-3f) << c.what;
    EXPECT_TRUE(object("Gorilla").getComponent<gm::Animation>()->isPlaying(c.clip)) << c.what;
  }
}

TEST_F(GorillaMovementTest, TheJumpButtonDoesNothingWhileTheJoystickIsOffButTheJumpKeyStillJumps) {
  component<JoyStick>("JoyStick").joystickEnabled = false;
  engine.runFrames(5);
  tapObject("JumpButton");
  // On the ground the vertical value is slightly negative from the downward pull, so any jump
  // would show as a positive one.
  EXPECT_LT(gorilla().moveDirection.y, 0.0f) << "no jump from the button";

  gm::InputEvent space{gm::InputEvent::Kind::KeyDown};
  space.key = gm::Key::Space;  // the "Jump" button
  engine.input().push(space);
  engine.step();
  // The key sets jumpSpeed, and the same frame already takes off 13 / 60, about 0.217. Running
  // more than one frame before this check would break it.
  EXPECT_NEAR(gorilla().moveDirection.y, gorilla().jumpSpeed - 13.0f / 60.0f, 1e-4f) << "set, then one frame of fall";
}

// Uses a bare engine, since the loaded scene would supply the joystick and model that must be
// absent here.
TEST(GorillaSetUpTest, AGorillaWithoutItsJoystickOrModelSaysSoAndStandsStill) {
  gm::Engine engine{gm::EngineConfig{}};
  // Starts before the component is added, so messages from its set-up are caught too.
  gm::LogCapture log;
  gm::SceneObject& root = engine.createObject("Gorilla Player");
  root.addComponent<Gorrila>();
  engine.runFrames(2);
  EXPECT_TRUE(log.containsError("no JoyStick"));
  EXPECT_TRUE(log.containsError("no GorrilaObject"));
  EXPECT_EQ(root.transform().position(), glm::vec3(0.0f));
}

}  // namespace

namespace {

TEST_F(GamePlayRoadsTest, ARunStartedAfterAPausedOneIsPlayingWithTheLevelClockRunning) {
  ObjectivesState::objective_chek = 1;
  tapObject("PauseButton");
  // Without a real pause first, the checks after the reload would pass and prove nothing.
  // time_chek is static, so the new scene has to put it back to 0 itself.
  ASSERT_EQ(GamePlay::time_chek, 1);
  engine.scenes().loadScene("GamePlay");
  engine.runFrames(2);
  EXPECT_EQ(GamePlay::time_chek, 0);
  EXPECT_FALSE(component<GamePlay>("GamePlay").isGamePaused());
  EXPECT_TRUE(component<JoyStick>("JoyStick").joystickEnabled);
  EXPECT_TRUE(object("PauseButton").activeSelf());
}

}  // namespace
