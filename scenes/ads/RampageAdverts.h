#pragma once
#include <initializer_list>

namespace gm {
class Scene;
class SceneObject;
}  // namespace gm

// The advert hooks and promotion button of the rampage scenes.

// Mode selection, level selection, intro, results: the privacy button in the
// top left corner. Returns the button, for a dialog's dimmer to shade.
gm::SceneObject& addRampagePrivacyButton(gm::Scene& scene);
// Main menu: the promotion button, the consent button and the quit interstitial of the exit dialog.
void addRampageMainMenuAdverts(gm::Scene& scene, gm::SceneObject& exitDialog);
// Level selection: its interstitial when the scene opens.
void addRampageLevelSelectionAdverts(gm::SceneObject& selectionRoot);
// Results: each outcome panel (and the rate-us dialog) moves the banner, asks for its
// interstitial and shows the promotion button; the loading image hides it.
void addRampageResultAdverts(gm::Scene& scene, std::initializer_list<gm::SceneObject*> panels,
                             gm::SceneObject& loading);
// Gameplay: the pause dialog asks for the pause interstitial whenever it shows,
// and the privacy button shows with it (play itself stays clear).
void addRampagePauseAdverts(gm::SceneObject& pauseDialog);
