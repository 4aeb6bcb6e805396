/*
 * Builds clips either from sample data, whose length is worked out, or from a generator id, whose
 * length the caller states.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>

namespace gm {

AudioClip::AudioClip(std::string name, float lengthSeconds)
    : name_(std::move(name)), length_(std::max(0.0f, lengthSeconds)) {}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, std::vector<float> samples, int frequency,
                                                  int channels) {
  auto clip = std::make_shared<AudioClip>(std::move(name), 0.0f);
  // At least 1 for both, since the length below divides by them.
  clip->frequency_ = std::max(1, frequency);
  clip->channels_ = std::max(1, channels);
  // 88200 interleaved samples in 2 channels at 44100 Hz last 1 second. Must run before the samples
  // are moved away.
  clip->length_ =
      static_cast<float>(samples.size()) / static_cast<float>(clip->channels_) / static_cast<float>(clip->frequency_);
  clip->samples_ = std::move(samples);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::generated(std::string name, std::string generatorId, float lengthSeconds) {
  auto clip = std::make_shared<AudioClip>(std::move(name), lengthSeconds);
  clip->generatorId_ = std::move(generatorId);
  return clip;
}

}  // namespace gm
