#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/CameraPass.h"
#include "platform/render/DebugLine.h"
#include "platform/render/TextArena.h"
#include "platform/render/gui/GuiItem.h"
#include "platform/render/ui/UiItem.h"

namespace gm {

// Everything one frame shows, in draw order: the camera passes (lowest depth
// first), then the canvases, then the immediate-mode GUI (highest depth first,
// so the lowest depth ends on top), then the canvases drawn over the GUI.
// Backends draw it; tests read it.
struct FrameRecord {
  int frame = 0;
  int screenWidth = 0;
  int screenHeight = 0;
  std::vector<CameraPass> cameras;
  std::vector<UiItem> ui;  // every canvas's elements: those under the GUI, then those over it
  std::size_t uiUnderGuiCount = 0;
  std::vector<GuiItem> gui;
  // Development lines asked for this frame (or still showing); world space, not
  // drawn in the game view.
  std::vector<DebugLine> lines;
  // Holds the items' texts; names are interned and not copied. Rebuilding the
  // record reuses all of its storage.
  TextArena textStore;

  std::span<const UiItem> uiUnderGui() const { return std::span(ui).first(uiUnderGuiCount); }
  std::span<const UiItem> uiOverGui() const { return std::span(ui).subspan(uiUnderGuiCount); }

  const CameraPass* camera(std::string_view cameraObject) const;
  // Whether a renderer of the object is drawn by the camera (of that object name).
  bool isDrawnBy(std::string_view object, std::string_view cameraObject) const;
  // Whether any camera draws a renderer of the object.
  bool isDrawn(std::string_view object) const;
  const DrawItem* drawItem(std::string_view object) const;
  // The first UI element of the object, or null.
  const UiItem* uiItem(std::string_view object) const;
  // The first label (UI text) showing exactly this text, or null.
  const UiItem* uiText(std::string_view text) const;
  // The first GUI label or box or button with exactly this text, or null.
  const GuiItem* guiLabel(std::string_view text) const;
  // The first GUI texture drawing of a texture of this name, or null.
  const GuiItem* guiTexture(std::string_view textureName) const;
  // Every text on screen: text meshes, UI labels and GUI texts, in draw order.
  std::vector<std::string> texts() const;
  bool showsText(std::string_view text) const;
};

}  // namespace gm
