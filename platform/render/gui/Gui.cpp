/*
 * Records immediate-mode calls as GuiItems and answers buttons from the releases given at
 * construction. Drawings pass through add(), which stamps the current colour, depth, owner and
 * sequence number before the caller fills in the rest. The output list, and the frame's text store
 * where one is used, must outlive this object.
 */
#include "platform/render/gui/Gui.h"

namespace gm {

Gui::Gui(FrameRecord& frame, std::vector<GuiRelease> releases)
    : out_(&frame.gui), texts_(&frame.textStore), releases_(std::move(releases)) {}

Gui::Gui(std::vector<GuiItem>& out, std::vector<GuiRelease> releases)
    : out_(&out), texts_(&ownTexts_), releases_(std::move(releases)) {}

void Gui::beginBehaviour(std::string_view owner) {
  // Only the view is kept, here and in the items, so the name's characters must outlive both. The
  // sequence number is not reset and runs on across behaviours.
  owner_ = owner;
  depth_ = 0;
  color_ = Color::white();
}

GuiItem& Gui::add(GuiKind kind, const Rect& rect) {
  GuiItem& item = out_->emplace_back();
  item.kind = kind;
  item.rect = rect;
  item.color = color_;
  item.depth = depth_;
  item.sequence = sequence_++;
  item.owner = owner_;
  return item;
}

void Gui::label(const Rect& rect, std::string_view text, const GuiStyle& style) {
  GuiItem& item = add(GuiKind::Label, rect);
  item.text = texts_->store(text);
  item.style = style;
}

void Gui::drawTexture(const Rect& rect, const std::shared_ptr<Texture>& texture, ScaleMode mode) {
  // Nothing to draw; immediate-mode GUIs skip a missing texture silently.
  if (!texture) return;
  GuiItem& item = add(GuiKind::Texture, rect);
  item.texture = texture;
  item.scaleMode = mode;
}

void Gui::box(const Rect& rect, std::string_view text, const GuiStyle& style) {
  GuiItem& item = add(GuiKind::Box, rect);
  item.text = texts_->store(text);
  item.style = style;
}

bool Gui::button(const Rect& rect, std::string_view text, const GuiStyle& style) {
  GuiItem& item = add(GuiKind::Button, rect);
  item.text = texts_->store(text);
  item.style = style;
  // A release is not used up, so overlapping buttons can each answer to it.
  for (const GuiRelease& release : releases_) {
    if (rect.contains(release.pressPosition) && rect.contains(release.releasePosition)) return true;
  }
  return false;
}

}  // namespace gm
