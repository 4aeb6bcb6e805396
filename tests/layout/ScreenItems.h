#pragma once
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/FrameRecord.h"
#include "platform/render/Rect.h"

// What a player sees of one frame's interface, in screen pixels with y up:
// every text (3D and HUD text meshes, canvas labels, GUI labels) and every
// control a finger can press (canvas buttons, ray-tested HUD sprites).
struct ScreenText {
  std::string object;
  std::string text;
  gm::Rect rect;            // where its glyphs are, as the headless layout estimates them
  float lineHeight = 0.0f;  // pixels of one line
  float widthOverHeight = 1.0f;  // the glyphs' own shape: 1 as the font drew them
};

struct ScreenControl {
  std::string object;
  gm::Rect rect;       // where it is drawn
  gm::Rect touchRect;  // where it takes a press
};

struct ScreenItems {
  std::vector<ScreenText> texts;
  std::vector<ScreenControl> controls;
  const gm::UiItem* banner = nullptr;

  // Only what is drawn under `root` (and the banner) when root is not empty.
  static ScreenItems of(gm::Engine& engine, const gm::FrameRecord& frame, const std::string& root);
};

// True when `object` (by name) is `root` or lies below it.
bool isUnder(gm::Engine& engine, const std::string& object, const std::string& root);
