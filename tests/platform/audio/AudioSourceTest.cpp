/*
 * Checks that sounds started on sources reach the shared audio system, which keeps a log of plays
 * and stops and a set of live voices. A test makes sources through the fixture, plays clips, steps
 * the engine and then reads both. Voices end by frame time, so a check on playing state means
 * something only after a counted number of frames.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using namespace gm;

namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  // The clip and playOnAwake are set in the setup callback, which runs before the component is
  // created. Set afterwards, playOnAwake would come too late to keep a source with a clip silent.
  AudioSource& source(const std::string& name, std::shared_ptr<AudioClip> clip = nullptr) {
    return engine.createObject(name).addComponent<AudioSource>([&](AudioSource& s) {
      s.clip = std::move(clip);
      s.playOnAwake = false;
    });
  }
  const AudioPlayLog& log() { return engine.system<AudioSystem>().playLog(); }

  Engine engine;  // 1/60 s a frame
  std::shared_ptr<AudioClip> hit = AudioClip::generated("wolfHitSound", "hit", 0.5f);
  std::shared_ptr<AudioClip> roar = AudioClip::generated("GorrilaSound", "roar", 1.0f);
};

TEST_F(AudioSourceTest, OneShotsAreRecordedOnTheirSource) {
  AudioSource& camera = source("Main Camera");
  AudioSource& gorilla = source("Gorilla");
  camera.playOneShot(hit);
  gorilla.playOneShot(roar, 1.0f);
  gorilla.playOneShot(hit, 0.5f);
  EXPECT_EQ(log().oneShotCount("wolfHitSound"), 2);
  EXPECT_EQ(log().playCountOn("Main Camera", "wolfHitSound"), 1);
  EXPECT_EQ(log().playCountOn("Gorilla", "GorrilaSound"), 1);
  // The newest record is the last call above, so its volume is 0.5 and not the 1.0 of the roar.
  EXPECT_FLOAT_EQ(log().records().back().voice.volume, 0.5f);
  EXPECT_FALSE(log().wasPlayed("lionSound"));
}

TEST_F(AudioSourceTest, IsPlayingEndsOnceANonLoopingClipsLengthHasPassed) {
  AudioSource& once = source("Once", hit);
  AudioSource& looped = source("Loop", hit);
  AudioSource& shot = source("Shot");
  looped.loop = true;
  once.play();
  looped.play();
  shot.playOneShot(roar);
  engine.runFrames(29);  // 0.483 s
  EXPECT_TRUE(once.isPlaying());
  engine.runFrames(2);  // 0.517 s
  EXPECT_FALSE(once.isPlaying());
  EXPECT_TRUE(looped.isPlaying());
  EXPECT_TRUE(shot.isPlaying());
  engine.runFrames(30);  // 1.017 s
  EXPECT_FALSE(shot.isPlaying());
  EXPECT_TRUE(looped.isPlaying());
  // The 0.5 s and 1.0 s voices have both run out after 61 frames, which leaves only the looping
  // one.
  EXPECT_EQ(engine.system<AudioSystem>().voiceCount(), 1u) << "finished voices are dropped";
}

TEST_F(AudioSourceTest, SoundRunsInRealTimeWhateverTheTimeScale) {
  AudioSource& once = source("Once", hit);
  Time::setTimeScale(0.0f);
  once.play();
  engine.runFrames(31);
  EXPECT_FALSE(once.isPlaying());
  // The scale is set through a static call, not on the engine, so it is put back here. The check
  // above is an EXPECT, so this line runs even when it fails.
  Time::setTimeScale(1.0f);
}

TEST_F(AudioSourceTest, StoppingDisablingAndDestroyingEndTheSound) {
  AudioSource& a = source("A", roar);
  AudioSource& b = source("B", roar);
  AudioSource& c = source("C", roar);
  a.play();
  b.play();
  c.play();
  a.stop();
  b.setEnabled(false);
  engine.destroy(c.sceneObject());
  // The destroy request is carried out at the end of a frame, so the third stop is logged only
  // after this step.
  engine.step();
  EXPECT_FALSE(a.isPlaying());
  EXPECT_FALSE(b.isPlaying());
  int stops = 0;
  // The comparison adds 1 for a stop and 0 for a play.
  for (const AudioPlayRecord& r : log().records()) stops += r.action == AudioAction::Stop;
  EXPECT_EQ(stops, 3);
  EXPECT_EQ(engine.system<AudioSystem>().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, AMutedSourcePlaysOnSilentlyAndPlayOnAwakeStartsTheClip) {
  AudioSource& music = engine.createObject("BackGroundMusic").addComponent<AudioSource>([&](AudioSource& s) {
    s.clip = roar;
    s.mute = true;
  });
  EXPECT_TRUE(music.isPlaying()) << "play on awake";
  // back() on an empty log would be undefined, so the test ends here if nothing was recorded.
  ASSERT_FALSE(log().records().empty());
  EXPECT_TRUE(log().records().back().voice.muted);
  LogCapture capture;
  source("Empty").play();
  EXPECT_TRUE(capture.containsError("no clip"));
}

}  // namespace
