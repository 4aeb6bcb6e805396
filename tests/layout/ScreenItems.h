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
  gm::Rect rect;                 // where its glyphs are, as the headless layout estimates them
  float lineHeight = 0.0f;       // pixels of one line
  float widthOverHeight = 1.0f;  // the glyphs' own shape: 1 as the font drew them
  bool advert = false;           // an advert's stand-in, over the game's view
};

struct ScreenControl {
  std::string object;
  gm::Rect rect;           // where it is drawn
  gm::Rect touchRect;      // where it takes a press
  std::size_t camera = 0;  // for a HUD sprite: its camera pass and sorting order
  int order = 0;
};

// A HUD picture that is no control (a panel's back, an icon): drawn over a
// control, it hides it from the finger meant to press it.
struct ScreenPicture {
  std::string object;
  gm::Rect rect;
  std::size_t camera = 0;
  int order = 0;
};

struct ScreenItems {
  std::vector<ScreenText> texts;
  std::vector<ScreenControl> controls;
  std::vector<ScreenPicture> pictures;
  // The controls outside `root` that still take presses while it shows: none
  // when it holds every press (a dialog's blocker).
  std::vector<ScreenControl> liveOutside;
  const gm::UiItem* banner = nullptr;

  // Only what is drawn under `root` (and the banner) when root is not empty.
  static ScreenItems of(gm::Engine& engine, const gm::FrameRecord& frame, const std::string& root);
};

// True when `object` (by name) is `root` or lies below it.
bool isUnder(gm::Engine& engine, const std::string& object, const std::string& root);

// True when an object named `object` is or lies below one named `root`: a
// scene's repeated pieces (each level's lock) share their names.
bool isUnderAny(gm::Engine& engine, const std::string& object, const std::string& root);
