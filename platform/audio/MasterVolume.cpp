/*
 * Keeps the player's volume and mute in one process-wide state and writes each change to
 * PreferenceStore. Until load() has run, full volume and sound on apply, whatever was saved.
 */
#include "platform/audio/MasterVolume.h"

#include <algorithm>
#include <cmath>

#include "platform/prefs/PreferenceStore.h"

namespace gm {
namespace {

struct State {
  float volume = 1.0f;
  bool muted = false;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void MasterVolume::load() {
  state().volume = std::clamp(PreferenceStore::getFloat(kVolumeKey, 1.0f), 0.0f, 1.0f);
  state().muted = PreferenceStore::getInt(kMutedKey, 0) == 1;
}

float MasterVolume::volume() { return state().volume; }
bool MasterVolume::muted() { return state().muted; }
float MasterVolume::effective() { return state().muted ? 0.0f : state().volume; }

void MasterVolume::setVolume(float volume) {
  // Whole steps, so ten presses always reach silence or full volume exactly.
  state().volume = std::clamp(std::round(volume / kStep) * kStep, 0.0f, 1.0f);
  PreferenceStore::setFloat(kVolumeKey, state().volume);
}

void MasterVolume::setMuted(bool muted) {
  state().muted = muted;
  PreferenceStore::setInt(kMutedKey, muted ? 1 : 0);
}

void MasterVolume::step(int steps) {
  // Rounding and clamping are left to setVolume(): 0.9 and two steps up asks for 1.1 and stores 1.
  setVolume(state().volume + static_cast<float>(steps) * kStep);
  if (state().muted) setMuted(false);
}

}  // namespace gm
