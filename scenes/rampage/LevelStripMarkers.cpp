#include "scenes/rampage/LevelStripMarkers.h"

#include <algorithm>

#include "platform/animation/TweenFacility.h"
#include "platform/input/Input.h"

void LevelStripMarkers::onLateFrame() {
  if (!levels) return;
  followChoice();
  keepInView();
}

void LevelStripMarkers::followChoice() {
  const auto index = static_cast<std::size_t>(levels->selectedLevel);
  if (!frame || index >= levels->LevelImages.size() || !levels->LevelImages[index]) return;
  const glm::vec3 at = levels->LevelImages[index]->transform().position();
  frame->transform().setPosition(glm::vec3(at.x, at.y, frame->transform().position().z));
}

void LevelStripMarkers::keepInView() {
  gm::SceneObject* strip = levels->imagesObj.get();
  if (strip == nullptr || gm::TweenFacility::count(*strip) > 0) return;
  if (gm::Input::touchCount() > 0 || gm::Input::getMouseButton(0)) return;  // the player is dragging it
  const float x = strip->transform().position().x;
  const float inView = std::clamp(x, minX, maxX);
  if (inView == x) return;
  gm::TweenSettings settings;
  settings.time = kReturnSeconds;
  settings.easeType = gm::EaseType::EaseOutBack;
  gm::TweenFacility::moveTo(*strip, gm::TweenVector(inView, std::nullopt, std::nullopt), settings);
}
