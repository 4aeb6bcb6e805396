/*
 * Moves an object along a path by turning it toward a target node and pushing it along its own
 * forward axis, so it curves into a new heading. Each frame plays the running clip and, while
 * follow is set, steers and then checks whether the watched node has been reached. The index, the
 * steering target and the follow flag are shared by the path setters and the per-frame code.
 */
#include "rampage/Way_Points.h"

#include <algorithm>

#include "platform/animation/Animation.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

void Way_Points::onFrame() {
  playRunningClip();
  if (follow) steerTowardTarget();
}

void Way_Points::start() {
  // With a custom start and a target set, setCustomStartNode turns follow back on, so the hold
  // lasts only in the other cases.
  follow = false;
  gm::Log::debug("TrainWayPointFollow starts");
  if (isCustomStart) {
    if (objectToMoveTowards) setCustomStartNode(*objectToMoveTowards);
    return;
  }
  currentNodeTrasform = nodeAt(currentNodeIndex);
}

void Way_Points::setCustomStartNode(gm::SceneObject& customStartNode) {
  gm::Log::debug("setting new path with custom node");
  const std::string wanted = customStartNode.name();  // copied: the node may be replaced below
  const std::int32_t count = path ? static_cast<std::int32_t>(path->nodes.size()) : 0;
  for (std::int32_t i = 0; i < count; ++i) {
    gm::SceneObject* node = nodeAt(i);
    // Nodes are matched by name, and the first match wins when names repeat.
    if (node == nullptr || node->name() != wanted) continue;
    gm::Log::debug("---->customNodeIndex:" + std::to_string(i));
    currentNodeIndex = i;
    objectToMoveTowards = node;
    currentNodeTrasform = node;
    break;
  }
  // Set even when no node matched; the old index and target then stay in use.
  follow = true;
}

void Way_Points::setNewPath(PathWay& path_) {
  gm::Log::debug("setting New Path for" + name());
  path = path_;
  currentNodeIndex = 0;
  objectToMoveTowards = nodeAt(0);
  currentNodeTrasform = objectToMoveTowards;
  follow = false;
}

void Way_Points::checkAndChangeNextNode() {
  gm::SceneObject* watched = nodeAt(currentNodeIndex);
  // A null here also covers a missing path, which is why path can be dereferenced below.
  if (watched == nullptr) return;
  const std::int32_t last = static_cast<std::int32_t>(path->nodes.size()) - 1;
  if (glm::distance(transform().position(), watched->transform().position()) < 2.0f) {
    // On an open path the index stops at the last node, which stays the target.
    currentNodeIndex = std::min(currentNodeIndex + 1, last);
    objectToMoveTowards = nodeAt(currentNodeIndex);
  }
  // A circular path never steers to its last node: it goes back to the first.
  if (path->isCircular && currentNodeIndex == last) {
    // With nodes 0 to 3, coming within 2 units of node 2 makes the index 3, and this turns it into
    // 0 in the same call.
    currentNodeIndex = 0;
    objectToMoveTowards = nodeAt(0);
    currentNodeTrasform = objectToMoveTowards;
  }
}

std::string Way_Points::runningClipFor(const std::string& objectName) {
  if (objectName == "LION" || objectName == "BEAR" || objectName == "HIPPOPOTAMUS") return "run";
  if (objectName == "Deer new2") return "RunLoop";
  if (objectName == "ZEBRA") return "galop";
  if (objectName == "cheetahh" || objectName == "panther") return "Slow Run";
  if (objectName == "ELEPHANT") return "ambleTuskAttack";
  if (objectName == "Wolf") return "Run";
  return {};
}

void Way_Points::playRunningClip() {
  const std::string clip = runningClipFor(name());
  if (clip.empty()) return;
  if (auto* animation = getComponent<gm::Animation>()) animation->play(clip);
}

void Way_Points::steerTowardTarget() {
  const float dt = gm::Time::deltaTime();
  gm::Transform& self = transform();
  if (objectToMoveTowards) {
    const glm::vec3 toTarget = objectToMoveTowards->transform().position() - self.position();
    // Standing on the target gives no direction: keep the facing.
    if (glm::dot(toTarget, toTarget) > 1e-8f) {
      const glm::quat facing = gm::lookRotation(toTarget);
      // The factor is a share of the remaining turn: turnSpeed 2 at dt 0.02 closes 4 percent. The
      // clamp keeps a long frame from turning past the target.
      self.setRotation(glm::slerp(self.rotation(), facing, std::clamp(turnSpeed * dt, 0.0f, 1.0f)));
    }
  }
  // The step is taken after the turn, so it follows the new facing; a negative speed is clamped to
  // no movement.
  self.translate(glm::vec3(0.0f, 0.0f, std::clamp(speed * dt, 0.0f, 1.0f)), gm::Space::Self);
  checkAndChangeNextNode();
}

gm::SceneObject* Way_Points::nodeAt(std::int32_t index) const {
  if (!path || index < 0 || index >= static_cast<std::int32_t>(path->nodes.size())) return nullptr;
  return path->nodes[static_cast<std::size_t>(index)].get();
}
