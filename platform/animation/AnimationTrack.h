#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gm {

// Which local value of a part a track drives.
enum class TrackProperty { LocalPosition, LocalRotation, LocalEulerAngles, LocalScale };

struct VectorKey {
  float time = 0.0f;  // seconds from the start of the clip
  glm::vec3 value{0.0f};
};

struct RotationKey {
  float time = 0.0f;  // seconds from the start of the clip
  glm::quat value{1.0f, 0.0f, 0.0f, 0.0f};
};

// Keys for one local value of one part of a model, linearly interpolated and
// held flat before the first and after the last key. The part is the
// animated object itself (empty name), a descendant found by name, or a
// '/'-separated path of child names.
class AnimationTrack {
 public:
  static AnimationTrack position(std::string part, std::vector<VectorKey> keys);
  static AnimationTrack eulerAngles(std::string part, std::vector<VectorKey> keys);  // degrees
  static AnimationTrack scale(std::string part, std::vector<VectorKey> keys);
  static AnimationTrack rotation(std::string part, std::vector<RotationKey> keys);

  const std::string& part() const { return part_; }
  TrackProperty property() const { return property_; }
  bool isRotation() const { return property_ == TrackProperty::LocalRotation; }
  float endTime() const;  // time of the last key

  glm::vec3 sampleVector(float time) const;    // position, euler angles or scale
  glm::quat sampleRotation(float time) const;  // any rotation track, euler ones included

 private:
  AnimationTrack(std::string part, TrackProperty property) : part_(std::move(part)), property_(property) {}
  static AnimationTrack vectorTrack(std::string part, TrackProperty property, std::vector<VectorKey> keys);

  std::string part_;
  TrackProperty property_;
  std::vector<VectorKey> vectorKeys_;
  std::vector<RotationKey> rotationKeys_;
};

}  // namespace gm
