/*
 * Starts and stops the voices of one scene object and works out from the clock whether they still
 * sound. play() and playOneShot() hand a clip to AudioSystem, keep the voice id it returns and
 * note the real time at which the sound should end. isPlaying() and time() compare those times
 * with now() and never ask the backend, so they also work with a silent backend or no audio
 * system.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace gm {
namespace {
constexpr float kSlowestPitch = 0.01f;

double playLength(const AudioClip& clip, float pitch) {
  // A 2 s clip at pitch 0.5 lasts 4 s. A negative pitch counts by its size, and the 0.01 floor
  // keeps pitch 0 from dividing by zero.
  return static_cast<double>(clip.length()) / std::max(std::abs(pitch), kSlowestPitch);
}
}  // namespace

// Copies the settings but no voice ids, so stopping the copy cannot stop the original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake) {}

void AudioSource::onEnable() {
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::play() {
  if (!clip) {
    Log::error("AudioSource on \"" + name() + "\" has no clip to play; set its clip first");
    return;
  }
  if (voice_ != 0) stopVoice(voice_);
  started_ = now();
  clipEnds_ = started_ + playLength(*clip, pitch);
  AudioSystem* system = AudioSystem::find();
  voice_ = system != nullptr ? system->start(*this, clip, 1.0f, false) : ++localVoices_;
}

void AudioSource::stop() {
  if (voice_ != 0) stopVoice(voice_);
  voice_ = 0;
  for (const std::uint64_t id : oneShots_) stopVoice(id);
  oneShots_.clear();
  oneShotsEnd_ = 0.0;
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale) {
  if (!oneShotClip) {
    Log::error("AudioSource on \"" + name() + "\" was asked to play a missing one-shot clip");
    return;
  }
  const double t = now();
  if (t >= oneShotsEnd_) oneShots_.clear();  // every earlier one-shot has ended
  // The later end wins: a short one-shot started over a long one must not bring the end forward.
  oneShotsEnd_ = std::max(oneShotsEnd_, t + playLength(*oneShotClip, pitch));
  AudioSystem* system = AudioSystem::find();
  const std::uint64_t id = system != nullptr ? system->start(*this, oneShotClip, volumeScale, true) : ++localVoices_;
  oneShots_.push_back(id);
}

bool AudioSource::isPlaying() const {
  const double t = now();
  // voice_ stays set after a clip runs out by itself, so the end time has to decide.
  const bool clipSounds = voice_ != 0 && (loop || t < clipEnds_);
  return clipSounds || t < oneShotsEnd_;
}

float AudioSource::time() const {
  if (voice_ == 0 || !clip) return 0.0f;
  const double elapsed = (now() - started_) * std::max(std::abs(pitch), kSlowestPitch);
  if (loop && clip->length() > 0.0f) return static_cast<float>(std::fmod(elapsed, static_cast<double>(clip->length())));
  return static_cast<float>(std::min(elapsed, static_cast<double>(clip->length())));
}

double AudioSource::now() const { return engine().time().realTime; }

void AudioSource::stopVoice(std::uint64_t id) {
  if (AudioSystem* system = AudioSystem::find()) system->stop(id, *this);
}

}  // namespace gm
