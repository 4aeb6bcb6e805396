/*
 * Stores the keys for one value of one part and works out that value at a given time. The
 * factories move the keys in and sort them by time; endTime and both samplers depend on that
 * order. A track fills one of two lists, quaternions for rotation() and vectors for the others,
 * and sampling blends the pair of keys that locate finds.
 */
#include "platform/animation/AnimationTrack.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace gm {
namespace {

template <class Key>
void sortByTime(std::vector<Key>& keys) {
  // Stable, so keys sharing a time keep the order they were given in, and two of them can form a
  // step.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Index of the key at or before time, and how far toward the next key (0..1).
template <class Key>
std::pair<std::size_t, float> locate(const std::vector<Key>& keys, float time) {
  // Reads front(), so callers must rule out an empty list first.
  if (time <= keys.front().time) return {0, 0.0f};
  if (time >= keys.back().time) return {keys.size() - 1, 0.0f};
  // With keys at 0, 1 and 3 and time 2, next is index 2, i is 1 and the fraction is (2 - 1) / 2 =
  // 0.5.
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
  const std::size_t i = static_cast<std::size_t>(next - keys.begin()) - 1;
  const float span = keys[i + 1].time - keys[i].time;
  return {i, span > 0.0f ? (time - keys[i].time) / span : 0.0f};
}

}  // namespace

AnimationTrack AnimationTrack::vectorTrack(std::string part, TrackProperty property, std::vector<VectorKey> keys) {
  AnimationTrack track(std::move(part), property);
  track.vectorKeys_ = std::move(keys);
  sortByTime(track.vectorKeys_);
  return track;
}

AnimationTrack AnimationTrack::position(std::string part, std::vector<VectorKey> keys) {
  return vectorTrack(std::move(part), TrackProperty::LocalPosition, std::move(keys));
}

AnimationTrack AnimationTrack::eulerAngles(std::string part, std::vector<VectorKey> keys) {
  return vectorTrack(std::move(part), TrackProperty::LocalEulerAngles, std::move(keys));
}

AnimationTrack AnimationTrack::scale(std::string part, std::vector<VectorKey> keys) {
  return vectorTrack(std::move(part), TrackProperty::LocalScale, std::move(keys));
}

AnimationTrack AnimationTrack::rotation(std::string part, std::vector<RotationKey> keys) {
  AnimationTrack track(std::move(part), TrackProperty::LocalRotation);
  track.rotationKeys_ = std::move(keys);
  sortByTime(track.rotationKeys_);
  return track;
}

float AnimationTrack::endTime() const {
  if (isRotation()) return rotationKeys_.empty() ? 0.0f : rotationKeys_.back().time;
  return vectorKeys_.empty() ? 0.0f : vectorKeys_.back().time;
}

glm::vec3 AnimationTrack::sampleVector(float time) const {
  // A track without keys gives the neutral value; a scale of 0 would collapse the part.
  if (vectorKeys_.empty()) return property_ == TrackProperty::LocalScale ? glm::vec3(1.0f) : glm::vec3(0.0f);
  const auto [i, f] = locate(vectorKeys_, time);
  // i may be the last key here, so i + 1 is read only for a positive fraction.
  if (f <= 0.0f) return vectorKeys_[i].value;
  return glm::mix(vectorKeys_[i].value, vectorKeys_[i + 1].value, f);
}

glm::quat AnimationTrack::sampleRotation(float time) const {
  // Euler keys are blended per axis in degrees before conversion, so 0 to 350 turns 350 degrees
  // forward, while slerp below takes the short way.
  if (property_ == TrackProperty::LocalEulerAngles) return quatFromEuler(sampleVector(time));
  if (rotationKeys_.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const auto [i, f] = locate(rotationKeys_, time);
  if (f <= 0.0f) return rotationKeys_[i].value;
  return glm::slerp(rotationKeys_[i].value, rotationKeys_[i + 1].value, f);
}

}  // namespace gm
