#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace gm {
class AudioClip;
}

// The sounds of the rampage level, made by the shared sound maker and named as
// the game's scripts and logs know them ("lionSound", "woodHit", ...).
class RampageSounds {
 public:
  RampageSounds() = delete;

  // The maker's sound `soundId` under `name`, played `pitch` times higher
  // (and as much shorter). Made once and shared; null for an unknown id.
  static std::shared_ptr<gm::AudioClip> clip(const std::string& name, std::string_view soundId, float pitch = 1.0f);
};
