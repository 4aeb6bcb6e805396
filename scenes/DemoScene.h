#pragma once
#include "platform/render/Color.h"

namespace gm {
class Scene;
}

// What the demo puts where, for the scene itself and for checks of its pictures.
struct DemoSceneLayout {
  static constexpr gm::Color kSky{0.53f, 0.75f, 0.92f};
  static constexpr gm::Color kGround{0.32f, 0.58f, 0.24f};
  static constexpr gm::Color kWater{0.16f, 0.4f, 0.82f};
  static constexpr gm::Color kJoystickKnob{1.0f, 0.55f, 0.1f};
  static constexpr gm::Color kJumpButton{0.9f, 0.15f, 0.15f};
  static constexpr gm::Color kPauseButton{1.0f, 0.85f, 0.1f};
  static constexpr int kHudLayer = 5;
};

// The window demo: ground, water, trees, every model in two rows playing its
// clips, the gorilla walkable with the arrows, a HUD of joystick and button
// sprites, a label, a filled bar and a GUI text.
void buildDemoScene(gm::Scene& scene);
// The same with extraModels more models in a grid behind the rows (for the
// rendering benchmark).
void buildDemoSceneWithCrowd(gm::Scene& scene, int extraModels);
