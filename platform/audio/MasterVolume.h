#pragma once

namespace gm {

// The player's own volume and mute over every sound of both games, kept in
// the saved data under keys of the platform (not of either game), so they
// are the same in the next run. A game's own music and sound switches mute
// its sources; this scales whatever they let through.
class MasterVolume {
 public:
  static constexpr const char* kVolumeKey = "platform.masterVolume";  // float, 0..1
  static constexpr const char* kMutedKey = "platform.muted";          // int, 1 = muted
  static constexpr float kStep = 0.1f;

  // Reads the saved values; full volume and sound on when there are none.
  static void load();
  static float volume();
  static bool muted();
  // What sounds: 0 while muted, else the volume.
  static float effective();
  // Each change is stored at once.
  static void setVolume(float volume);
  static void setMuted(bool muted);
  // Louder (steps > 0) or softer by kStep a step; a change of volume unmutes.
  static void step(int steps);
  static void toggleMute() { setMuted(!muted()); }
};

}  // namespace gm
