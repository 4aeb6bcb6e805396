/*
 * Gathers path nodes by a recursive walk that lists each parent before its children.
 */
#include "rampage/PathWay.h"

void PathWay::onFirstFrame() {
  std::vector<gm::Ref<gm::SceneObject>> all;
  collectActive(transform(), all);
  // The path object itself is not a node.
  nodes.assign(all.begin() + 1, all.end());
}

void PathWay::collectActive(gm::Transform& from, std::vector<gm::Ref<gm::SceneObject>>& out) const {
  // Stops the descent too, so nothing below an inactive object is listed.
  if (!from.sceneObject().activeInHierarchy()) return;
  out.emplace_back(from.sceneObject());
  for (gm::Transform* child : from.children()) collectActive(*child, out);
}
