#pragma once
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ReducedMotion.h"

namespace gm {
class UiImage;
class UiText;
}  // namespace gm

// The player's settings of both games, on the settings panel's root: each
// control changes its saved value and what it governs at once, and the
// panel's words follow the saved values. Every value is a key of the platform
// ("platform.*"), but for the hunt game's own music and sound switches,
// which keep their keys and meaning.
class SettingsScreen : public gm::Behaviour {
 public:
  static constexpr const char* kReducedMotionKey = gm::ReducedMotion::kKey;  // int, 1 = no shake or flash
  static constexpr const char* kMusicKey = "IsMusicAuio";                    // the hunt game's, 1 = on
  static constexpr const char* kSoundKey = "IsSoundAuio";
  static constexpr float kScaleStep = 0.125f;

  // The words and the volume bar the panel shows; a row the panel lacks stays empty.
  gm::Ref<gm::UiText> volumeText, muteText, musicText, soundText, fullscreenText, scaleText, handText, motionText,
      captionsText;
  gm::Ref<gm::UiImage> volumeFill;
  gm::Ref<gm::SceneObject> mainPage, controlsPage;
  // Hidden while the panel shows (a menu's buttons under it), shown again after.
  std::vector<gm::Ref<gm::SceneObject>> covered;
  // When set, Back calls it instead of closing the panel itself (a menu that
  // switches its own panels).
  std::function<void()> onBack;

  void open();
  void close();
  void back();
  bool isOpen() const;
  void showControls(bool shown);

  void setVolume(float volume);
  void stepVolume(int steps);
  void toggleMute();
  void toggleMusic();
  void toggleSound();
  void toggleFullscreen();
  void stepScale(int steps);
  void toggleHand();
  void toggleReducedMotion();
  void toggleCaptions();

  // The words from the saved values.
  void refresh();
  void onEnable() override;
};
