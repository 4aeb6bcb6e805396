/*
 * Captures the disc's resting pose once, then each late frame puts the disc on the probed ground
 * and scales it by the model's height.
 */
#include "rampage/GroundShadow.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "rampage/GroundProbe.h"

namespace rampage {

void GroundShadow::onFirstFrame() {
  disc_ = getComponent<gm::MeshRenderer>();
  restPosition_ = transform().localPosition();
  restScale_ = transform().localScale();
  restLift_ = restPosition_.y;
  if (disc_) restAlpha_ = disc_->color.a;
}

void GroundShadow::onLateFrame() {
  const gm::Transform* model = transform().parent();
  if (model == nullptr) return;
  const glm::vec3 rest = model->transformPoint(restPosition_);
  const std::optional<float> ground = GroundProbe::groundBelow(model->position());
  if (!ground) return;
  const float height = std::max(0.0f, model->position().y - *ground);
  const glm::vec3 placed(rest.x, *ground + restLift_, rest.z);
  // The first frame gets past this, since height cannot be negative and lastHeight_ starts at -1.
  if (placed == lastPlaced_ && height == lastHeight_) return;  // standing still: nothing to move
  lastPlaced_ = placed;
  lastHeight_ = height;
  // With the default settings, height 2 gives 1 - 0.15 * 2 = 0.7, and from about 3.67 up the share
  // stays at 0.45.
  const float share = std::max(smallest, 1.0f - shrinkPerUnit * height);
  transform().setPosition(placed);
  transform().setLocalScale(glm::vec3(restScale_.x * share, restScale_.y, restScale_.z * share));
  if (disc_) disc_->color.a = restAlpha_ * share;
}

}  // namespace rampage
