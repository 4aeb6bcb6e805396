/*
 * Mirrors the element from a remembered home placement, so repeated calls never flip it back and
 * forth.
 */
#include "scenes/settings/HandedPlacement.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Handedness.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/services/Screen.h"

void HandedPlacement::onEnable() {
  screenListener_ = gm::Screen::sizeChanged().add([this] { place(); });
  place();
}

void HandedPlacement::onDisable() { gm::Screen::sizeChanged().remove(screenListener_); }

// Only the x of each is mirrored: what else moves the element (a banner's band) keeps its own axis.
void HandedPlacement::place() {
  auto* rect = getComponent<gm::RectTransform>();
  if (rect == nullptr) return;
  // Taken once, before the first mirroring; reading it later would take a mirrored placement for
  // home.
  if (!homeTaken_) {
    anchorMin_ = rect->anchorMin;
    anchorMax_ = rect->anchorMax;
    pivot_ = rect->pivot;
    position_ = rect->anchoredPosition;
    homeTaken_ = true;
  }
  const bool left = gm::Handedness::leftHanded();
  // Min and max trade places to stay in order: anchors 0.7 to 1.0 become 0.0 to 0.3.
  rect->anchorMin.x = left ? 1.0f - anchorMax_.x : anchorMin_.x;
  rect->anchorMax.x = left ? 1.0f - anchorMin_.x : anchorMax_.x;
  rect->pivot.x = left ? 1.0f - pivot_.x : pivot_.x;
  rect->anchoredPosition.x = left ? -position_.x : position_.x;
}
