#pragma once
#include <memory>
#include <string>
#include <vector>

namespace gm {

// A sound: interleaved samples in -1..1 at a sample rate, or a generator id that
// a backend turns into sound (a clip made in code). Shared; lives while held.
class AudioClip {
 public:
  AudioClip() = default;
  AudioClip(std::string name, float lengthSeconds);

  static std::shared_ptr<AudioClip> fromSamples(std::string name, std::vector<float> samples, int frequency,
                                                int channels = 1);
  static std::shared_ptr<AudioClip> generated(std::string name, std::string generatorId, float lengthSeconds);

  const std::string& name() const { return name_; }
  float length() const { return length_; }  // seconds at pitch 1
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  const std::vector<float>& samples() const { return samples_; }
  const std::string& generatorId() const { return generatorId_; }

 private:
  std::string name_;
  float length_ = 0.0f;
  int frequency_ = 44100;
  int channels_ = 1;
  std::vector<float> samples_;
  std::string generatorId_;
};

}  // namespace gm
