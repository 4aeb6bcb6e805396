#include "scenes/rampage/RampageSounds.h"

#include <cmath>
#include <map>
#include <vector>

#include "assets/SoundMaker.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace {

constexpr int kMakerRate = 22050;  // samples per second the sounds are made at

const std::vector<float>& madeSamples(std::string_view soundId) {
  static std::map<std::string, std::vector<float>, std::less<>> made;
  auto found = made.find(soundId);
  if (found == made.end())
    found = made.emplace(std::string(soundId), gm::SoundMaker::samples(soundId, kMakerRate)).first;
  return found->second;
}

}  // namespace

std::shared_ptr<gm::AudioClip> RampageSounds::clip(const std::string& name, std::string_view soundId, float pitch) {
  // Scenes reload on every run: the clips are made once and shared between runs.
  static std::map<std::string, std::shared_ptr<gm::AudioClip>> clips;
  if (auto found = clips.find(name); found != clips.end()) return found->second;
  const std::vector<float>& samples = madeSamples(soundId);
  if (samples.empty()) {
    gm::Log::error("RampageSounds: no sound \"" + std::string(soundId) + "\" to make \"" + name +
                   "\" from; it stays silent");
    return nullptr;
  }
  // Played at a higher rate than it was made at, a sound comes out higher and shorter.
  const int rate = static_cast<int>(std::lround(static_cast<float>(kMakerRate) * pitch));
  auto made = gm::AudioClip::fromSamples(name, samples, rate, 1);
  clips.emplace(name, made);
  return made;
}
