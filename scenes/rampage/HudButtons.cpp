/*
 * Turns plain HUD pictures into touch buttons by adding components to them: a DialogButton that
 * swaps sprites and shrinks, a ButtonClickSound, and a text label as a child. A round button is
 * made whole here, while other shapes start as a hittable picture passed to makePressable; click
 * and caption are added separately.
 */
#include "scenes/rampage/HudButtons.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "rampage/DialogButton.h"
#include "scenes/rampage/ButtonClickSound.h"
#include "scenes/rampage/HudSprites.h"

using namespace rampage;

namespace {

constexpr int kRoundButtonOrder = 2;  // over the HUD's plain pictures
constexpr float kRoundShrink = 0.15f;

}  // namespace

// The shrink is a share of the size, turned into HUD units on each axis: a 3.6 x 1.0 button at
// 0.05 gets offsets of 0.18 and 0.05.
DialogButton& HudButtons::makePressable(gm::SceneObject& picture, glm::vec2 size, const Press& press) {
  return picture.addComponent<DialogButton>([&](DialogButton& button) {
    button.hasTexture = true;
    button.texture1 = press.normal;
    button.texture2 = press.pressed;
    button.cam = press.camera;
    button.offsetX = size.x * press.shrink;
    button.offsetY = size.y * press.shrink;
    button.maintainAspectRation = press.keepsAspect;
    button.maxScaleSpread = press.maxScaleSpread;
  });
}

gm::SceneObject& HudButtons::round(const std::string& name, gm::Transform& parent, glm::vec2 at, float diameter,
                                   const RoundLook& look, float maxScaleSpread) {
  // HudTextures keeps its pictures by name, so two round buttons of the same name would both show
  // the first one's colours.
  const auto normal = HudTextures::disc(name + " normal", look.normal, look.rim, look.glyph, look.glyphColor);
  const auto pressed = HudTextures::disc(name + " pressed", look.pressed, look.rim, look.glyph, look.glyphColor);
  gm::SceneObject& object = HudSprites::picture(name, parent, at, glm::vec2(diameter), normal, kRoundButtonOrder, true);
  makePressable(object, glm::vec2(diameter),
                {.normal = normal,
                 .pressed = pressed,
                 .shrink = kRoundShrink,
                 .keepsAspect = true,
                 .maxScaleSpread = maxScaleSpread});
  return object;
}

void HudButtons::addClick(gm::SceneObject& button, const Click& click) {
  button.addComponent<ButtonClickSound>([&](ButtonClickSound& sound) {
    sound.source = click.source;
    sound.click = click.clip;
  });
}

gm::SceneObject& HudButtons::caption(gm::SceneObject& picture, glm::vec2 size, const std::string& name,
                                     const std::string& text, float characterSize, float up, int sortingOrder) {
  gm::SceneObject& label =
      HudSprites::label(name, picture.transform(), glm::vec2(0.0f, up / size.y), text, characterSize, sortingOrder);
  // Cancels the picture's scale, so `size` must be the size the picture was made with and not
  // zero. On a 2.4 x 1.5 tile the scale is about 0.417 x 0.667, and an `up` of -0.25 becomes
  // -0.167 above, which is -0.25 units again.
  label.transform().setLocalScale(glm::vec3(1.0f / size.x, 1.0f / size.y, 1.0f));
  return label;
}

gm::Color HudButtons::brighter(gm::Color color) {
  // Capped at 1 and alpha kept: 0.68 becomes 0.884, 0.9 becomes 1, and a black channel stays
  // black.
  return {std::min(color.r * 1.3f, 1.0f), std::min(color.g * 1.3f, 1.0f), std::min(color.b * 1.3f, 1.0f), color.a};
}
