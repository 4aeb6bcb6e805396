#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace gm {

class AudioClip;

// The games' sounds, synthesised: "roar", "hit", "wood", "click", "shot",
// "win", "lose" and "music" (a short loop). Deterministic: the same id and rate
// give the same samples.
class SoundMaker {
 public:
  // Mono samples in -1..1 at the given rate; empty for an unknown id.
  static std::vector<float> samples(std::string_view id, int frequency);
  // A clip of those samples at 22050 Hz, named after the id; null for an unknown id.
  static std::shared_ptr<AudioClip> clip(std::string_view id);
  static const std::vector<std::string_view>& ids();
};

}  // namespace gm
