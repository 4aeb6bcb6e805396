#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

// Pictures for the rampage HUD, painted in code with soft edges: one world
// unit square each, so an object's scale sizes them. Made once per name and
// shared between runs of the scene.
class HudTextures {
 public:
  enum class Glyph { None, Pause, UpArrow, Tick };

  HudTextures() = delete;

  // A filled disc with a darker rim, lit from the top, a glyph cut in it.
  static std::shared_ptr<gm::Sprite> disc(const std::string& name, gm::Color fill, gm::Color rim,
                                          Glyph glyph = Glyph::None, gm::Color glyphColor = gm::Color::white());
  // A padlock, shut, on a clear ground: a level not yet open.
  static std::shared_ptr<gm::Sprite> padlock(const std::string& name, gm::Color body, gm::Color shackle);
  // A see-through disc inside a bold rim: the base the joystick's knob moves over.
  static std::shared_ptr<gm::Sprite> ring(const std::string& name, gm::Color fill, gm::Color rim);
  // A box with rounded corners for an object scaled to `size` units.
  static std::shared_ptr<gm::Sprite> roundedBox(const std::string& name, glm::vec2 size, gm::Color fill, gm::Color rim);
  // The outline of such a box, `thickness` units wide, see-through inside: a
  // focus ring round a button.
  static std::shared_ptr<gm::Sprite> outline(const std::string& name, glm::vec2 size, float thickness, gm::Color color);
};
