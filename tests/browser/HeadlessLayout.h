#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include <glm/vec2.hpp>

#include "platform/render/Color.h"

namespace gm {
class Engine;
class SceneObject;
}  // namespace gm

namespace gm::test {

// Where a thing is drawn on screen, pixels with y down from the top edge (as
// in a screenshot and in page coordinates), and the colour it is tinted
// (white for sprites, whose colours are their pictures').
struct ScreenPlace {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  Color colour = Color::white();
  glm::vec2 centre() const { return (min + max) * 0.5f; }
};

// A headless run of one scene of a game at a screen size, in this process,
// set up as a window run is (phone platform, advert stand-ins on screen): it
// tells where the browser's picture of the same scene, at the same size,
// shows each thing, so that touches and pixel checks need no fixed numbers.
// Taps played on it as well as in the browser keep it on the same screen.
class HeadlessLayout {
 public:
  HeadlessLayout(const std::string& game, const std::string& scene, glm::ivec2 size, int frames = 3);
  ~HeadlessLayout();
  HeadlessLayout(const HeadlessLayout&) = delete;
  HeadlessLayout& operator=(const HeadlessLayout&) = delete;

  // A canvas element (button, image, text) by object name.
  ScreenPlace uiElement(const std::string& name) const;
  // A HUD sprite by object name, as the HUD camera shows it.
  ScreenPlace hudSprite(const std::string& name, const std::string& camera = "HUDCamera") const;
  // The colour a camera clears the screen to, by its object name.
  Color cameraBackground(const std::string& camera) const;
  // Shown, among all objects by name (hidden ones included).
  bool shown(const std::string& name) const;
  std::string sceneName() const;
  // A press and release at the centre of a canvas element, then frames for the given seconds.
  void tap(const std::string& name, float thenSeconds = 0.1f);
  void runSeconds(float seconds);

 private:
  SceneObject* findAny(const std::string& name) const;

  glm::ivec2 size_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace gm::test
