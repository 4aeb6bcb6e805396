#include "rampage/MultiResGameObject.h"

#include "rampage/HudUiScale.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Screen.h"

namespace rampage {

void MultiResGameObject::onEnable() {
  screenListener_ = gm::Screen::sizeChanged().add([this] { refitToScreen(); });
  if (fitReference_.stale()) refitToScreen();
}

void MultiResGameObject::onFirstFrame() {
  gm::Screen::setOrientation(gm::ScreenOrientation::LandscapeLeft);
  if (!camera) camera = gm::Camera::main();
  fitReference_.take(transform());
  fitReference_.restore(transform(), swapsWithHand);
  fitToScreen();
}

void MultiResGameObject::onDisable() { gm::Screen::sizeChanged().remove(screenListener_); }

void MultiResGameObject::fitToScreen() {
  if (isBackground) {
    fillView();
  } else {
    spreadAcross();
  }
  fitReference_.markFitted();
}

void MultiResGameObject::refitToScreen() {
  if (!fitReference_.taken()) return;  // the first frame fits it
  fitReference_.restore(transform(), swapsWithHand);
  fitToScreen();
}

void MultiResGameObject::fillView() {
  auto* sprite = getComponent<gm::SpriteRenderer>();
  if (sprite == nullptr || !camera) return;  // nothing to size, or nothing to fill
  transform().setLocalScale(glm::vec3(1.0f));
  const gm::Bounds bounds = sprite->bounds();
  if (bounds.size.x <= 0.0f || bounds.size.y <= 0.0f) return;
  const float viewHeight = 2.0f * camera->visibleHalfHeight();
  const float viewWidth =
      viewHeight / static_cast<float>(gm::Screen::height()) * static_cast<float>(gm::Screen::width());
  transform().setLocalScale(glm::vec3(viewWidth / bounds.size.x, viewHeight / bounds.size.y, 1.0f));
}

void MultiResGameObject::spreadAcross() {
  // Multiplied and divided in turn, left to right, like the buttons.
  const auto spread = [this](float value) {
    // A camera keeping a least width shows a narrower screen as one of that shape.
    if (camera &&
        camera->leastAspect * static_cast<float>(gm::Screen::height()) > static_cast<float>(gm::Screen::width())) {
      return value * static_cast<float>(DefaultScreenHeight) / static_cast<float>(DefaultScreenWidth) *
             camera->leastAspect;
    }
    return value * static_cast<float>(DefaultScreenHeight) / static_cast<float>(DefaultScreenWidth) *
           static_cast<float>(gm::Screen::width()) / static_cast<float>(gm::Screen::height());
  };
  const auto spreadScale = [&](float value) {
    const float spreadValue = spread(value);
    if (maxScaleSpread <= 0.0f) return spreadValue;
    return std::min(spreadValue, value * maxScaleSpread);
  };
  gm::Transform& t = transform();
  if (MultiresScale) {
    glm::vec3 s = t.localScale();
    const float restingY = s.y;
    s.x = spreadScale(s.x);
    if (maintainAspectRation) s.y = spreadScale(s.y);
    const float player = hudUiScaleFor(t);
    // Kept in shape, depth follows too: a round control's touch sphere takes
    // its largest axis, and an untouched depth would make it wider than drawn.
    if (maintainAspectRation && restingY != 0.0f) s.z *= s.y * player / restingY;
    t.setLocalScale(glm::vec3(s.x * player, s.y * player, s.z));
  }
  if (MultiresScale && maintainAspectRation) {
    const float sixteenByNine = maxScaleSpread > 0.0f ? maxScaleSpread : kSixteenByNineSpread;
    growToUprightWidth(fitReference_.scale().x * sixteenByNine * hudUiScaleFor(t));
  }
  if (MultiresPosition) {
    glm::vec3 p = t.localPosition();
    p.x = spread(p.x);
    t.setLocalPosition(p);
  }
}

// Both ways alike, so the panel keeps its shape; `largest` is its scale at 16:9.
void MultiResGameObject::growToUprightWidth(float largest) {
  const auto width = static_cast<float>(gm::Screen::width());
  const auto height = static_cast<float>(gm::Screen::height());
  if (uprightWidth <= 0.0f || width >= height) return;
  constexpr float kMargin = 0.94f;  // of the screen's width
  const float filling = std::min(kMargin * viewHeight * width / height / uprightWidth, largest);
  gm::Transform& t = transform();
  const glm::vec3 s = t.localScale();
  if (s.x <= 0.0f || filling <= s.x) return;
  t.setLocalScale(s * (filling / s.x));
}

}  // namespace rampage
