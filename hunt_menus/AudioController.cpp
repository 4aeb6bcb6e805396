/*
 * Keeps the scene's audio in step with the stored switches. The first frame runs in a fixed order:
 * defaults are stored, sources are collected, and then the flags are applied to that list, so
 * sources added later are not covered. Click requests arrive through ClickSound between enable and
 * disable.
 */
#include "hunt_menus/AudioController.h"

#include "hunt/ClickSound.h"
#include "hunt_menus/AudioFlags.h"
#include "hunt_menus/MenuManager.h"
#include "platform/core/EngineTemplates.h"

namespace Kelvo {

void AudioController::onEnable() { ClickSound::requested.add(this, &AudioController::Click); }

void AudioController::onFirstFrame() {
  writeDefaultsThroughSwitches();
  collectAudios();
  ApplyStoredFlags();
}

void AudioController::onDisable() {
  ClickSound::requested.remove(this, &AudioController::Click);
  stopAllTasks();
  cancelInvokes();
}

void AudioController::Click() {
  gm::AudioSource* source = clickAudio.get();
  if (source == nullptr) return;
  // Stopping first restarts the sound on quick repeated clicks.
  source->stop();
  source->play();
}

void AudioController::PlayBackGround(std::shared_ptr<gm::AudioClip> clip) {
  gm::AudioSource* music = BackGroundMusic.get();
  if (music == nullptr) return;
  music->clip = std::move(clip);
  if (music->isPlaying()) music->stop();
  music->play();
}

void AudioController::ApplyStoredFlags() {
  const bool music = AudioFlags::musicOn();
  const bool sound = AudioFlags::soundOn();
  if (gm::AudioSource* source = BackGroundMusic.get()) source->mute = !music;
  for (const gm::Ref<gm::AudioSource>& ref : Audios) {
    gm::AudioSource* source = ref.get();
    // The collected list can hold the music source too; without this test, music off and sound on
    // would unmute it.
    if (source != nullptr && source != BackGroundMusic.get()) source->mute = !sound;
  }
}

// A first start stores "on" for both, through the menu's switches so that
// their sprites agree; a scene without a menu leaves them absent (muted).
void AudioController::writeDefaultsThroughSwitches() {
  // One stored key is enough to skip the defaults, so an earlier choice is not overwritten.
  if (AudioFlags::anyStored()) return;
  const auto menus = engine().findObjectsOfType<MenuManager>();
  if (menus.empty()) return;
  menus.front()->SetMusicAudioButton(true);
  menus.front()->SetSoundAudioButton(true);
}

void AudioController::collectAudios() {
  Audios.clear();
  for (gm::AudioSource* source : engine().findObjectsOfType<gm::AudioSource>()) Audios.emplace_back(source);
}

}  // namespace Kelvo
