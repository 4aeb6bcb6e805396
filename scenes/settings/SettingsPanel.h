#pragma once
#include <functional>
#include <string>

namespace gm {
class Scene;
class SceneObject;
class Transform;
class UiButton;
}  // namespace gm

class SettingsScreen;

// The settings screen of both games: a panel over the whole screen with the
// volume, mute, fullscreen (desktop), interface size, handedness, reduced
// motion and captions, a page of the controls, and in the hunt game its own
// music and sound switches. Built hidden; SettingsScreen opens it.
class SettingsPanel {
 public:
  SettingsPanel() = delete;

  enum class Game { Rampage, Hunt };

  struct Options {
    Game game = Game::Rampage;
    std::string name = "SettingsPanel";
    // The names a menu's own switches and Back button were known by.
    std::string musicName = "SettingsMusic", soundName = "SettingsSound", backName = "SettingsDone";
    // The hunt menu's own music and sound switches: their action, and the
    // button for the menu to show its pictures on. Null: the panel's own switches.
    std::function<void()> music, sound;
    std::function<void(gm::UiButton& music, gm::UiButton& sound)> dressSwitches;
    // A scene without a menu focus of its own (play): the panel brings its own.
    bool ownFocus = false;
    // The scene's menu answers the back key on this panel (the hunt menu does).
    bool menuAnswersBack = false;
  };

  // Where the keyboard and gamepad focus starts on the panel.
  static constexpr const char* kFirstControl = "SettingsVolumeDown";

  // A canvas of its own over the scene's HUD and menus.
  static gm::SceneObject& canvas(gm::Scene& scene);
  static SettingsScreen& build(gm::Transform& canvas, const Options& options);
};
