#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "rampage/PathWay.h"

// Steers its object from node to node of a PathWay and keeps its running clip
// playing, chosen by the object's name. Animals and hunters run on it.
class Way_Points : public gm::Behaviour {
 public:
  gm::Ref<gm::SceneObject> objectToMoveTowards;  // current steering target
  gm::Ref<PathWay> path;
  float speed = 0.0f;      // units per second, never more than 1 unit per frame
  float turnSpeed = 0.0f;  // factor of the turn toward the target per second
  std::int32_t currentNodeIndex = 0;
  bool isCustomStart = false;

  void onFrame() override;

  // Puts the follower on hold at its start node; callers run it, the engine does not.
  void start();
  void setCustomStartNode(gm::SceneObject& customStartNode);
  void setNewPath(PathWay& path_);
  void checkAndChangeNextNode();

  bool isFollowing() const { return follow; }
  const gm::Ref<gm::SceneObject>& currentNode() const { return currentNodeTrasform; }
  auto references() { return std::tie(objectToMoveTowards, path, currentNodeTrasform); }

  // The running clip of an animal model by its object name; empty for other names.
  static std::string runningClipFor(const std::string& objectName);

 private:
  void playRunningClip();
  void steerTowardTarget();
  gm::SceneObject* nodeAt(std::int32_t index) const;

  gm::Ref<gm::SceneObject> currentNodeTrasform;
  bool follow = true;
};
