#pragma once
#include <cstddef>
#include <vector>
#include <string>
#include <string_view>

#include "platform/audio/AudioVoice.h"

namespace gm {

enum class AudioAction { Play, OneShot, Stop };

struct AudioPlayRecord {
  AudioAction action = AudioAction::Play;
  AudioVoice voice;
  int frame = 0;
};

// The recent starts and stops of every source, whatever the backend; tests
// ask "was the hit sound played". Keeps at least the latest kCapacity
// records, oldest first, in storage it keeps, so a steady frame's plays do
// not reach the heap.
class AudioPlayLog {
 public:
  static constexpr std::size_t kCapacity = 4096;

  void add(AudioPlayRecord record);
  const std::vector<AudioPlayRecord>& records() const { return records_; }
  void clear() { records_.clear(); }

  // Plays and one-shots of a clip of this name (muted ones included).
  int playCount(std::string_view clipName) const;
  int oneShotCount(std::string_view clipName) const;
  bool wasPlayed(std::string_view clipName) const { return playCount(clipName) > 0; }
  // Plays and one-shots of a clip on the source of an object.
  int playCountOn(std::string_view sourceObject, std::string_view clipName) const;

 private:
  std::vector<AudioPlayRecord> records_;
};

}  // namespace gm
