#pragma once

namespace Kelvo {

// The stored music and sound switches: 1 is on, anything else off.
struct AudioFlags {
  static constexpr const char* kMusicKey = "IsMusicAuio";
  static constexpr const char* kSoundKey = "IsSoundAuio";

  static bool musicOn();
  static bool soundOn();
  static bool anyStored();
};

}  // namespace Kelvo
