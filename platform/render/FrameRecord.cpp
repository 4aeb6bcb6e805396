/*
 * Answers questions about a built frame by scanning its lists from the front, so the first match
 * in draw order wins. The pointers returned point into the record's own vectors and hold only
 * until those are refilled. A miss gives null or false.
 */
#include "platform/render/FrameRecord.h"

#include <algorithm>

namespace gm {

const CameraPass* FrameRecord::camera(std::string_view cameraObject) const {
  for (const CameraPass& pass : cameras) {
    if (pass.camera == cameraObject) return &pass;
  }
  return nullptr;
}

// Goes on past a camera of the right name that lacks the object, so with two cameras of one name
// either may draw it; camera() would stop at the first.
bool FrameRecord::isDrawnBy(std::string_view object, std::string_view cameraObject) const {
  for (const CameraPass& pass : cameras) {
    if (pass.camera == cameraObject && pass.find(object) != nullptr) return true;
  }
  return false;
}

bool FrameRecord::isDrawn(std::string_view object) const { return drawItem(object) != nullptr; }

const DrawItem* FrameRecord::drawItem(std::string_view object) const {
  for (const CameraPass& pass : cameras) {
    if (const DrawItem* item = pass.find(object)) return item;
  }
  return nullptr;
}

const UiItem* FrameRecord::uiItem(std::string_view object) const {
  for (const UiItem& item : ui) {
    if (item.object == object) return &item;
  }
  return nullptr;
}

const UiItem* FrameRecord::uiText(std::string_view text) const {
  for (const UiItem& item : ui) {
    if (item.kind == UiKind::Text && item.text == text) return &item;
  }
  return nullptr;
}

const GuiItem* FrameRecord::guiLabel(std::string_view text) const {
  for (const GuiItem& item : gui) {
    if (item.kind != GuiKind::Texture && item.text == text) return &item;
  }
  return nullptr;
}

const GuiItem* FrameRecord::guiTexture(std::string_view textureName) const {
  for (const GuiItem& item : gui) {
    // The texture may be null, so it is tested before its name is read.
    if (item.kind == GuiKind::Texture && item.texture && item.texture->name() == textureName) return &item;
  }
  return nullptr;
}

// Copies the strings, so the result outlives the record. The UI list is split around the GUI to
// keep draw order.
std::vector<std::string> FrameRecord::texts() const {
  std::vector<std::string> out;
  for (const CameraPass& pass : cameras) {
    for (const DrawItem& item : pass.items) {
      if (item.kind == RenderKind::Text) out.emplace_back(item.text);
    }
  }
  const auto addLabels = [&out](std::span<const UiItem> items) {
    for (const UiItem& item : items) {
      if (item.kind == UiKind::Text) out.emplace_back(item.text);
    }
  };
  addLabels(uiUnderGui());
  for (const GuiItem& item : gui) {
    if (item.kind != GuiKind::Texture && !item.text.empty()) out.emplace_back(item.text);
  }
  addLabels(uiOverGui());
  return out;
}

// Matches a whole text: "Score" is not found in "Score: 5".
bool FrameRecord::showsText(std::string_view text) const {
  const std::vector<std::string> all = texts();
  return std::find(all.begin(), all.end(), text) != all.end();
}

}  // namespace gm
