#pragma once

namespace gm {
class Scene;
class SceneObject;
}  // namespace gm
class UserConsentManager;

// The consent question and the privacy button, on a canvas above the scene's
// own interface. The start scene adds its backdrop; later scenes (the menus)
// add it so the player can change the answer from the privacy button.
class ConsentUi {
 public:
  ConsentUi() = delete;

  // Where the privacy button sits, clear of the banner stand-in along the
  // bottom edge and of the scene's own buttons: in the lower left corner just
  // above the banner's band, on the bottom edge right of the banner, in the
  // top left corner, or in play below the HUD's top row on the left.
  enum class PrivacyPlace { AboveBanner, BesideBanner, TopLeft, BelowHudRow };

  static UserConsentManager& addTo(gm::Scene& scene, bool startScene, PrivacyPlace privacy = PrivacyPlace::AboveBanner);
  // During play the privacy button shows only while `panel` (the pause panel) shows.
  static void showPrivacyOnlyWith(UserConsentManager& manager, gm::SceneObject& panel);
};
