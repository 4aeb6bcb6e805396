#include "scenes/hunt/HuntUi.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiText.h"
#include "scenes/rampage/HudTextures.h"

namespace {
const gm::Color kRim(0.98f, 0.85f, 0.4f);
// A finger's height in canvas units: a tenth of the reference canvas, about
// 40 pixels of a phone's 390 pixel high screen.
constexpr float kFingerHeight = 54.0f;  // canvas units: 45 pixels of a phone 390 high
}  // namespace

gm::SceneObject& HuntUi::canvas(gm::Scene& scene, const std::string& name, int sortingOrder) {
  gm::SceneObject& object = scene.createObject(name);
  object.addComponent<gm::Canvas>([&](gm::Canvas& c) {
    c.scaleMode = gm::CanvasScaleMode::ScaleWithScreenSize;
    c.referenceResolution = kReference;
    // Halfway between fitting the width and fitting the height, so a screen of another shape than
    // 800 x 480 shifts the scale by a compromise of both.
    c.matchWidthOrHeight = 0.5f;
    c.sortingOrder = sortingOrder;
  });
  return object;
}

gm::SceneObject& HuntUi::panel(const std::string& name, gm::Transform& parent, gm::Color color) {
  gm::SceneObject& object = gm::SceneObject::create(name, &parent);
  object.addComponent<gm::RectTransform>().fill();
  object.addComponent<gm::UiImage>([&](gm::UiImage& i) {
    i.color = color;
    i.raycastTarget = color.a > 0.0f;  // a see-through panel lets taps through to what lies under it
  });
  return object;
}

gm::UiImage& HuntUi::image(const std::string& name, gm::Transform& parent, glm::vec2 at, glm::vec2 size,
                           gm::Color color, std::shared_ptr<gm::Sprite> sprite) {
  gm::SceneObject& object = gm::SceneObject::create(name, &parent);
  object.addComponent<gm::RectTransform>().place({0.5f, 0.5f}, at, size);
  return object.addComponent<gm::UiImage>([&](gm::UiImage& i) {
    i.color = color;
    i.sprite = std::move(sprite);
    // Lets a tap on an icon or overlay reach the button beneath it.
    i.raycastTarget = false;
  });
}

gm::UiText& HuntUi::label(const std::string& name, gm::Transform& parent, glm::vec2 at, glm::vec2 size, int fontSize,
                          const std::string& text, gm::Color color) {
  gm::SceneObject& object = gm::SceneObject::create(name, &parent);
  object.addComponent<gm::RectTransform>().place({0.5f, 0.5f}, at, size);
  return object.addComponent<gm::UiText>([&](gm::UiText& t) {
    t.text = text;
    t.fontSize = fontSize;
    t.alignment = gm::TextAnchor::MiddleCenter;
    t.color = color;
    t.raycastTarget = false;
  });
}

gm::UiButton& HuntUi::button(const std::string& name, gm::Transform& parent, glm::vec2 at, glm::vec2 size,
                             const std::string& caption, gm::Color color, std::function<void()> onClick) {
  gm::SceneObject& object = gm::SceneObject::create(name, &parent);
  object.addComponent<gm::RectTransform>().place({0.5f, 0.5f}, at, size);
  object.addComponent<gm::UiImage>([&](gm::UiImage& i) {
    i.sprite = roundedSprite(size);
    i.color = color;
    // The padding is half of what the height lacks: a button 44 high gets 2 units, while one 52
    // high would get -2 and is held at 0.
    i.raycastPadding = std::max(0.0f, (kFingerHeight - size.y) * 0.5f);  // a low button still takes a finger
  });
  // An empty caption creates no label at all, which leaves room for a caller's own text or
  // picture. Otherwise the font follows the height: 52 * 0.42 = 21.84, cut to 21.
  if (!caption.empty()) {
    label(name + "Caption", object.transform(), {0.0f, 0.0f}, size, static_cast<int>(size.y * 0.42f), caption);
  }
  gm::UiButton& button = object.addComponent<gm::UiButton>();
  // A null action leaves the button without a listener, so its owner can attach one later.
  if (onClick) button.onClick.addSceneListener(std::move(onClick));
  return button;
}

// Painted white and tinted by each image, so one picture serves every colour
// of a size; the corners keep their roundness at any size.
std::shared_ptr<gm::Sprite> HuntUi::roundedSprite(glm::vec2 size) {
  const std::string name =
      "HuntBox" + std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
  return HudTextures::roundedBox(name, size / 100.0f, gm::Color::white(), kRim);
}

std::shared_ptr<gm::Sprite> HuntUi::badge(const std::string& name, gm::Color fill, gm::Color rim) {
  return HudTextures::disc(name, fill, rim);
}
