#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/TransformWatch.h"

namespace gm {

class SceneObject;
class FrameBuilder;

enum class Space { Self, World };

// Position, rotation and scale of a scene object within the hierarchy.
// Axes: +X right, +Y up, +Z forward; angles are in degrees.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& sceneObject() const { return *owner_; }

  // Hierarchy
  Transform* parent() const { return parent_; }
  void setParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;
  // Child by name, or a path of names separated by '/'; inactive children included.
  Transform* find(std::string_view path) const;
  Transform* root();
  bool isChildOf(const Transform& ancestor) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);

  // Counts every change that may move the world pose (its own or an ancestor's);
  // equal counts mean the pose is the same.
  std::uint32_t changeCount() const { return changes_; }
  // One watcher per transform (the physics world); null stops watching.
  void setWatch(TransformWatch* watch);

  // The renderers at and below this transform (down to another model root)
  // are one model: a camera first tests the box around all of them, and skips
  // every part when it lies outside its view. Copied by instantiate.
  void setModelRoot(bool modelRoot) { modelRoot_ = modelRoot; }
  bool isModelRoot() const { return modelRoot_; }
  // The nearest model root at or above this transform, or null.
  const Transform* modelRoot() const;

  // Local space
  glm::vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    markWorldDirty();
  }
  glm::quat localRotation() const { return localRotation_; }
  void setLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    markWorldDirty();
  }
  glm::vec3 localScale() const { return localScale_; }
  void setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    markWorldDirty();
  }
  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(const glm::vec3& degrees);

  // World space
  glm::vec3 position() const;
  void setPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void setRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void setEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const;
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  void setForward(const glm::vec3& direction);

  glm::vec3 transformPoint(const glm::vec3& p) const;
  glm::vec3 inverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 transformDirection(const glm::vec3& d) const;
  glm::vec3 inverseTransformDirection(const glm::vec3& d) const;

  // Motion
  void lookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
  void lookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
  void rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
  void rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
  void rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
  void translate(const glm::vec3& displacement, Space space = Space::Self);

 private:
  friend class Engine;
  friend class FrameBuilder;
  // World pose, computed on demand and kept until this or an ancestor moves.
  // A dirty transform always has dirty descendants, so marking can stop early.
  struct WorldPose {
    glm::mat4 matrix{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
  };
  const WorldPose& world() const;
  void markWorldDirty();
  void addWatchedBelow(int delta);  // to this and every ancestor

  SceneObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable WorldPose world_;
  mutable bool worldDirty_ = true;
  mutable int cleanChildren_ = 0;  // children whose world pose is worked out; a dirty one has none
  std::uint32_t changes_ = 0;
  TransformWatch* watch_ = nullptr;
  int watchedBelow_ = 0;  // watched transforms in this subtree, this one included
  bool modelRoot_ = false;
  // The frame builder's note of this model root's slot in the frame it is building.
  mutable std::uint64_t modelFrame_ = 0;
  mutable std::uint32_t modelSlot_ = 0;
};

// Rotation helpers shared by the runtime and the games (degrees, Z then X then Y).
glm::quat quatFromEuler(const glm::vec3& degrees);
glm::vec3 eulerFromQuat(const glm::quat& q);
// Rotation whose forward (+Z) points along direction; identity for a zero direction.
glm::quat lookRotation(const glm::vec3& direction, const glm::vec3& up = glm::vec3(0, 1, 0));

}  // namespace gm
