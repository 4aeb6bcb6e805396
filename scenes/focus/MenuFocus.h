#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/input/FocusNavigator.h"
#include "platform/render/Camera.h"

namespace gm {
class Scene;
}

// The keyboard and gamepad focus of a menu scene. On its first frame it hands
// every button of the scene (the rampage game's sprite buttons, the UI's
// buttons, the pictures a scene hit-tests itself, and FocusRests) to the FocusNavigator
// on its object, each with a focus ring. Which of them can take the focus is
// the navigator's business: those a tap would reach.
class MenuFocus : public gm::Behaviour {
 public:
  // A row of buttons that scrolls: its off-screen buttons stay reachable, and
  // reveal scrolls one into view when it takes the focus.
  struct Strip {
    gm::Ref<gm::SceneObject> strip;
    std::function<void(gm::SceneObject& button)> reveal;
  };

  std::vector<std::string> startOrder;  // button names where the focus starts, best first
  std::vector<std::string> skipped;     // buttons of a game's HUD rather than of its menus
  std::vector<Strip> strips;

  // The scene's "MenuFocus" object with a navigator and this gatherer.
  static MenuFocus& addTo(gm::Scene& scene, std::vector<std::string> startOrder, std::vector<std::string> skipped = {});

  // A button that is neither kind, drawn as a sprite (a picture the scene's
  // own script hit-tests).
  void addSpriteButton(gm::FocusNavigator::Target target) { extras_.push_back(std::move(target)); }
  // Such a button: a picture with a collider that `camera` shows (orthographic),
  // reachable where a ray through its centre meets it first.
  static gm::FocusNavigator::Target plate(const gm::Ref<gm::SceneObject>& plate, const gm::Ref<gm::Camera>& camera,
                                          std::function<void()> press);

  void onFirstFrame() override;

 private:
  void place(gm::FocusNavigator::Target target, gm::FocusNavigator& focus) const;
  int rankOf(const std::string& name) const;
  bool isSkipped(const std::string& name) const;

  std::vector<gm::FocusNavigator::Target> extras_;
};
