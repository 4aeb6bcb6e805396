/*
 * Tracks each sounding voice from its start until it is stopped, runs out or loses its source.
 * Starting a voice hands it to the backend, logs it and keeps it in the live list. At the end of
 * each frame the master volume is refreshed, finished or orphaned voices are dropped, and the rest
 * are compared with their sources so that only changes reach the backend.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MasterVolume.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"

namespace gm {
namespace {
// Keeps the end time finite: at pitch 0 a 2-second clip is held for 200 seconds instead of
// dividing by zero.
constexpr float kSlowestPitch = 0.01f;
// Shared by all audio systems in the process; starts at 1 because AudioSource uses 0 for no voice.
std::uint64_t nextVoiceId = 1;
}  // namespace

AudioSystem::AudioSystem() : backend_(std::make_unique<SilentAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::find() {
  return Engine::hasCurrent() ? Engine::current().findSystem<AudioSystem>() : nullptr;
}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
  // A new backend needs the current master state at once, as endFrame() sends it only when it
  // changes.
  backend_->setMaster(masterVolume_, masterPaused_);
}

std::uint64_t AudioSystem::start(AudioSource& source, const std::shared_ptr<AudioClip>& clip, float volumeScale,
                                 bool oneShot) {
  Engine& engine = source.engine();
  Live live;
  live.voice.id = nextVoiceId++;
  live.voice.sourceObject = source.name();
  live.voice.clip = clip;
  live.voice.oneShot = oneShot;
  live.voice.loop = !oneShot && source.loop;
  live.voice.pitch = source.pitch;
  // Volume 0.8 with scale 1.5 gives 1.2, held to 1.
  live.voice.volume = std::clamp(source.volume * volumeScale, 0.0f, 1.0f);
  live.voice.muted = source.mute;
  live.source = source;
  live.volumeScale = volumeScale;
  live.ends =
      engine.time().realTime + static_cast<double>(clip->length()) / std::max(std::abs(source.pitch), kSlowestPitch);
  backend_->start(live.voice);
  log_.add({oneShot ? AudioAction::OneShot : AudioAction::Play, live.voice, engine.time().frameCount});
  voices_.push_back(std::move(live));
  return voices_.back().voice.id;
}

void AudioSystem::stop(std::uint64_t voiceId, const AudioSource& source) {
  const auto it =
      std::find_if(voices_.begin(), voices_.end(), [voiceId](const Live& l) { return l.voice.id == voiceId; });
  if (it == voices_.end()) return;  // already over
  backend_->stop(voiceId);
  // Logged before the erase, which invalidates the iterator.
  log_.add({AudioAction::Stop, it->voice, source.engine().time().frameCount});
  voices_.erase(it);
}

void AudioSystem::endFrame(Engine& engine) {
  // The listener's volume (the games') under the player's own master volume.
  const float master = AudioListener::volume() * MasterVolume::effective();
  if (master != masterVolume_ || AudioListener::pause() != masterPaused_) {
    masterVolume_ = master;
    masterPaused_ = AudioListener::pause();
    backend_->setMaster(masterVolume_, masterPaused_);
  }
  const double now = engine.time().realTime;
  std::erase_if(voices_, [&](Live& live) {
    const AudioSource* source = live.source.get();
    // Has to come before sync(), which dereferences the source unchecked.
    if (source == nullptr || !source->isActiveAndEnabled()) {
      // The source went with its object; its sound goes too.
      backend_->stop(live.voice.id);
      log_.add({AudioAction::Stop, live.voice, engine.time().frameCount});
      return true;
    }
    // A voice that runs out gets no backend stop and no Stop record; the log shows only sounds
    // that were cut off.
    if (!live.voice.loop && now >= live.ends) return true;  // ended by itself
    sync(live, engine);
    return false;
  });
}

void AudioSystem::sync(Live& live, Engine& engine) {
  (void)engine;
  const AudioSource& source = *live.source;
  AudioVoice& v = live.voice;
  const float volume = std::clamp(source.volume * live.volumeScale, 0.0f, 1.0f);
  const bool loop = !v.oneShot && source.loop;
  // Exact comparison works because the stored values came from the same calculation on the same
  // fields.
  if (volume == v.volume && source.mute == v.muted && source.pitch == v.pitch && loop == v.loop) return;
  v.volume = volume;
  v.muted = source.mute;
  v.pitch = source.pitch;
  v.loop = loop;
  backend_->update(v);
}

}  // namespace gm
