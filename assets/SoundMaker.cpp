/*
 * Synthesises the games' sounds from sine waves and noise. SoundMaker::samples matches an id to a
 * generator, which sizes a Synth buffer for the sound's length and fills it sample by sample.
 * SoundMaker::clip runs the same path at a fixed rate and wraps the result in an AudioClip.
 * Generators share no state, and those using noise start their own Noise from the same seed, so
 * results repeat exactly.
 */
#include "assets/SoundMaker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "platform/audio/AudioClip.h"

namespace gm {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr int kClipRate = 22050;

// A small deterministic noise source, so every run sounds (and tests) the same.
class Noise {
 public:
  // Steps the state with 32-bit wraparound and keeps the upper 24 bits, which vary better than the
  // low ones and fit a float exactly. Dividing by 2^23 gives 0 up to 2, so the result is from -1
  // up to but not including 1.
  float next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  std::uint32_t state_ = 0x2545F491u;
};

struct Synth {
  int rate;
  std::vector<float> out;

  // Truncates to whole samples: 0.35 s at 22050 Hz gives 7717.
  std::size_t count(float seconds) const { return static_cast<std::size_t>(seconds * static_cast<float>(rate)); }
  float t(std::size_t i) const { return static_cast<float>(i) / static_cast<float>(rate); }
  void resize(float seconds) { out.assign(count(seconds), 0.0f); }
};

// Rises linearly to 1 over the attack, then falls linearly to 0 at length. With 0.15 and 1.4, t =
// 0.775 gives 1 - 0.625 / 1.25 = 0.5. The 0.001 floor avoids dividing by zero when the two are
// equal.
float envelope(float t, float attack, float length) {
  if (t < attack) return t / attack;
  return std::max(0.0f, 1.0f - (t - attack) / std::max(length - attack, 0.001f));
}

std::vector<float> roar(int rate) {
  Synth s{rate, {}};
  s.resize(1.4f);
  Noise noise;
  float phase = 0.0f;
  float low = 0.0f;
  for (std::size_t i = 0; i < s.out.size(); ++i) {
    const float t = s.t(i);
    const float pitch = 90.0f + 40.0f * std::sin(kTau * 0.7f * t) - 30.0f * t;
    // The pitch moves, from 90 Hz at the start to about 43 Hz at the end, so the phase is summed
    // step by step; sin(kTau * pitch * t) would bend the pitch wrongly.
    phase += kTau * pitch / static_cast<float>(rate);
    low += 0.08f * (noise.next() - low);  // rumbling, low-passed noise
    const float growl = std::sin(phase) + 0.5f * std::sin(2.0f * phase) + 0.3f * std::sin(3.0f * phase);
    s.out[i] =
        0.45f * envelope(t, 0.15f, 1.4f) * (0.6f * growl * (0.7f + 0.3f * std::sin(kTau * 23.0f * t)) + 1.5f * low);
  }
  return s.out;
}

std::vector<float> hit(int rate) {
  Synth s{rate, {}};
  s.resize(0.35f);
  Noise noise;
  for (std::size_t i = 0; i < s.out.size(); ++i) {
    const float t = s.t(i);
    // The effective pitch is the slope of the phase, 120 - 300t, so the thump drops from 120 Hz to
    // 15 Hz over 0.35 s.
    const float thump = std::sin(kTau * (120.0f - 150.0f * t) * t);
    s.out[i] = 0.8f * std::exp(-12.0f * t) * (0.7f * thump + 0.3f * noise.next());
  }
  return s.out;
}

std::vector<float> wood(int rate) {
  Synth s{rate, {}};
  s.resize(0.3f);
  Noise noise;
  for (std::size_t i = 0; i < s.out.size(); ++i) {
    const float t = s.t(i);
    const float knock = std::sin(kTau * 420.0f * t) + 0.6f * std::sin(kTau * 1130.0f * t);
    s.out[i] = 0.6f * std::exp(-25.0f * t) * (0.7f * knock + 0.3f * noise.next());
  }
  return s.out;
}

std::vector<float> click(int rate) {
  Synth s{rate, {}};
  s.resize(0.06f);
  for (std::size_t i = 0; i < s.out.size(); ++i) {
    const float t = s.t(i);
    s.out[i] = 0.5f * std::exp(-80.0f * t) * std::sin(kTau * 1800.0f * t);
  }
  return s.out;
}

std::vector<float> shot(int rate) {
  Synth s{rate, {}};
  s.resize(0.6f);
  Noise noise;
  float smooth = 0.0f;
  for (std::size_t i = 0; i < s.out.size(); ++i) {
    const float t = s.t(i);
    smooth += 0.3f * (noise.next() - smooth);
    // The first 10 ms are raw noise for the crack, then the smoothed noise takes over, raised by
    // 1.6 because smoothing lowers its level.
    s.out[i] = 0.9f * std::exp(-9.0f * t) * (t < 0.01f ? noise.next() : smooth * 1.6f);
  }
  return s.out;
}

// Plays equal-length notes in turn. For "win", t = 0.32 falls in note 2 (784 Hz), 0.02 s into it.
// An empty list gives no samples, so the loop never runs.
std::vector<float> melody(int rate, const std::vector<float>& notes, float noteSeconds, float volume) {
  Synth s{rate, {}};
  s.resize(noteSeconds * static_cast<float>(notes.size()));
  for (std::size_t i = 0; i < s.out.size(); ++i) {
    const float t = s.t(i);
    // The limit keeps rounding at the very end from indexing past the last note.
    const auto n = std::min(static_cast<std::size_t>(t / noteSeconds), notes.size() - 1);
    const float local = t - static_cast<float>(n) * noteSeconds;
    const float f = notes[n];
    // A frequency of 0 is a rest; the buffer already holds silence.
    if (f <= 0.0f) continue;
    const float tone = std::sin(kTau * f * t) + 0.3f * std::sin(kTau * 2.0f * f * t);
    // The envelope is 0 where notes meet, which hides the jump in the wave as the frequency
    // changes.
    s.out[i] = volume * envelope(local, 0.01f, noteSeconds) * tone;
  }
  return s.out;
}

std::vector<float> music(int rate) {
  // Eight bars of a minor pentatonic riff over a drone; loops seamlessly.
  const std::vector<float> riff{220.0f, 261.6f, 293.7f, 329.6f, 392.0f, 329.6f, 293.7f, 261.6f,
                                220.0f, 0.0f,   196.0f, 220.0f, 261.6f, 220.0f, 196.0f, 0.0f};
  std::vector<float> lead = melody(rate, riff, 0.25f, 0.18f);
  for (std::size_t i = 0; i < lead.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    // The drone completes 440 cycles and its wobble 2 in the 4 seconds, so both meet their own
    // start when looped.
    lead[i] += 0.08f * std::sin(kTau * 110.0f * t) * (0.8f + 0.2f * std::sin(kTau * 0.5f * t));
  }
  return lead;
}

}  // namespace

// Keep this list in step with the ids that samples handles.
const std::vector<std::string_view>& SoundMaker::ids() {
  static const std::vector<std::string_view> all{"roar", "hit", "wood", "click", "shot", "win", "lose", "music"};
  return all;
}

std::vector<float> SoundMaker::samples(std::string_view id, int frequency) {
  // The rate is a divisor in the generators, so zero or less yields no samples.
  if (frequency <= 0) return {};
  if (id == "roar") return roar(frequency);
  if (id == "hit") return hit(frequency);
  if (id == "wood") return wood(frequency);
  if (id == "click") return click(frequency);
  if (id == "shot") return shot(frequency);
  if (id == "win") return melody(frequency, {523.3f, 659.3f, 784.0f, 1046.5f}, 0.15f, 0.35f);
  if (id == "lose") return melody(frequency, {392.0f, 349.2f, 311.1f, 261.6f}, 0.25f, 0.35f);
  if (id == "music") return music(frequency);
  return {};
}

std::shared_ptr<AudioClip> SoundMaker::clip(std::string_view id) {
  std::vector<float> made = samples(id, kClipRate);
  if (made.empty()) return nullptr;
  return AudioClip::fromSamples(std::string(id), std::move(made), kClipRate, 1);
}

}  // namespace gm
