#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Color.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"
#include "platform/render/FrameRecord.h"
#include "platform/render/gui/GuiItem.h"
#include "platform/render/gui/GuiStyle.h"

namespace gm {

// A pointer let go this frame, for immediate-mode buttons; y down from the top.
struct GuiRelease {
  glm::vec2 pressPosition{0.0f};
  glm::vec2 releasePosition{0.0f};
};

// The immediate-mode GUI handed to Behaviour::onGui. Rects are pixels with y
// DOWN from the top edge. Each behaviour's drawings take the depth it sets
// (lower depth draws on top); depth and colour start at 0 and white for every
// behaviour.
class Gui {
 public:
  // Drawings go into the frame's GUI list, their texts into its text store.
  Gui(FrameRecord& frame, std::vector<GuiRelease> releases);
  // Drawings go into a list of the caller's; their texts live as long as this Gui.
  Gui(std::vector<GuiItem>& out, std::vector<GuiRelease> releases);

  void label(const Rect& rect, std::string_view text, const GuiStyle& style = {});
  void drawTexture(const Rect& rect, const std::shared_ptr<Texture>& texture,
                   ScaleMode mode = ScaleMode::StretchToFill);
  void box(const Rect& rect, std::string_view text = {}, const GuiStyle& style = {});
  // True on the frame a press that began inside rect is released inside it.
  bool button(const Rect& rect, std::string_view text, const GuiStyle& style = {});

  int depth() const { return depth_; }
  void setDepth(int depth) { depth_ = depth; }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }

  // Called by the rendering system before each behaviour's onGui.
  void beginBehaviour(std::string_view owner);  // an interned object name

 private:
  GuiItem& add(GuiKind kind, const Rect& rect);

  std::vector<GuiItem>* out_;
  TextArena* texts_;
  TextArena ownTexts_;
  std::vector<GuiRelease> releases_;
  std::string_view owner_;
  int depth_ = 0;
  Color color_ = Color::white();
  int sequence_ = 0;
};

}  // namespace gm
