#pragma once

namespace gm {
class Scene;
}
class UserConsentManager;

// The consent question and the privacy button, on a canvas above the scene's
// own interface. The start scene adds its backdrop; later scenes (the menus)
// add it so the player can change the answer from the privacy button.
class ConsentUi {
 public:
  ConsentUi() = delete;

  static UserConsentManager& addTo(gm::Scene& scene, bool startScene);
};
