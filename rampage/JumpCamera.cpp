/*
 * Lowers the camera within its parent by the part of a jump it should not follow, measured against
 * the smallest ground clearance seen so far.
 */
#include "rampage/JumpCamera.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "rampage/GroundProbe.h"

namespace rampage {

void JumpCamera::onFirstFrame() { restPosition_ = transform().localPosition(); }

void JumpCamera::onLateFrame() {
  const gm::Transform* root = transform().parent();
  if (root == nullptr) return;
  const std::optional<float> ground = GroundProbe::groundBelow(root->position());
  if (!ground) return;
  const float above = root->position().y - *ground;
  standing_ = measured_ ? std::min(standing_, above) : above;
  measured_ = true;
  const float jumped = std::max(0.0f, above - standing_);
  if (jumped == lastJumped_) return;  // on the ground, or at the same height: the camera stays
  lastJumped_ = jumped;
  const float scaleY = std::max(root->localScale().y, 1e-4f);
  // Divided by the root's scale because the offset is local: at scale 1, a jump of 2 with follow
  // 0.45 lowers it by 1.1.
  transform().setLocalPosition(restPosition_ - glm::vec3(0.0f, (1.0f - follow) * jumped / scaleY, 0.0f));
}

}  // namespace rampage
