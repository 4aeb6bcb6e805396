/*
 * Converts clips to 16-bit PCM chunks and plays them on 32 SDL_mixer channels. open() starts the
 * device and learns its real format. start() clears out finished voices and dead clips, gets the
 * chunk from chunkFor(), which builds it on first use, and records the channel in playing_;
 * stop(), update() and setMaster() find voices through that map. SDL_mixer reuses a channel once
 * its sound ends, so a channel's chunk is compared with the recorded one before a single voice is
 * halted or its volume set.
 */
#include "platform/audio/mixer/MixerAudioBackend.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace gm {
namespace {
constexpr int kMixerChannels = 32;

std::int16_t toPcm(float sample) {
  // The clamp keeps samples beyond full scale from overflowing 16 bits: 1.5 becomes 32767, and -1
  // becomes -32767.
  return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}
// Sound libraries (ALSA above all) write their own lines to standard error
// while they look for a device; the reason SDL gives is all the user needs.
class QuietStandardError {
 public:
  // Keeps a duplicate of the real standard error, which the destructor puts back. The descriptor
  // belongs to the whole process, so other threads' error output is lost meanwhile too.
  QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
      ::dup2(null, STDERR_FILENO);
      ::close(null);
    }
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(std::string& error) {
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no sound: ") + SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error = std::string("no sound device: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // From here on the backend's destructor closes the device and the subsystem, so the failure
  // return below needs no cleanup of its own.
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  Uint16 format = 0;
  // The device may open with another rate or channel count than the one asked for; clips are
  // converted to what it reports.
  Mix_QuerySpec(&backend->frequency_, &format, &backend->channels_);
  if (format != AUDIO_S16SYS || backend->channels_ < 1) {
    error = "the sound device does not take 16-bit samples";
    return nullptr;
  }
  Mix_AllocateChannels(kMixerChannels);
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  // Channels stop before the chunks are freed, because a playing channel reads the chunk's memory.
  Mix_HaltChannel(-1);
  for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk->chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<float> MixerAudioBackend::monoSamples(const AudioClip& clip) const {
  if (clip.samples().empty()) {
    // An empty result means there is nothing to play; chunkFor() turns it into a null chunk.
    if (clip.generatorId().empty() || !generator_) return {};
    return generator_(clip.generatorId(), frequency_);
  }
  // Fold channels to mono, then resample linearly to the device rate.
  const int channels = std::max(1, clip.channels());
  const std::size_t frames = clip.samples().size() / static_cast<std::size_t>(channels);
  std::vector<float> mono(frames);
  for (std::size_t f = 0; f < frames; ++f) {
    float sum = 0.0f;
    for (int c = 0; c < channels; ++c) sum += clip.samples()[f * static_cast<std::size_t>(channels) + c];
    mono[f] = sum / static_cast<float>(channels);
  }
  if (clip.frequency() == frequency_ || clip.frequency() <= 0 || mono.size() < 2) return mono;
  const double ratio = static_cast<double>(clip.frequency()) / frequency_;
  // A 22050 Hz clip on a 44100 Hz device has ratio 0.5, so 100 frames become 200 and output frame
  // 3 reads at 1.5, halfway between frames 1 and 2.
  std::vector<float> out(static_cast<std::size_t>(static_cast<double>(mono.size()) / ratio));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double at = static_cast<double>(i) * ratio;
    // Capped at the second-to-last frame so that lo + 1 stays inside mono.
    const auto lo = std::min(static_cast<std::size_t>(at), mono.size() - 2);
    const auto t = static_cast<float>(at - static_cast<double>(lo));
    out[i] = mono[lo] * (1.0f - t) + mono[lo + 1] * t;
  }
  return out;
}

void MixerAudioBackend::release(Mix_Chunk* chunk) {
  if (chunk == nullptr) return;
  // Mixer channels keep pointing at a chunk after it ends; none may play it once freed.
  for (int c = 0; c < kMixerChannels; ++c) {
    if (Mix_GetChunk(c) == chunk) Mix_HaltChannel(c);
  }
  // Voices on this chunk are forgotten as well, so no entry keeps a pointer to freed memory.
  for (auto it = playing_.begin(); it != playing_.end();) {
    it = it->second.chunk == chunk ? playing_.erase(it) : std::next(it);
  }
  Mix_FreeChunk(chunk);
}

Mix_Chunk* MixerAudioBackend::chunkFor(const std::shared_ptr<AudioClip>& clip) {
  auto& slot = chunks_[clip.get()];
  // The key is a bare address, which a new clip can take over, so the weak pointer must still lead
  // to this clip. A clip without samples stays cached with a null chunk and is not converted again
  // while it lives.
  if (slot && slot->clip.lock() == clip) return slot->chunk;
  if (slot) release(slot->chunk);  // a new clip where a gone one lived
  slot = std::make_unique<Chunk>();
  slot->clip = clip;
  const std::vector<float> mono = monoSamples(*clip);
  if (mono.empty()) {
    Log::debug("Sound: clip \"" + clip->name() + "\" has no samples to play");
    return nullptr;
  }
  slot->pcm.reserve(mono.size() * static_cast<std::size_t>(channels_));
  // Repeats each mono sample for every device channel: on stereo, 3 samples become 6 values.
  for (float s : mono) slot->pcm.insert(slot->pcm.end(), static_cast<std::size_t>(channels_), toPcm(s));
  // SDL_mixer does not copy the data here. The chunk points into slot->pcm, so that vector must
  // stay unchanged until the chunk is freed.
  slot->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(slot->pcm.data()),
                                  static_cast<Uint32>(slot->pcm.size() * sizeof(std::int16_t)));
  return slot->chunk;
}

