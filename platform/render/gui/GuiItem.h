#pragma once
#include <memory>
#include <string_view>

#include "platform/render/Color.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"
#include "platform/render/gui/GuiStyle.h"

namespace gm {

enum class GuiKind { Label, Texture, Box, Button };
enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit };

// One immediate-mode drawing of a frame. Rect in pixels with y DOWN from the
// top edge, as immediate-mode GUIs place things.
struct GuiItem {
  GuiKind kind = GuiKind::Label;
  Rect rect;
  std::string_view text;  // in the frame record's text store
  std::shared_ptr<Texture> texture;
  ScaleMode scaleMode = ScaleMode::StretchToFill;
  GuiStyle style;
  Color color = Color::white();  // the GUI tint when it was drawn
  int depth = 0;                 // lower draws on top
  int sequence = 0;              // order of the call within the frame
  std::string_view owner;        // name of the object whose behaviour drew it (interned)
};

}  // namespace gm
