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

  // Where the privacy button sits, clear of the banner stand-in along the
  // bottom edge and of the scene's own buttons: in the lower left corner just
  // above the banner's band, or on the bottom edge right of the banner.
  enum class PrivacyPlace { AboveBanner, BesideBanner };

  static UserConsentManager& addTo(gm::Scene& scene, bool startScene,
                                   PrivacyPlace privacy = PrivacyPlace::AboveBanner);
};
