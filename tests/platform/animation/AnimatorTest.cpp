/*
 * Checks the animator's named parameters and the rules that turn them into a playing clip. Tests
 * set parameters, step the engine and then look at the Animation on the same object, because the
 * choice of clip is made during a step. Rules are tried in the order they were added, and a
 * trigger is spent by the rule it fires.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/SceneObject.h"

using namespace gm;

namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  Engine engine;
  SceneObject& model = engine.createObject("Bear");
  // Members are built in declaration order, so the clips are in place before the animator below is
  // added.
  Animation& animation = model.addComponent<Animation>([](Animation& a) {
    for (const char* clip : {"Idle", "Walk", "Attack", "Death"}) a.addClip(AnimationClip(clip, 1.0f, WrapMode::Loop));
  });
  Animator& animator = model.addComponent<Animator>();
};

TEST_F(AnimatorTest, ParametersKeepTheirValuesByNameAndType) {
  animator.setFloat("speed", 0.75f);
  animator.setBool("IsIdle", true);
  animator.setInteger("EAIndex", 1);
  animator.setTrigger("roar");
  EXPECT_FLOAT_EQ(animator.getFloat("speed"), 0.75f);
  EXPECT_TRUE(animator.getBool("IsIdle"));
  EXPECT_EQ(animator.getInteger("EAIndex"), 1);
  // A trigger that is set reads as true through getBool.
  EXPECT_TRUE(animator.getBool("roar"));
  animator.resetTrigger("roar");
  EXPECT_FALSE(animator.getBool("roar"));
  // Unknown parameters read as nothing, quietly.
  EXPECT_FALSE(animator.hasParameter("isWin"));
  EXPECT_FALSE(animator.getBool("isWin"));
  EXPECT_FLOAT_EQ(animator.getFloat("isWin"), 0.0f);
}

TEST_F(AnimatorTest, UsingAParameterAsAnotherTypeLogsAndKeepsIt) {
  animator.setFloat("speed", 0.5f);
  LogCapture log;
  // The first set fixed the type as float; the bool is refused, the 0.5 stays, and reading it as a
  // bool gives false.
  animator.setBool("speed", true);
  EXPECT_FLOAT_EQ(animator.getFloat("speed"), 0.5f);
  EXPECT_FALSE(animator.getBool("speed"));
  EXPECT_TRUE(log.containsError("parameter \"speed\" is a float, not a bool"));
}

TEST_F(AnimatorTest, TheFirstRuleThatHoldsChoosesTheClip) {
  // Added first, so it wins over the other two. IsIdle stays true throughout, yet a speed of 0.6,
  // above 0.1, picks Walk, and then isDeath picks Death.
  animator.whenBool("isDeath", "Death", 0.0f);
  animator.whenFloatAbove("speed", 0.1f, "Walk", 0.0f);
  animator.whenBool("IsIdle", "Idle", 0.0f);
  animator.setBool("IsIdle", true);
  engine.step();
  EXPECT_TRUE(animation.isPlaying("Idle"));
  animator.setFloat("speed", 0.6f);
  engine.step();
  EXPECT_TRUE(animation.isPlaying("Walk"));
  EXPECT_FALSE(animation.isPlaying("Idle"));
  animator.setBool("isDeath", true);
  engine.step();
  EXPECT_TRUE(animation.isPlaying("Death"));
  EXPECT_EQ(animator.currentClip(), "Death");
}

TEST_F(AnimatorTest, RulesCrossFadeAndTriggersAreConsumed) {
  animator.whenTrigger("attack", "Attack", 0.0f);
  // The half second fade leaves the weight below 1 after a single step, while the clip already
  // counts as playing.
  animator.whenBool("IsIdle", "Idle", 0.5f);
  animator.setBool("IsIdle", true);
  engine.step();
  EXPECT_TRUE(animation.isPlaying("Idle"));
  EXPECT_LT(animation["Idle"].weight, 1.0f);  // fading in
  animator.setTrigger("attack");
  engine.step();
  EXPECT_TRUE(animation.isPlaying("Attack"));
  EXPECT_FALSE(animator.getBool("attack"));
  engine.step();
  EXPECT_TRUE(animation.isPlaying("Idle"));  // the trigger was used up; the held rule applies again
}

}  // namespace
