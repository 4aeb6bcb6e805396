/*
 * Switches the menu between its panels by passing one set of flags to PanelActivity, which turns
 * each panel on or off. The first frame opens either the main panel or the level selection,
 * depending on a stored flag, and then brings the audio switches in line with the stored settings.
 * Time scale is shared state: the quit panel sets it to zero, and ShowMenu or ShowLevelSelection
 * sets it back to one. Store elements and the store's message live outside the six panels, so
 * ShowStore handles them separately.
 */
#include "hunt_menus/MenuManager.h"

#include "hunt_menus/AudioController.h"
#include "hunt_menus/AudioFlags.h"
#include "hunt/CoroutineHandler.h"
#include "hunt_menus/StoreManager.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineTemplates.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/AdService.h"
#include "platform/services/Application.h"
#include "platform/services/Settings.h"

namespace Kelvo {

void MenuManager::onFirstFrame() {
  if (gm::AdService* ads = gm::AdService::instance()) ads->showBanner(kBannerPlacement);
  gm::Time::setTimeScale(1.0f);
  openOnStoredPanel();
  CheckAudioBackup();
}

void MenuManager::onFrame() {
  if (gm::Input::getButtonDown("Back")) answerBackKey();  // Escape, or a gamepad's B, Back or Start
}

void MenuManager::onDisable() {
  stopAllTasks();
  cancelInvokes();
}

void MenuManager::ShowMenu() {
  click();
  ShowStore(false);
  PanelActivity(true, false, false, false, false, false);
  gm::Time::setTimeScale(1.0f);
}

void MenuManager::ShowQuit() {
  // Without this check a repeated request would click and rebuild the panels again while the
  // question is already open.
  if (shown(QuitPanel)) return;
  click();
  PanelActivity(false, false, false, true, false, false);
  // Scaled time stands still while the question is open. ShowMenu, reached by "no" or the back
  // key, starts it again.
  gm::Time::setTimeScale(0.0f);
}

void MenuManager::OnClickSetting() {
  click();
  PanelActivity(false, true, false, false, false, false);
}

void MenuManager::OnclickPlay() {
  click();
  ShowLevelSelection();
}

void MenuManager::ShowLevelSelection() {
  // Also the entry point when the first frame opens straight on this panel, so it restores the
  // time scale itself rather than relying on ShowMenu.
  gm::Time::setTimeScale(1.0f);
  click();
  ShowStore(false);
  PanelActivity(false, false, true, false, false, false);
}

void MenuManager::OnclickStore() {
  click();
  // StoreElements is a separate object from StorePanel, so both have to be switched on for the
  // store to appear.
  ShowStore(true);
  PanelActivity(false, false, false, false, false, true);
}

void MenuManager::OnClickYES() {
  click();
  gm::Application::quit();
}

void MenuManager::OnClickNO() {
  click();
  ShowMenu();
}

void MenuManager::OnClickShare() {
  click();
  gm::Application::openURL(gm::Settings::current().privacyPolicyUrl);
}

void MenuManager::OnClickMoreGames() {
  click();
  gm::Application::openURL(gm::Settings::current().moreGamesUrl);
}

// The flags are positional and their order differs from the order of the calls below: settings is
// second and level selection third. Callers pass at most one true, which is what keeps a single
// panel visible.
void MenuManager::PanelActivity(bool isMenu, bool isSetting, bool isLevelSelection, bool isQuit, bool isLoading,
                                bool isStore) {
  show(MenuPanel, isMenu);
  show(LevelSelectionPanel, isLevelSelection);
  show(SettingPanel, isSetting);
  show(QuitPanel, isQuit);
  show(LoadingPanel, isLoading);
  show(StorePanel, isStore);
}

void MenuManager::LoadGamePlay() {
  PanelActivity(false, false, false, false, true, false);
  // The wait runs in real time, so it elapses whatever the time scale is. The load starts only
  // after it, and asyncLoader stays empty until then.
  CoroutineHandler::AfterWait(
      *this, [this] { asyncLoader = engine().scenes().loadSceneAsync("GamePlay"); }, kLoadingSeconds, true);
}

void MenuManager::OnClickMusic() {
  // Passes the opposite of the stored value: a stored 1 gives false and is saved as 0, while a
  // stored 0 gives true and is saved as 1. The click comes after the switch, once the controllers
  // have been told of the new flag.
  SetMusicAudioButton(gm::PreferenceStore::getInt(AudioFlags::kMusicKey) == 0);
  click();
}

void MenuManager::OnClickSound() {
  SetSoundAudioButton(gm::PreferenceStore::getInt(AudioFlags::kSoundKey) == 0);
  click();
}

void MenuManager::SetMusicAudioButton(bool isMusic) {
  // The flag is stored before applyFlagsNow, because the controllers are told to apply what is
  // stored and receive no value directly.
  gm::PreferenceStore::setInt(AudioFlags::kMusicKey, isMusic ? 1 : 0);
  setSprite(Musicbtn, isMusic ? MusicOn : MusicOff);
  applyFlagsNow();
}

void MenuManager::SetSoundAudioButton(bool isSound) {
  gm::PreferenceStore::setInt(AudioFlags::kSoundKey, isSound ? 1 : 0);
  setSprite(Soundbtn, isSound ? SoundOn : SoundOff);
  applyFlagsNow();
}

// The player's choices are kept: "on" is only the default of a first start.
void MenuManager::CheckAudioBackup() {
  if (!gm::PreferenceStore::hasKey(AudioFlags::kMusicKey)) gm::PreferenceStore::setInt(AudioFlags::kMusicKey, 1);
  if (!gm::PreferenceStore::hasKey(AudioFlags::kSoundKey)) gm::PreferenceStore::setInt(AudioFlags::kSoundKey, 1);
  // Writing the stored values back changes no setting, but it sets the button sprites and informs
  // the audio controllers at start.
  SetMusicAudioButton(AudioFlags::musicOn());
  SetSoundAudioButton(AudioFlags::soundOn());
}

void MenuManager::click() { AudioController::Instance().Click(); }

bool MenuManager::shown(const gm::Ref<gm::SceneObject>& panel) { return panel && panel->activeSelf(); }

void MenuManager::show(const gm::Ref<gm::SceneObject>& panel, bool isShown) {
  if (panel) panel->setActive(isShown);
}

void MenuManager::openOnStoredPanel() {
  // The flag is a one-time request. A stored 1 opens the level selection and is reset to 0, so the
  // next start of this menu shows the main panel unless the flag is set again.
  if (!gm::PreferenceStore::hasKey(kLevelSelectionKey)) gm::PreferenceStore::setInt(kLevelSelectionKey, 0);
  if (gm::PreferenceStore::getInt(kLevelSelectionKey) == 1) {
    ShowLevelSelection();
    gm::PreferenceStore::setInt(kLevelSelectionKey, 0);
  } else {
    ShowMenu();
  }
}

// One press, one answer: the main panel asks for a single interstitial.
void MenuManager::answerBackKey() {
  // The panels are tested first and the store message last. On the store panel the key closes an
  // open message and otherwise does nothing; it does not leave the store.
  if (shown(MenuPanel)) {
    if (gm::AdService* ads = gm::AdService::instance()) ads->showInterstitial(kBackInterstitialPlacement);
    ShowQuit();
  } else if (shown(QuitPanel) || shown(SettingPanel)) {
    ShowMenu();
  } else if (gm::SceneObject* message = storeMessagePanel(); message != nullptr && message->activeSelf()) {
    message->setActive(false);
  }
}

void MenuManager::ShowStore(bool isTrue) {
  show(StoreElements, isTrue);
  // Hiding the store leaves its message alone. Opening it clears a message left active, so the
  // store starts without old text.
  if (!isTrue) return;
  if (gm::SceneObject* message = storeMessagePanel(); message != nullptr && message->activeSelf()) {
    message->setActive(false);
  }
}

gm::SceneObject* MenuManager::storeMessagePanel() const {
  const StoreManager* store = getComponent<StoreManager>();
  return store != nullptr ? store->_DialoguePanel.get() : nullptr;
}

void MenuManager::setSprite(const gm::Ref<gm::UiImage>& image, SpriteSlot slot) {
  // SpriteSlot values are indices into MusicSoundOnOff, so the enum and the array must keep the
  // same order.
  if (image) image->sprite = MusicSoundOnOff[static_cast<std::size_t>(slot)];
}

void MenuManager::applyFlagsNow() {
  for (AudioController* audio : gm::Engine::current().findObjectsOfType<AudioController>()) audio->ApplyStoredFlags();
}

}  // namespace Kelvo
