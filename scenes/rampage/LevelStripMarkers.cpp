/*
 * Keeps the chosen frame and the strip's position in step with the player's input. onFrame notes
 * the strip's x when a press begins, and swiped measures how far it has moved since. onLateFrame
 * then sets the frame on the chosen picture and, once neither a press nor a tween holds the strip,
 * slides it back between its two end positions.
 */
#include "scenes/rampage/LevelStripMarkers.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/TweenFacility.h"
#include "platform/input/Input.h"
#include "platform/services/Screen.h"

void LevelStripMarkers::onFrame() {
  const bool touchBegan = gm::Input::touchCount() > 0 && gm::Input::getTouch(0).phase == gm::TouchPhase::Began;
  if (touchBegan || gm::Input::getMouseButtonDown(0)) pressX_ = stripX();
}

bool LevelStripMarkers::swiped() const { return std::abs(stripX() - pressX_) > kTapSlack; }

float LevelStripMarkers::stripX() const {
  return levels && levels->imagesObj ? levels->imagesObj->transform().position().x : 0.0f;
}

float LevelStripMarkers::firstInPlace() const {
  return gm::Screen::width() < gm::Screen::height() ? uprightMaxX : maxX;
}

// Measured on the pictures, which spread to the screen's shape on their first frame.
float LevelStripMarkers::minX() const {
  const auto& images = levels->LevelImages;
  // With fewer than two pictures there is no spacing to measure, so both ends become the same
  // place.
  if (images.size() < 2 || !images.front() || !images.back() || !images[1]) return firstInPlace();
  const float first = images.front()->transform().position().x;
  const float span = images.back()->transform().position().x - first;
  const float spacing = images[1]->transform().position().x - first;
  // With fifteen pictures 4.2 apart and a start of 994.4 this is 994.4 - 58.8 + 12.6 = 948.2: the
  // twelfth picture then stands where the first one did.
  return firstInPlace() - span + static_cast<float>(kPicturesAtTheEnd) * spacing;
}

void LevelStripMarkers::onLateFrame() {
  if (!levels) return;
  followChoice();
  keepInView();
}

void LevelStripMarkers::followChoice() {
  // A negative selection turns into a huge index here, which the range check below rejects.
  const auto index = static_cast<std::size_t>(levels->selectedLevel);
  if (!frame || index >= levels->LevelImages.size() || !levels->LevelImages[index]) return;
  const gm::Transform& picture = levels->LevelImages[index]->transform();
  const glm::vec3 at = picture.position();
  frame->transform().setPosition(glm::vec3(at.x, at.y, frame->transform().position().z));
  const glm::vec3 size = picture.localScale();
  frame->transform().setLocalScale(glm::vec3(glm::vec2(size) * frameOverPicture, size.z));
}

void LevelStripMarkers::keepInView() {
  gm::SceneObject* strip = levels->imagesObj.get();
  // Also keeps the return slide from being started anew on each frame while it runs.
  if (strip == nullptr || gm::TweenFacility::count(*strip) > 0) return;
  if (gm::Input::touchCount() > 0 || gm::Input::getMouseButton(0)) return;  // the player is dragging it
  const float x = strip->transform().position().x;
  // With few pictures minX can exceed the start; the inner min keeps the bounds in the order
  // std::clamp requires.
  const float inView = std::clamp(x, std::min(minX(), firstInPlace()), firstInPlace());
  // Exact comparison works, since clamp hands back x itself when it is within the bounds.
  if (inView == x) return;
  gm::TweenSettings settings;
  settings.time = kReturnSeconds;
  settings.easeType = gm::EaseType::EaseOutBack;
  gm::TweenFacility::moveTo(*strip, gm::TweenVector(inView, std::nullopt, std::nullopt), settings);
}
