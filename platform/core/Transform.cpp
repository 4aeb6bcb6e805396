/*
 * Stores each transform's local pose and works out its world pose only when read, caching it until
 * the transform or an ancestor changes. World-space setters convert to local values through the
 * parent and go through the local setters, which end in markWorldDirty. That call spreads
 * staleness down the tree and tells watchers, using cleanChildren_ and watchedBelow_ to skip
 * branches with nothing to do. Both counts must be kept exact whenever a pose is computed, a
 * watcher is set or a parent changes.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace gm {

glm::quat quatFromEuler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 eulerFromQuat(const glm::quat& q) {
  // Inverse of Y * X * Z: read the angles off the rotation matrix.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // The third column of Y * X * Z has -sin(x) in its middle row, so a pitch of 30 degrees reads
  // -0.5 there and gives 0.5 here. The clamp stops rounding just past 1 from making asin return
  // NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // From about 89.2 degrees of pitch, up or down, Y and Z turn about nearly the same axis and
    // cannot be told apart. Z stays 0 and Y takes the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    // Angles end in 0 up to but not including 360, so -30 becomes 330. The second test must follow
    // the first: a tiny negative angle plus 360 rounds to exactly 360 and has to become 0.
    if (deg[i] < 0.0f) deg[i] += 360.0f;
    if (deg[i] >= 360.0f) deg[i] -= 360.0f;
  }
  return deg;
}

glm::quat lookRotation(const glm::vec3& direction, const glm::vec3& up) {
  if (glm::length(direction) < 1e-6f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 f = glm::normalize(direction);
  glm::vec3 u = up;
  // An up vector almost parallel to the direction gives a cross product near zero, which cannot be
  // normalized. Looking straight up with the default up therefore switches to +Z as the helper.
  // The up vector passed in must have a length.
  if (std::abs(glm::dot(f, glm::normalize(up))) > 0.9999f)
    u = std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
  const glm::vec3 r = glm::normalize(glm::cross(u, f));
  const glm::vec3 realUp = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, realUp, f)));
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent != nullptr && parent->isChildOf(*this)) {
    // Under itself or its own descendant the tree would become a loop.
    Log::error("setParent: \"" + owner_->name() + "\" cannot go under \"" + parent->owner_->name() +
               "\", which is itself or one of its descendants; the hierarchy is left as it was");
    return;
  }
  // The world pose has to be read before the links change, since afterwards it would be computed
  // through the new parent.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  const int watched = watchedBelow_;
  // Dirty before it moves: the old parent stops counting it among its clean
  // children, and the new one never has to.
  markWorldDirty();
  if (parent_ != nullptr) {
    // The whole subtree's watcher count leaves the old chain of ancestors here and joins the new
    // chain below, so both chains stay exact.
    parent_->addWatchedBelow(-watched);
    std::erase(parent_->children_, this);
  }
  parent_ = parent;
  if (parent_ != nullptr) {
    parent_->children_.push_back(this);
    parent_->addWatchedBelow(watched);
  }
  // Watchers are told a second time, now that the new parent is in place.
  markWorldDirty();
  if (worldPositionStays) {
    setPosition(worldPos);
    setRotation(worldRot);
    const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // Dividing by the parent's size and then applying its sign keeps mirroring right: world scale
    // 3 under parent scale -2 gives -1.5, and -2 * -1.5 is 3 again. The lower bound avoids
    // division by zero.
    setLocalScale(worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale));
  }
  // This comes last because activation callbacks may run and must find the links and pose
  // finished.
  owner_->hierarchyChanged();
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->sceneObject().name() != head) continue;
    if (slash == std::string_view::npos) return c;
    // Siblings may share a name, so when the rest of the path is missing under one match, the
    // search goes on to the next.
    if (Transform* found = c->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

int Transform::siblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::setSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& list = parent_->children_;
  std::erase(list, this);
  // The index counts positions after removal: moving A to 1 in A, B, C first leaves B, C and then
  // gives B, A, C. Too large an index means last.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

glm::vec3 Transform::localEulerAngles() const { return eulerFromQuat(localRotation_); }
void Transform::setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(quatFromEuler(degrees)); }

const Transform::WorldPose& Transform::world() const {
  if (!worldDirty_) return world_;
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
  if (parent_ != nullptr) {
    // Reading the parent first brings all ancestors up to date, which keeps the rule that a clean
    // transform has no dirty ancestor.
    const WorldPose& p = parent_->world();
    world_.matrix = p.matrix * local;
    world_.rotation = p.rotation * localRotation_;
    // Scale is multiplied axis by axis, so with a rotated child under an unevenly scaled parent it
    // only approximates the stretch held in the matrix.
    world_.scale = p.scale * localScale_;
  } else {
    world_ = WorldPose{local, localRotation_, localScale_};
  }
  worldDirty_ = false;
  // Counted once per change from dirty to clean, matching the decrement in markWorldDirty.
  if (parent_ != nullptr) ++parent_->cleanChildren_;
  return world_;
}

void Transform::markWorldDirty() {
  ++changes_;
  // The watcher is called before the cached pose is marked stale, so it should note the transform
  // and read the pose later.
  if (watch_ != nullptr) watch_->transformMoved(*this);
  const bool wasDirty = worldDirty_;
  if (!wasDirty) {
    worldDirty_ = true;
    if (parent_ != nullptr) --parent_->cleanChildren_;
  }
  // Below a dirty transform everything is dirty already; only watchers there
  // still need telling. A dirty child of a clean one is the same, and its
  // count has moved since anyone last read its pose: with no child clean and
  // none watched, no child needs a visit (a crowd's unread parts are not
  // walked at each move).
  const int watchedChildren = watchedBelow_ - (watch_ != nullptr ? 1 : 0);
  if (cleanChildren_ == 0 && watchedChildren == 0) return;
  for (Transform* child : children_) {
    // With one clean child, one dirty child and one dirty child that has a watcher below it, the
    // first and third are visited.
    if (child->watchedBelow_ > 0 || !child->worldDirty_) child->markWorldDirty();
  }
}

const Transform* Transform::modelRoot() const {
  const Transform* t = this;
  while (t != nullptr && !t->modelRoot_) t = t->parent_;
  return t;
}

void Transform::setWatch(TransformWatch* watch) {
  // Swapping one watcher for another gives 0, so the ancestors' counts change only when watching
  // starts or stops.
  const int delta = (watch != nullptr ? 1 : 0) - (watch_ != nullptr ? 1 : 0);
  watch_ = watch;
  if (delta != 0) addWatchedBelow(delta);
}

void Transform::addWatchedBelow(int delta) {
  for (Transform* t = this; t != nullptr; t = t->parent_) t->watchedBelow_ += delta;
}

glm::vec3 Transform::position() const { return glm::vec3(world().matrix[3]); }

void Transform::setPosition(const glm::vec3& p) {
  // The parent's matrix needs an inverse, so none of its scale axes may be zero. Under an
  // unrotated, unscaled parent at x = 10, world x = 12 becomes local x = 2.
  setLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}

glm::quat Transform::rotation() const { return world().rotation; }

void Transform::setRotation(const glm::quat& q) {
  // World rotation is parent * local, so the parent's inverse must be multiplied on the left.
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const { return eulerFromQuat(rotation()); }
void Transform::setEulerAngles(const glm::vec3& degrees) { setRotation(quatFromEuler(degrees)); }

glm::vec3 Transform::lossyScale() const { return world().scale; }

glm::mat4 Transform::localToWorldMatrix() const { return world().matrix; }

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

void Transform::setForward(const glm::vec3& direction) { setRotation(lookRotation(direction)); }

glm::vec3 Transform::transformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::inverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
// Only rotation applies, so a direction keeps its length whatever the scale, unlike
// transformPoint.
glm::vec3 Transform::transformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::inverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

void Transform::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  setRotation(lookRotation(target - position(), worldUp));
}
void Transform::lookAt(const Transform& target, const glm::vec3& worldUp) { lookAt(target.position(), worldUp); }

void Transform::rotate(const glm::vec3& axis, float degrees, Space space) {
  if (glm::length(axis) < 1e-6f) return;
  const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    // After a 90 degree turn about Y, a Self turn about X goes round world -Z.
    setLocalRotation(localRotation_ * q);
  } else {
    setRotation(q * rotation());
  }
}

void Transform::rotate(const glm::vec3& eulerDegrees, Space space) {
  const glm::quat q = quatFromEuler(eulerDegrees);
  if (space == Space::Self) {
    setLocalRotation(localRotation_ * q);
  } else {
    setRotation(q * rotation());
  }
}

void Transform::rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  if (glm::length(axis) < 1e-6f) return;
  const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  // The offset from the point is turned, then the object itself by the same amount: (2, 0, 0)
  // turned 90 degrees about Y round the origin lands on (0, 0, -2).
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::translate(const glm::vec3& displacement, Space space) {
  // A Self displacement is turned but not scaled, so its length stays in world units.
  const glm::vec3 world = space == Space::Self ? rotation() * displacement : displacement;
  setPosition(position() + world);
}

}  // namespace gm
