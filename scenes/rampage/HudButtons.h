#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "scenes/rampage/HudTextures.h"

namespace gm {
class SceneObject;
class Transform;
}  // namespace gm

namespace rampage {
class DialogButton;
}

// The rampage HUDs' touch buttons: a hittable picture made pressable, its
// caption and its click, built the same way in play, in the objectives and on
// the menus.
class HudButtons {
 public:
  // The source a HUD's buttons click on and the click, shared by all of them.
  struct Click {
    gm::Ref<gm::AudioSource> source{};
    std::shared_ptr<gm::AudioClip> clip{};
  };
  // How a pressable picture shows a press.
  struct Press {
    std::shared_ptr<gm::Sprite> normal{};
    std::shared_ptr<gm::Sprite> pressed{};
    float shrink = 0.05f;          // share of its size it shrinks by each way while held
    bool keepsAspect = false;      // round stays round on any screen
    float maxScaleSpread = 0.0f;   // as DialogButton's: 0, no limit
    gm::Ref<gm::Camera> camera{};  // the hit test's; the HUD camera when empty
  };
  // A round button's colours: at rest, pressed, its rim and the glyph cut in it.
  struct RoundLook {
    gm::Color normal;
    gm::Color pressed;
    gm::Color rim;
    HudTextures::Glyph glyph = HudTextures::Glyph::None;
    gm::Color glyphColor = gm::Color::white();
  };

  HudButtons() = delete;

  // Makes a hittable picture of `size` HUD units a DialogButton.
  static rampage::DialogButton& makePressable(gm::SceneObject& picture, glm::vec2 size, const Press& press);
  // A round button of disc pictures, drawn over the HUD's pictures.
  static gm::SceneObject& round(const std::string& name, gm::Transform& parent, glm::vec2 at, float diameter,
                                const RoundLook& look, float maxScaleSpread = 0.0f);
  static void addClick(gm::SceneObject& button, const Click& click);
  // Text on a picture sized in HUD units whatever the picture's scale; it
  // follows the picture when buttons spread to the screen or shrink when pressed.
  static gm::SceneObject& caption(gm::SceneObject& picture, glm::vec2 size, const std::string& name,
                                  const std::string& text, float characterSize, float up, int sortingOrder);
  // A pressed button's fill: each channel a third brighter.
  static gm::Color brighter(gm::Color color);
};
