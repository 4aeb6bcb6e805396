#include "rampage/MultiresolutionObject.h"

#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Screen.h"

void MultiresolutionObject::onFirstFrame() {
  x = 800.0f;
  y = 480.0f;
  gm::Screen::setOrientation(gm::ScreenOrientation::LandscapeLeft);
  render = getComponent<gm::SpriteRenderer>();
  // Multiplied and divided in turn, left to right, like the buttons.
  const auto spread = [this](float value) {
    return value * y / x * static_cast<float>(gm::Screen::width()) / static_cast<float>(gm::Screen::height());
  };
  gm::Transform& t = transform();
  glm::vec3 s = t.localScale();
  s.x = spread(s.x);
  t.setLocalScale(s);
  glm::vec3 p = t.localPosition();
  p.x = spread(p.x);
  t.setLocalPosition(p);
}

void MultiresolutionObject::onCloned(const gm::CloneMap& map) { render = map.remap(render); }
