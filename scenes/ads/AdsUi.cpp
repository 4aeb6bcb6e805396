/*
 * Builds the canvases, rectangles, labels and buttons that the advert screens are put together
 * from. Each call creates one named object, sets up its components and returns it, so a caller can
 * adjust it further. A button is a panel with a click listener and, usually, a text child.
 */
#include "scenes/ads/AdsUi.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiText.h"

gm::SceneObject& AdsUi::canvas(gm::Scene& scene, const std::string& name, int sortingOrder) {
  gm::SceneObject& object = scene.createObject(name);
  object.addComponent<gm::Canvas>([sortingOrder](gm::Canvas& c) {
    c.scaleMode = gm::CanvasScaleMode::ScaleWithScreenSize;
    c.referenceResolution = {800.0f, 480.0f};
    // 1 scales by the height rather than the width; a caller may change it on the returned object,
    // as the privacy button's canvas does.
    c.matchWidthOrHeight = 1.0f;
    c.sortingOrder = sortingOrder;
  });
  return object;
}

gm::SceneObject& AdsUi::panel(gm::Scene& scene, const std::string& name, gm::Transform& parent, glm::vec2 anchor,
                              glm::vec2 position, glm::vec2 size, gm::Color color) {
  gm::SceneObject& object = scene.createObject(name, &parent);
  object.addComponent<gm::RectTransform>().place(anchor, position, size);
  object.addComponent<gm::UiImage>([color](gm::UiImage& image) { image.color = color; });
  return object;
}

gm::SceneObject& AdsUi::text(gm::Scene& scene, const std::string& name, gm::Transform& parent, glm::vec2 position,
                             glm::vec2 size, const std::string& text, int fontSize) {
  gm::SceneObject& object = scene.createObject(name, &parent);
  object.addComponent<gm::RectTransform>().place({0.5f, 0.5f}, position, size);
  object.addComponent<gm::UiText>([&](gm::UiText& label) {
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = gm::TextAnchor::MiddleCenter;
    // Labels take no taps, so a tap on a button's words reaches the button under them.
    label.raycastTarget = false;
  });
  return object;
}

gm::SceneObject& AdsUi::button(gm::Scene& scene, const std::string& name, gm::Transform& parent, glm::vec2 anchor,
                               glm::vec2 position, glm::vec2 size, gm::Color color, const std::string& label,
                               std::function<void()> onClick) {
  gm::SceneObject& object = panel(scene, name, parent, anchor, position, size, color);
  // The callback is moved into the listener, so onClick must not be used below this line.
  object.addComponent<gm::UiButton>([&](gm::UiButton& button) { button.onClick.addSceneListener(std::move(onClick)); });
  // Offset zero and the button's own size centre the label on it; an empty label adds no child.
  if (!label.empty()) text(scene, name + " Label", object.transform(), {0.0f, 0.0f}, size, label, 20);
  return object;
}
