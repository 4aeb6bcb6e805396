#pragma once
#include <memory>
#include <string>

#include "platform/render/Sprite.h"

// The game's name drawn as a logo, in code: bold round letters that lean and
// bounce a little, filled with a sunset gradient and a gloss, a dark outline
// and a drop shadow. The sprite is one unit wide (height by its letters).
class TitleLogo {
 public:
  TitleLogo() = delete;
  // Upper-case letters of "GRAVMOOR" and "WILD HUNT" (and spaces); others are left out.
  static std::shared_ptr<gm::Sprite> sprite(const std::string& word);
};
