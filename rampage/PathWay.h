#pragma once
#include <tuple>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// Turns the active objects below its own object into an ordered list of path
// nodes, depth-first in child order. (Development lines between the nodes are
// not drawn: the window has no diagnostic line pass.)
class PathWay : public gm::Behaviour {
 public:
  std::vector<gm::Ref<gm::SceneObject>> nodes;  // filled on the first frame
  bool isCircular = false;                      // read by the followers only

  void onFirstFrame() override;

  auto references() { return std::tie(nodes); }

 private:
  void collectActive(gm::Transform& from, std::vector<gm::Ref<gm::SceneObject>>& out) const;
};
