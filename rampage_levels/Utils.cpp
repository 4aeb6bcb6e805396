/*
 * Converts lengths laid out for a 960 by 640 screen to the current one. getX and getY scale each
 * axis by its own size, while getVector3 and makeMultiresObject go through acrossWidth, which
 * corrects x for the aspect ratio alone. The screen size is read on each call, so results follow a
 * resize.
 */
#include "rampage_levels/Utils.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/services/Application.h"
#include "platform/services/Screen.h"

namespace rampage {

namespace {

float screenWidth() { return static_cast<float>(gm::Screen::width()); }
float screenHeight() { return static_cast<float>(gm::Screen::height()); }
// The reference's aspect over the screen's, in the order the helpers multiply.
float acrossWidth(float v) { return v * 640.0f / 960.0f * screenWidth() / screenHeight(); }

}  // namespace

float Utils::getX(float v) { return ((v / 960.0f) * 100.0f / 100.0f) * screenWidth(); }
float Utils::getY(float v) { return ((v / 640.0f) * 100.0f / 100.0f) * screenHeight(); }
// On a 960 by 1280 screen, 64 gives 128 from getY but 64 from the width's scale, so 64 is
// returned.
float Utils::getFitY(float v) { return std::min(getY(v), v / 640.0f * screenWidth() * 640.0f / 960.0f); }
float Utils::percX(float v) { return getX(v); }
float Utils::percY(float v) { return getY(v); }

glm::vec3 Utils::getVector3(glm::vec3 v) { return glm::vec3(acrossWidth(v.x), v.y, v.z); }

// Scales the current values in place, so a second call scales x again; z becomes 0 in both scale
// and position.
void Utils::makeMultiresObject(gm::Transform& t) {
  const glm::vec3 s = t.localScale();
  const glm::vec3 p = t.localPosition();
  t.setLocalScale(glm::vec3(acrossWidth(s.x), s.y, 0.0f));
  t.setLocalPosition(glm::vec3(acrossWidth(p.x), p.y, 0.0f));
}

float Utils::getMultiObjectX(const gm::Transform& t) { return acrossWidth(t.localScale().x); }
float Utils::getMultiObjectY(const gm::Transform& t) {
  return t.localScale().y * 960.0f / 640.0f * screenWidth() / screenHeight();
}
float Utils::getMultiObjPosX(float x) { return acrossWidth(x); }

bool Utils::isBackKeyPressed() const { return gm::Input::getButtonDown("Back"); }

bool Utils::isInternetConnected() {
  const gm::NetworkReachability reach = gm::Application::internetReachability();
  return reach != gm::NetworkReachability::NotReachable;
}

}  // namespace rampage
