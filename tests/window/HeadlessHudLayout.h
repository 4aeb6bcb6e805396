#pragma once
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/services/Screen.h"
#include "scenes/GameScenes.h"

// Where the HUD camera shows the rampage GamePlay's HUD at a window size, from
// a headless run: what window screenshots are checked against.
struct ScreenRect {
  glm::vec2 min{0.0f};  // pixels, y up
  glm::vec2 max{0.0f};
};

inline ScreenRect onScreen(const gm::Camera& camera, const gm::Renderer& renderer) {
  const gm::Bounds b = renderer.bounds();
  const glm::vec2 a(camera.worldToScreenPoint(b.min()));
  const glm::vec2 c(camera.worldToScreenPoint(b.max()));
  return {glm::min(a, c), glm::max(a, c)};
}

// A window test's check that a control lies wholly inside a window of `window` pixels.
inline void expectInside(const ScreenRect& r, glm::ivec2 window, const char* what) {
  EXPECT_GE(r.min.x, 0.0f) << what;
  EXPECT_GE(r.min.y, 0.0f) << what;
  EXPECT_LE(r.max.x, static_cast<float>(window.x)) << what;
  EXPECT_LE(r.max.y, static_cast<float>(window.y)) << what;
}

// Loads "GamePlay" at `size` (then resizes to `resizedTo` when it is set) and
// hands the engine and the HUD camera to `read`.
template <class Read>
auto readHeadlessHud(glm::ivec2 size, glm::ivec2 resizedTo, Read read) {
  gm::Screen::reset();
  gm::Screen::setResolution(size.x, size.y);
  gm::PreferenceStore::openInMemory();
  gm::Engine engine{gm::EngineConfig{}};
  registerGameScenes(engine.scenes());
  engine.scenes().setGame("rampage");
  EXPECT_TRUE(engine.scenes().loadNow("GamePlay"));
  engine.runFrames(3);
  if (resizedTo.x > 0) {
    gm::Screen::setResolution(resizedTo.x, resizedTo.y);
    engine.runFrames(3);
  }
  auto result = read(engine, *engine.find("HUDCamera")->getComponent<gm::Camera>());
  gm::Screen::reset();
  return result;
}
