/*
 * Wraps a focus target's showFocus so that gaining the focus shows an outline and losing it hides
 * the outline. The ring is looked up by name under the button and built only when the focus
 * arrives and none is there; later changes just switch it on and off. Both kinds of button share
 * this path and differ in the builder, which measures either the button's scale or its canvas
 * rectangle.
 */
#include "scenes/focus/FocusRing.h"

#include <cmath>
#include <string>

#include "platform/physics/Layers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiImage.h"
#include "scenes/rampage/HudTextures.h"

namespace {

const gm::Color kRingColor(1.0f, 0.93f, 0.35f);
constexpr float kSpriteMargin = 0.16f;     // HUD units round the button
constexpr float kSpriteThickness = 0.12f;  // HUD units
constexpr float kUiMargin = 7.0f;          // canvas units
constexpr float kUiThickness = 6.0f;

std::string sizeName(const char* kind, glm::vec2 size) {
  return std::string("FocusRing ") + kind + " " + std::to_string(std::lround(size.x * 100.0f)) + "x" +
         std::to_string(std::lround(size.y * 100.0f));
}

gm::SceneObject* ringOf(gm::SceneObject& button) {
  gm::Transform* found = button.transform().find(FocusRing::kName);
  return found != nullptr ? &found->sceneObject() : nullptr;
}

// The button's size is its scale: its picture is one unit square.
gm::SceneObject& makeSpriteRing(gm::SceneObject& button) {
  const glm::vec3 scale = button.transform().localScale();
  const glm::vec2 size(std::abs(scale.x), std::abs(scale.y));
  const glm::vec2 outer = size + glm::vec2(2.0f * kSpriteMargin);
  gm::SceneObject& ring = gm::SceneObject::create(FocusRing::kName, &button.transform());
  ring.setLayer(button.layer());
  ring.transform().setLocalPosition(glm::vec3(0.0f, 0.0f, -0.15f));  // in front of the caption
  // The ring inherits the button's scale, so its own is a ratio: a 2 by 1 button has an outer size
  // of 2.32 by 1.32, and the ring's scale is 1.16 by 1.32. Neither side of the button may be zero.
  ring.transform().setLocalScale(glm::vec3(outer.x / size.x, outer.y / size.y, 1.0f));
  const auto* picture = button.getComponent<gm::SpriteRenderer>();
  ring.addComponent<gm::SpriteRenderer>([&](gm::SpriteRenderer& renderer) {
    renderer.sprite = HudTextures::outline(sizeName("sprite", outer), outer, kSpriteThickness, kRingColor);
    // Sorted relative to the button's own picture, so the ring stays above it whatever order that
    // uses.
    renderer.sortingOrder = (picture != nullptr ? picture->sortingOrder : 0) + 3;
  });
  return ring;
}

gm::SceneObject& makeUiRing(gm::SceneObject& button) {
  const auto* rect = button.getComponent<gm::RectTransform>();
  const glm::vec2 size = rect != nullptr ? rect->canvasRect().size() : glm::vec2(100.0f);
  const glm::vec2 outer = size + glm::vec2(2.0f * kUiMargin);
  gm::SceneObject& ring = gm::SceneObject::create(FocusRing::kName, &button.transform());
  ring.addComponent<gm::RectTransform>([&](gm::RectTransform& r) {
    r.fill();
    // A margin of 7 on both sides makes the ring 14 canvas units larger than the button each way.
    r.sizeDelta = glm::vec2(2.0f * kUiMargin);
  });
  ring.addComponent<gm::UiImage>([&](gm::UiImage& image) {
    // Sized like the hunt game's boxes: a hundred canvas units to a picture unit.
    image.sprite = HudTextures::outline(sizeName("ui", outer), outer / 100.0f, kUiThickness / 100.0f, kRingColor);
    // The ring covers the button, so it must not catch the taps meant for it.
    image.raycastTarget = false;
  });
  return ring;
}

template <class Make>
gm::FocusNavigator::Target ringed(gm::FocusNavigator::Target target, Make make) {
  // The target's former callback moves into the new one, which still calls it first. The object is
  // captured as well, so that a button that is gone can be detected before its ring is sought.
  target.showFocus = [inner = std::move(target.showFocus), object = target.object, make](bool focused) {
    if (inner) inner(focused);
    if (!object) return;
    gm::SceneObject* ring = ringOf(*object);
    // Losing the focus before a ring exists builds nothing.
    if (ring == nullptr && focused) ring = &make(*object);
    if (ring != nullptr) ring->setActive(focused);
  };
  return target;
}

}  // namespace

gm::FocusNavigator::Target FocusRing::aroundSprite(gm::FocusNavigator::Target target) {
  return ringed(std::move(target), makeSpriteRing);
}

gm::FocusNavigator::Target FocusRing::aroundUi(gm::FocusNavigator::Target target) {
  return ringed(std::move(target), makeUiRing);
}
