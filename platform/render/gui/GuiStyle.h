#pragma once
#include <memory>

#include "platform/render/Color.h"
#include "platform/render/TextAnchor.h"
#include "platform/render/Texture.h"

namespace gm {

// How an immediate-mode drawing looks. A font size of 0 means the default (14 px).
struct GuiStyle {
  int fontSize = 0;
  Color textColor = Color::white();
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  std::shared_ptr<Texture> background;  // boxes and buttons; none draws the default panel
};

}  // namespace gm
