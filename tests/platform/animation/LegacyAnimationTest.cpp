/*
 * Runs the Animation component on small headless models and checks where clips put the parts,
 * which clips count as playing and which events arrive. A typical test adds clips, starts them
 * through play, playQueued or crossFade, steps the engine and then reads the arm's local x. Most
 * clips either slide the arm at a known pace or hold it at a known place, so its position shows
 * the clip time or the blend weights. The fixture supplies one model with an Animation and an
 * event recorder, and tests that need more models build them with the same helper.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/SceneObject.h"
#include "tests/support/SceneSteps.h"

using namespace gm;

namespace {

// Remembers every animation event that reaches its object.
class EventRecorder : public Behaviour {
 public:
  void onAnimationEvent(const std::string& function, const std::string& argument) override {
    // Folds the argument into the text, so an event "began" with "Jump" is stored as
    // "began(Jump)", while one without an argument is stored as its bare name.
    calls.push_back(argument.empty() ? function : function + "(" + argument + ")");
  }
  // Matches the whole stored text, so an event that carries an argument has to be asked for with
  // its brackets.
  int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
  std::vector<std::string> calls;
};

// Plays another clip from an event, as a clip switcher on a model does.
class SwitchOnEvent : public Behaviour {
 public:
  void onAnimationEvent(const std::string& function, const std::string& argument) override {
    // Needs an Animation on the same object, and calls play while that Animation is still
    // delivering its event.
    if (function == "switchTo") getComponent<Animation>()->play(argument);
  }
};

// A clip that slides the part "arm" along x from 0 to `length` units, one unit per second.
AnimationClip slide(const std::string& name, float length, WrapMode wrap = WrapMode::Default) {
  // With two keys at a pace of one unit per second, the arm's x equals the clip time in seconds,
  // which the tests rely on for their expected values.
  return AnimationClip(name, length, wrap)
      .addTrack(AnimationTrack::position("arm", {{0.0f, glm::vec3(0.0f)}, {length, glm::vec3(length, 0, 0)}}));
}

// A clip that holds "arm" at x for its whole length.
AnimationClip hold(const std::string& name, float x, float length = 1.0f, WrapMode wrap = WrapMode::Loop) {
  // A single key gives a constant pose, so length affects only how long the clip runs. Looping by
  // default keeps it from ending in the middle of a fade test.
  return AnimationClip(name, length, wrap).addTrack(AnimationTrack::position("arm", {{0.0f, glm::vec3(x, 0, 0)}}));
}

// A model with one part, "arm", two levels down so parts are found below direct children too.
class LegacyAnimationTest : public ::testing::Test {
 protected:
  SceneObject& makeModel(const std::string& name) {
    // Names need not be unique: the wrap mode test builds six models called "wrap" and later finds
    // them by that name.
    SceneObject& root = engine.createObject(name);
    SceneObject& shoulder = engine.createObject("shoulder", &root.transform());
    engine.createObject("arm", &shoulder.transform());
    return root;
  }
  // Works on any object built by makeModel. The path lookup is used unchecked, so the model must
  // have a "shoulder/arm" below it.
  static float armX(const SceneObject& model) { return model.transform().find("shoulder/arm")->localPosition().x; }
  float armX() const { return armX(model); }
  void runSeconds(float seconds) { gm::test::runSeconds(engine, seconds); }

  // Has to stay the first member: the initialisers below create their objects in it, and C++
  // initialises members in declaration order.
  Engine engine;  // headless, 1/60 s frames, runtime systems installed
  SceneObject& model = makeModel("model");
  Animation& animation = model.addComponent<Animation>();
  EventRecorder& events = model.addComponent<EventRecorder>();
};

TEST_F(LegacyAnimationTest, PlayingAClipDrivesItsNamedPartOverTime) {
  animation.addClip(slide("Slide", 1.0f));
  ASSERT_TRUE(animation.play("Slide"));
  runSeconds(0.5f);
  EXPECT_NEAR(armX(), 0.5f, 1e-3f);
  EXPECT_TRUE(animation.isPlaying("Slide"));
  EXPECT_NEAR(animation["Slide"].normalizedTime(), 0.5f, 1e-3f);
}

TEST_F(LegacyAnimationTest, WrapModesDecideWhatHappensPastTheEnd) {
  struct Case {
    WrapMode clipMode;
    WrapMode animationMode;
    bool playingAfter;
    float armXAfter;  // after 1.25 s of a 1 s clip
  };
  // At 1.25 s a looping clip is 0.25 s into its second pass. A ping-pong clip has turned at 1 s
  // and come back by 0.25, which leaves x at 1 - 0.25 = 0.75.
  const Case cases[] = {
      {WrapMode::Once, WrapMode::Default, false, 1.0f},  // stops on its last pose
      {WrapMode::Loop, WrapMode::Default, true, 0.25f},
      {WrapMode::PingPong, WrapMode::Default, true, 0.75f},
      {WrapMode::ClampForever, WrapMode::Default, true, 1.0f},
      {WrapMode::Default, WrapMode::Default, false, 1.0f},  // Default plays once
      {WrapMode::Default, WrapMode::Loop, true, 0.25f},     // or follows the Animation's mode
  };
  for (const Case& c : cases) {
    SceneObject& m = makeModel("wrap");
    // The wrap mode is set in the callback given to addComponent, while the clip's own mode goes
    // in through slide, so a row can combine the two.
    auto& a = m.addComponent<Animation>([&](Animation& anim) { anim.wrapMode = c.animationMode; });
    a.addClip(slide("Slide", 1.0f, c.clipMode));
    a.play("Slide");
  }
  runSeconds(1.25f);
  int i = 0;
  // All six models ran side by side, so they are matched to their rows by order, which relies on
  // objects() listing them as they were created. The name filter skips the fixture's model and the
  // shoulders and arms.
  for (const auto& object : engine.objects()) {
    if (object->name() != "wrap") continue;
    const Case& c = cases[i++];
    const Animation& a = *object->getComponent<Animation>();
    // The index has already moved on, so a failure message counts the cases from 1.
    EXPECT_EQ(a.isPlaying("Slide"), c.playingAfter) << "case " << i;
    EXPECT_NEAR(armX(*object), c.armXAfter, 1e-3f) << "case " << i;
  }
  EXPECT_EQ(i, 6);
}

TEST_F(LegacyAnimationTest, ASpeedScalesTheClipsPace) {
  animation.addClip(slide("Slide", 1.0f));
  animation["Slide"].speed = 2.0f;
  animation.play("Slide");
  runSeconds(0.25f);
  EXPECT_NEAR(armX(), 0.5f, 1e-3f);
  // The total is 0.55 s, which at double speed is 1.1 s of clip time and so past the 1 s end.
  runSeconds(0.3f);
  EXPECT_FALSE(animation.isPlaying("Slide"));  // a once clip at double speed ends after half a second
}

TEST_F(LegacyAnimationTest, PlayingAPlayingClipGoesOnAndStoppingRewinds) {
  animation.addClip(slide("Slide", 1.0f));
  animation.play("Slide");
  for (int frame = 0; frame < 30; ++frame) {
    animation.play("Slide");  // path followers call play every frame
    engine.step();
  }
  // Thirty frames of 1/60 s make 0.5 s. If play rewound a running clip, the arm would never get
  // beyond its first frame.
  EXPECT_NEAR(armX(), 0.5f, 1e-3f);
  animation.stop("Slide");
  EXPECT_FALSE(animation.isPlaying());
  EXPECT_FLOAT_EQ(animation["Slide"].time, 0.0f);
  animation.play("Slide");
  runSeconds(0.1f);
  EXPECT_NEAR(armX(), 0.1f, 1e-3f);
}

TEST_F(LegacyAnimationTest, PlayStopsEveryOtherClip) {
  animation.addClip(hold("Walk", 1.0f));
  animation.addClip(hold("Run", 2.0f));
  animation.play("Walk");
  animation.play("Run");
  engine.step();
  EXPECT_FALSE(animation.isPlaying("Walk"));
  EXPECT_TRUE(animation.isPlaying("Run"));
  EXPECT_FLOAT_EQ(armX(), 2.0f);
}

TEST_F(LegacyAnimationTest, UnknownClipNamesLogOnceAndChangeNothing) {
  animation.addClip(hold("Walk", 1.0f));
  animation.play("Walk");
  LogCapture log;
  EXPECT_FALSE(animation.play("Daying_on_belt"));
  // Indexing with an unknown name still yields a state that can be written to, but the value is
  // not kept: the last check reads 1 again, not 0.1.
  animation["Daying_on_belt"].speed = 0.1f;
  animation.crossFade("Daying_on_belt", 0.3f);
  // PlayNow normally stops the clip that is playing, so this also checks that a bad name is turned
  // away before Walk is touched.
  animation.playQueued("Daying_on_belt", QueueMode::PlayNow);
  animation.stop("Daying_on_belt");
  engine.step();
  EXPECT_TRUE(animation.isPlaying("Walk"));
  EXPECT_FALSE(animation.isPlaying("Daying_on_belt"));
  EXPECT_EQ(log.count("Animation on \"model\": no clip named \"Daying_on_belt\""), 1);
  EXPECT_FLOAT_EQ(animation["Daying_on_belt"].speed, 1.0f);  // the scratch state kept nothing
}

TEST_F(LegacyAnimationTest, TheDefaultClipPlaysWhenEnabledUnlessTurnedOff) {
  SceneObject& prop = makeModel("prop");
  // The callback runs before the component is enabled, so the default clip is already in place and
  // is playing when addComponent returns.
  auto& automatic = prop.addComponent<Animation>([](Animation& a) { a.setClip(slide("Fall", 1.0f)); });
  EXPECT_TRUE(automatic.isPlaying("Fall"));

  SceneObject& still = makeModel("still");
  auto& manual = still.addComponent<Animation>([](Animation& a) {
    a.playAutomatically = false;
    a.setClip(slide("Fall", 1.0f));
  });
  EXPECT_FALSE(manual.isPlaying());
  ASSERT_TRUE(manual.play());
  EXPECT_TRUE(manual.isPlaying("Fall"));
  EXPECT_EQ(manual.clip()->name(), "Fall");
}

TEST_F(LegacyAnimationTest, MakingAClipTheDefaultAndPlayingItSwitchesToIt) {
  animation.addClip(hold("Idle", 1.0f));
  animation.setDefaultClip("Idle");
  animation.play();
  // setClip both adds the clip and makes it the default, so the play() without a name below starts
  // Die and stops Idle.
  animation.setClip(hold("Die", 3.0f, 1.0f, WrapMode::ClampForever));
  animation.play();
  engine.step();
  EXPECT_TRUE(animation.isPlaying("Die"));
  EXPECT_FALSE(animation.isPlaying("Idle"));
  EXPECT_FLOAT_EQ(armX(), 3.0f);
}

// ---- queueing ----

TEST_F(LegacyAnimationTest, CompleteOthersWaitsAndPlayNowStartsAtOnce) {
  animation.addClip(slide("Attack", 0.5f));
  animation.addClip(slide("Attack Combo In Place", 0.5f));
  animation.playQueued("Attack", QueueMode::PlayNow);
  animation.playQueued("Attack Combo In Place", QueueMode::CompleteOthers);
  EXPECT_TRUE(animation.isPlaying("Attack"));
  EXPECT_FALSE(animation.isPlaying("Attack Combo In Place"));
  runSeconds(0.4f);
  EXPECT_FALSE(animation.isPlaying("Attack Combo In Place"));
  // At 0.55 s the 0.5 s Attack has run out and the queued clip has taken its place.
  runSeconds(0.15f);
  EXPECT_FALSE(animation.isPlaying("Attack"));
  EXPECT_TRUE(animation.isPlaying("Attack Combo In Place"));

  // Play-now restarts a clip from its beginning and stops the one playing.
  animation.playQueued("Attack", QueueMode::PlayNow);
  EXPECT_TRUE(animation.isPlaying("Attack"));
  EXPECT_FALSE(animation.isPlaying("Attack Combo In Place"));
  EXPECT_FLOAT_EQ(animation["Attack"].time, 0.0f);
}

TEST_F(LegacyAnimationTest, CompleteOthersOnAnIdleAnimationStartsAtOnce) {
  animation.addClip(slide("Sleeping", 0.5f));
  animation.playQueued("Sleeping", QueueMode::CompleteOthers);
  EXPECT_TRUE(animation.isPlaying("Sleeping"));
}

TEST_F(LegacyAnimationTest, AClipQueuedSeveralTimesPlaysThatManyTimesInARow) {
  animation.addClip(AnimationClip("Fight Idle 01", 0.25f).addEvent(0.0f, "began", "Fight Idle 01"));
  animation.addClip(AnimationClip("Jump", 0.25f).addEvent(0.0f, "began", "Jump"));
  animation.playQueued("Fight Idle 01", QueueMode::PlayNow);
  animation.playQueued("Jump");
  for (int i = 0; i < 4; ++i) animation.playQueued("Fight Idle 01");
  int framesPlaying = 0;
  // The frame limit ends the loop if a hand-over ever left the animation playing for good.
  while (animation.isPlaying() && framesPlaying < 600) {
    engine.step();
    ++framesPlaying;
  }
  EXPECT_EQ(events.calls,
            (std::vector<std::string>{"began(Fight Idle 01)", "began(Jump)", "began(Fight Idle 01)",
                                      "began(Fight Idle 01)", "began(Fight Idle 01)", "began(Fight Idle 01)"}));
  // Six plays of 0.25 s make 1.5 s. The tolerance of 6 frames leaves room for one frame of
  // rounding per play.
  EXPECT_NEAR(framesPlaying, gm::test::framesFor(1.5f), 6);  // isPlaying held through every hand-over
}

TEST_F(LegacyAnimationTest, SettingsChangedAfterQueueingApplyWhenTheClipPlays) {
  animation.addClip(slide("Death", 0.5f));
  animation.addClip(hold("lopp Sleep", 0.0f));
  animation.playQueued("Death", QueueMode::PlayNow);
  animation.playQueued("lopp Sleep", QueueMode::CompleteOthers);
  // Half speed stretches the 0.5 s clip to 1 s. It must still be playing at 0.75 s and have handed
  // over by 1.05 s, so the queue has to follow the clip's actual progress and not a length worked
  // out when it was queued.
  animation["Death"].speed = 0.5f;
  runSeconds(0.75f);
  EXPECT_TRUE(animation.isPlaying("Death"));
  runSeconds(0.3f);
  EXPECT_TRUE(animation.isPlaying("lopp Sleep"));
}

TEST_F(LegacyAnimationTest, StopDropsTheQueue) {
  animation.addClip(slide("A", 0.2f));
  animation.addClip(slide("B", 0.2f));
  animation.play("A");
  animation.playQueued("B");
  // The clip that is playing does not count as queued, so only B is counted.
  EXPECT_EQ(animation.queuedCount(), 1);
  animation.stop();
  runSeconds(0.5f);
  EXPECT_FALSE(animation.isPlaying());
}

// ---- cross-fades ----

TEST_F(LegacyAnimationTest, ACrossFadeMovesTheWeightsOverTheFadeLength) {
  animation.addClip(hold("Walk", 0.0f));
  animation.addClip(hold("Run", 2.0f));
  animation.play("Walk");
  animation.crossFade("Run", 0.5f);
  runSeconds(0.25f);
  // Half-way through the fade both weights are 0.5, so the arm is at 0.5 * 0 + 0.5 * 2 = 1.
  EXPECT_NEAR(animation["Walk"].weight, 0.5f, 1e-3f);
  EXPECT_NEAR(animation["Run"].weight, 0.5f, 1e-3f);
  EXPECT_NEAR(armX(), 1.0f, 1e-2f);  // half-way between the two poses
  runSeconds(0.3f);
  EXPECT_FALSE(animation.isPlaying("Walk"));  // faded out, then stopped
  EXPECT_FLOAT_EQ(animation["Run"].weight, 1.0f);
  EXPECT_FLOAT_EQ(armX(), 2.0f);
}

TEST_F(LegacyAnimationTest, CrossFadingEveryFrameStillEndsWithinTheFadeLength) {
  animation.addClip(hold("Fight Idle", 0.0f));
  animation.addClip(hold("Walk", 2.0f));
  animation.play("Fight Idle");
  for (int frame = 0; frame < gm::test::framesFor(0.35f); ++frame) {
    // A repeated call must let the running fade go on. If it began a new 0.3 s fade each frame,
    // Fight Idle would never fade out.
    animation.crossFade("Walk", 0.3f);
    engine.step();
  }
  EXPECT_FALSE(animation.isPlaying("Fight Idle"));
  EXPECT_FLOAT_EQ(animation["Walk"].weight, 1.0f);
}

TEST_F(LegacyAnimationTest, CrossFadingBackPicksUpFromTheCurrentWeights) {
  animation.addClip(hold("Walk", 0.0f));
  animation.addClip(hold("Run", 2.0f));
  animation.play("Walk");
  animation.crossFade("Run", 0.5f);
  runSeconds(0.25f);
  animation.crossFade("Walk", 0.5f);
  // Weights move at a rate of one full unit per fade length. Walk starts back from 0.5 and gains
  // 0.25 / 0.5 = 0.5, so it is at 1 after half the fade length.
  runSeconds(0.25f);
  EXPECT_NEAR(animation["Walk"].weight, 1.0f, 1e-3f);
  EXPECT_NEAR(animation["Run"].weight, 0.0f, 1e-3f);
  EXPECT_NEAR(armX(), 0.0f, 1e-2f);
}

// ---- events ----

TEST_F(LegacyAnimationTest, EventsFireOncePerPassThroughTheirTime) {
  struct Case {
    WrapMode mode;
    int starts, mids, ends;  // after 2.4 s of a 1 s clip
  };
  // A looping clip passes its start at 0, 1 and 2 s, its middle at 0.5 and 1.5 s, and its end at 1
  // and 2 s. A ping-pong clip turns at its end at 1 s and at its start at 2 s, so it meets the
  // start twice and the end once.
  const Case cases[] = {
      {WrapMode::Once, 1, 1, 1},
      {WrapMode::ClampForever, 1, 1, 1},
      {WrapMode::Loop, 3, 2, 2},
      {WrapMode::PingPong, 2, 2, 1},  // a turn fires its event once
  };
  for (const Case& c : cases) {
    SceneObject& m = makeModel("events");
    auto& recorder = m.addComponent<EventRecorder>();
    auto& a = m.addComponent<Animation>();
    // The events are added latest first, so firing must not depend on the order in which they were
    // added.
    a.addClip(AnimationClip("Beat", 1.0f, c.mode).addEvent(1.0f, "end").addEvent(0.5f, "mid").addEvent(0.0f, "start"));
    a.play("Beat");
    runSeconds(2.4f);
    EXPECT_EQ(recorder.count("start"), c.starts) << static_cast<int>(c.mode);
    EXPECT_EQ(recorder.count("mid"), c.mids) << static_cast<int>(c.mode);
    EXPECT_EQ(recorder.count("end"), c.ends) << static_cast<int>(c.mode);
    a.stop();
  }
}

TEST_F(LegacyAnimationTest, ALongFrameFiresTheEventsOfEveryPassItCrosses) {
  animation.addClip(AnimationClip("Step", 0.1f, WrapMode::Loop).addEvent(0.05f, "footstep"));
  animation.play("Step");
  // One step of 0.3 s covers three passes of the 0.1 s clip and crosses the event at 0.05, 0.15
  // and 0.25 s.
  engine.step(0.3f);
  EXPECT_EQ(events.count("footstep"), 3);
}

TEST_F(LegacyAnimationTest, AnEventHandlerMayPlayAnotherClip) {
  model.addComponent<SwitchOnEvent>();
  // The event lies on the very end of a clip that plays once, so the handler starts Jump in the
  // same update that finishes Attack. Finishing Attack must not stop the new clip.
  animation.addClip(slide("Attack", 0.2f).addEvent(0.2f, "switchTo", "Jump"));
  animation.addClip(slide("Jump", 1.0f));
  animation.play("Attack");
  runSeconds(0.3f);
  EXPECT_TRUE(animation.isPlaying("Jump"));
  EXPECT_FALSE(animation.isPlaying("Attack"));
  EXPECT_EQ(events.calls, (std::vector<std::string>{"switchTo(Jump)"}));
}

// ---- tracks and copies ----

TEST_F(LegacyAnimationTest, RotationAndScaleTracksInterpolateBetweenKeys) {
  // The tracks reach three levels: the arm, the shoulder and, through the empty path, the model
  // itself. Half-way through, 90 degrees gives 45 and a scale from 1 to 3 gives 2.
  animation.addClip(
      AnimationClip("Pose", 1.0f, WrapMode::ClampForever)
          .addTrack(AnimationTrack::eulerAngles("arm", {{0.0f, glm::vec3(0)}, {1.0f, glm::vec3(0, 90, 0)}}))
          .addTrack(AnimationTrack::scale("shoulder", {{0.0f, glm::vec3(1)}, {1.0f, glm::vec3(3)}}))
          .addTrack(AnimationTrack::rotation(
              "", {{0.0f, glm::quat(1, 0, 0, 0)}, {1.0f, glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0))}})));
  animation.play("Pose");
  runSeconds(0.5f);
  const Transform& shoulder = *model.transform().find("shoulder");
  EXPECT_NEAR(shoulder.find("arm")->localEulerAngles().y, 45.0f, 0.1f);
  EXPECT_NEAR(shoulder.localScale().x, 2.0f, 1e-3f);
  EXPECT_NEAR(model.transform().localEulerAngles().x, 45.0f, 0.1f);
}

TEST_F(LegacyAnimationTest, AMissingPartIsReportedOnceAndSkipped) {
  // Capturing starts before the clip is added, so the message is caught whether parts are looked
  // up on adding or on playing.
  LogCapture log;
  animation.addClip(AnimationClip("Wave", 1.0f)
                        .addTrack(AnimationTrack::position("tail", {{0.0f, glm::vec3(5)}}))
                        .addTrack(AnimationTrack::position("arm", {{0.0f, glm::vec3(1, 0, 0)}})));
  animation.play("Wave");
  runSeconds(0.2f);
  EXPECT_EQ(log.count("Animation on \"model\": no part named \"tail\" below it"), 1);
  EXPECT_FLOAT_EQ(armX(), 1.0f);
}

TEST_F(LegacyAnimationTest, ACopiedModelAnimatesItsOwnParts) {
  animation.addClip(slide("Slide", 1.0f, WrapMode::ClampForever));
  animation.play("Slide");
  engine.step();  // the template has resolved its parts
  SceneObject& copy = engine.instantiate(model);
  // Stopping the template leaves the copy as the only one that moves. If the copy still held the
  // template's parts, its own arm would stay behind.
  animation.stop();
  runSeconds(0.5f);
  EXPECT_TRUE(copy.getComponent<Animation>()->isPlaying("Slide"));
  // The tolerance covers a copy that carries on from the template's first frame, at 31/60 = 0.517,
  // as well as one that starts from zero.
  EXPECT_NEAR(armX(copy), 0.5f, 0.03f);
  EXPECT_NEAR(armX(), 1.0f / 60.0f, 1e-3f);  // the template stayed where it was stopped
}

TEST_F(LegacyAnimationTest, ADisabledAnimationHoldsAndADestroyedOneIsDropped) {
  animation.addClip(slide("Slide", 1.0f));
  animation.play("Slide");
  runSeconds(0.2f);
  animation.setEnabled(false);
  runSeconds(0.2f);
  // The clip time stands still while disabled and resumes from 0.2, so the 0.1 s after enabling
  // brings the arm to 0.3.
  EXPECT_NEAR(armX(), 0.2f, 1e-3f);
  animation.setEnabled(true);
  runSeconds(0.1f);
  EXPECT_NEAR(armX(), 0.3f, 1e-3f);
  engine.destroy(model);
  runSeconds(0.1f);
  // Looks the object up by name, because the fixture's references must not be used once the model
  // is destroyed.
  EXPECT_EQ(engine.find("model"), nullptr);
}

}  // namespace
