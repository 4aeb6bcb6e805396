/*
 * Checks that the generated sounds are usable as samples and as clips, and that the mixer backend
 * can play them. The backend gets its samples through a generator callback that calls SoundMaker,
 * so the last test covers the path from a clip's id to a playing mixer channel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <SDL_mixer.h>

#include "assets/SoundMaker.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/audio/mixer/MixerAudioBackend.h"

namespace {

TEST(SoundMaker, MakesEverySoundAudibleInRangeAndTheSameEachTime) {
  for (std::string_view id : gm::SoundMaker::ids()) {
    const std::vector<float> samples = gm::SoundMaker::samples(id, 22050);
    ASSERT_FALSE(samples.empty()) << id;
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.05f) << id;
    EXPECT_LE(peak, 1.0f) << id;
    // Compares the floats exactly, so a sound that uses noise must produce the same noise on every
    // call.
    EXPECT_EQ(samples, gm::SoundMaker::samples(id, 22050)) << id;
  }
  // An unknown id yields empty samples and a null clip.
  EXPECT_TRUE(gm::SoundMaker::samples("trumpet", 22050).empty());
  EXPECT_EQ(gm::SoundMaker::clip("trumpet"), nullptr);
}

TEST(SoundMaker, ClipsLastAsLongAsTheirSamples) {
  const auto roar = gm::SoundMaker::clip("roar");
  ASSERT_NE(roar, nullptr);
  EXPECT_EQ(roar->frequency(), 22050);
  EXPECT_NEAR(roar->length(), static_cast<float>(roar->samples().size()) / 22050.0f, 1e-3f);
}

TEST(MixerBackend, PlaysAndStopsVoicesOnADeviceWithoutSpeakers) {
  // SDL reads this variable when audio is opened, so it must be set before open().
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  auto mixer = gm::MixerAudioBackend::open(error);
  if (!mixer) GTEST_SKIP() << error;
  mixer->setGenerator([](const std::string& id, int rate) { return gm::SoundMaker::samples(id, rate); });
  gm::AudioVoice music{
      .id = 1, .sourceObject = "Music", .clip = gm::AudioClip::generated("music", "music", 4.0f), .loop = true};
  gm::AudioVoice hit{.id = 2, .sourceObject = "Gorilla", .clip = gm::SoundMaker::clip("hit")};
  // The generator returns no samples for this id, so the voice never takes a channel.
  gm::AudioVoice unknown{.id = 3, .sourceObject = "X", .clip = gm::AudioClip::generated("x", "no such sound", 1.0f)};
  mixer->start(music);
  mixer->start(hit);
  mixer->start(unknown);  // nothing to play: ignored
  // Passing -1 counts the playing channels across the whole mixer: music and hit.
  EXPECT_EQ(Mix_Playing(-1), 2);
  mixer->stop(1);
  EXPECT_EQ(Mix_Playing(-1), 1);
  mixer->stop(99);  // unknown voices are ignored
  mixer->stop(2);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