void MixerAudioBackend::start(const AudioVoice& voice) {
  if (!voice.clip) return;
  forgetFinished();
  dropDeadClips();
  Mix_Chunk* chunk = chunkFor(voice.clip);
  if (chunk == nullptr) return;
  // The first -1 takes any free channel; a loop count of -1 repeats without end and 0 plays once.
  const int channel = Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0);
  if (channel < 0) return;  // every channel busy: this sound is dropped
  Playing playing{channel, chunk, voice.volume, voice.muted};
  // A channel keeps the volume its last voice set, so each start has to set its own.
  applyVolume(playing);
  playing_[voice.id] = playing;
}

void MixerAudioBackend::stop(std::uint64_t voiceId) {
  const auto it = playing_.find(voiceId);
  if (it == playing_.end()) return;
  // The channel may have finished and been reused by another voice since.
  if (Mix_Playing(it->second.channel) != 0 && Mix_GetChunk(it->second.channel) == it->second.chunk) {
    Mix_HaltChannel(it->second.channel);
  }
  playing_.erase(it);
}

void MixerAudioBackend::update(const AudioVoice& voice) {
  const auto it = playing_.find(voice.id);
  if (it == playing_.end()) return;
  it->second.volume = voice.volume;
  it->second.muted = voice.muted;
  applyVolume(it->second);
}

void MixerAudioBackend::setMaster(float volume, bool paused) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  for (const auto& [id, playing] : playing_) applyVolume(playing);
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

void MixerAudioBackend::applyVolume(const Playing& playing) const {
  if (Mix_GetChunk(playing.channel) != playing.chunk) return;
  const float v = playing.muted ? 0.0f : std::clamp(playing.volume, 0.0f, 1.0f) * master_;
  // MIX_MAX_VOLUME is 128: volume 0.5 under master 0.5 gives 0.25, which is 32.
  Mix_Volume(playing.channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void MixerAudioBackend::forgetFinished() {
  // A stale entry would match again once its channel replayed the same chunk, so start() calls
  // this before it takes a channel.
  std::erase_if(playing_, [](const auto& item) {
    return Mix_Playing(item.second.channel) == 0 || Mix_GetChunk(item.second.channel) != item.second.chunk;
  });
}

void MixerAudioBackend::dropDeadClips() {
  std::erase_if(chunks_, [this](auto& item) {
    if (!item.second->clip.expired()) return false;
    // Must come before the slot is erased, since the chunk still points into the slot's PCM data.
    release(item.second->chunk);
    return true;
  });
}

}  // namespace gm
