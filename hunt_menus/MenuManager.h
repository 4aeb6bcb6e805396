#pragma once
#include <array>
#include <memory>
#include <tuple>

#include "hunt/SingletonScene.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/ui/UiImage.h"

namespace Kelvo {

// The hunt menu: one panel at a time (main, settings, level selection, quit,
// loading, store), the back key, the outside links, the music and sound
// switches, and the loading pause before "GamePlay".
class MenuManager : public SingletonScene<MenuManager> {
 public:
  static constexpr int kBannerPlacement = 0;
  static constexpr int kBackInterstitialPlacement = 6;
  static constexpr float kLoadingSeconds = 4.0f;  // real time
  static constexpr const char* kLevelSelectionKey = "isLevelSelection";
  enum SpriteSlot { MusicOn = 0, MusicOff = 1, SoundOn = 2, SoundOff = 3 };

  gm::Ref<gm::SceneObject> MenuPanel, LevelSelectionPanel, SettingPanel, QuitPanel, LoadingPanel, StorePanel;
  gm::Ref<gm::UiImage> Musicbtn, Soundbtn;
  std::array<std::shared_ptr<gm::Sprite>, 4> MusicSoundOnOff;  // music on, music off, sound on, sound off
  gm::Ref<gm::SceneObject> StoreElements;
  std::shared_ptr<gm::AsyncSceneLoad> asyncLoader;

  void onFirstFrame() override;
  void onFrame() override;
  void onDisable() override;

  void ShowMenu();
  void ShowQuit();
  void OnClickSetting();
  void OnclickPlay();
  void ShowLevelSelection();
  void OnclickStore();
  void OnClickYES();
  void OnClickNO();
  void OnClickShare();
  void OnClickMoreGames();
  void PanelActivity(bool isMenu, bool isSetting, bool isLevelSelection, bool isQuit, bool isLoading, bool isStore);
  void LoadGamePlay();
  void OnClickMusic();
  void OnClickSound();
  void SetMusicAudioButton(bool isMusic);
  void SetSoundAudioButton(bool isSound);
  void CheckAudioBackup();
  auto references() {
    return std::tie(MenuPanel, LevelSelectionPanel, SettingPanel, QuitPanel, LoadingPanel, StorePanel, Musicbtn,
                    Soundbtn, StoreElements);
  }

 private:
  static void click();
  static bool shown(const gm::Ref<gm::SceneObject>& panel);
  static void show(const gm::Ref<gm::SceneObject>& panel, bool isShown);
  void openOnStoredPanel();
  void answerBackKey();
  void ShowStore(bool isTrue);
  gm::SceneObject* storeMessagePanel() const;
  void setSprite(const gm::Ref<gm::UiImage>& image, SpriteSlot slot);
  static void applyFlagsNow();
};

}  // namespace Kelvo
