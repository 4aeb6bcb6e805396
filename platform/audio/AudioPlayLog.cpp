/*
 * Stores play records in one vector and answers the count queries by scanning all of it, so the
 * counts cover only the records still held.
 */
#include "platform/audio/AudioPlayLog.h"

namespace gm {
namespace {
bool isStart(const AudioPlayRecord& r) { return r.action == AudioAction::Play || r.action == AudioAction::OneShot; }
// A record whose voice has no clip matches no name.
bool hasClip(const AudioPlayRecord& r, std::string_view name) { return r.voice.clip && r.voice.clip->name() == name; }
}  // namespace

void AudioPlayLog::add(AudioPlayRecord record) {
  // Room for twice the capacity; when it is full the older half goes at once.
  if (records_.capacity() < 2 * kCapacity) records_.reserve(2 * kCapacity);
  // At 8192 records the oldest 4096 go before the push, which leaves 4097; the size never passes
  // the reservation, so push_back does not reallocate.
  if (records_.size() >= 2 * kCapacity) {
    records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(kCapacity));
  }
  records_.push_back(std::move(record));
}

int AudioPlayLog::playCount(std::string_view clipName) const {
  int n = 0;
  for (const AudioPlayRecord& r : records_) n += isStart(r) && hasClip(r, clipName);
  return n;
}

int AudioPlayLog::oneShotCount(std::string_view clipName) const {
  int n = 0;
  for (const AudioPlayRecord& r : records_) n += r.action == AudioAction::OneShot && hasClip(r, clipName);
  return n;
}

int AudioPlayLog::playCountOn(std::string_view sourceObject, std::string_view clipName) const {
  int n = 0;
  for (const AudioPlayRecord& r : records_) {
    n += isStart(r) && hasClip(r, clipName) && r.voice.sourceObject == sourceObject;
  }
  return n;
}

}  // namespace gm
