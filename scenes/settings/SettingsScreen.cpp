/*
 * Connects the settings panel's controls to the platform's settings and the stored hunt switches.
 * A control's action changes the setting first and then calls refresh, which reads every value
 * back and rewrites all the words, so the panel holds no copy of a setting that could drift.
 * Opening and closing swap the panel with the objects it covers, and back decides between leaving
 * the controls page, handing over to a menu and closing.
 */
#include "scenes/settings/SettingsScreen.h"

#include <cmath>
#include <string>

#include "platform/audio/Captions.h"
#include "platform/audio/MasterVolume.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/FullscreenSwitch.h"
#include "platform/render/Handedness.h"
#include "platform/render/ReducedMotion.h"
#include "platform/render/UiScale.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiText.h"

namespace {

const char* onOff(bool on) { return on ? "ON" : "OFF"; }

// A row the panel was built without has an empty reference and is passed over, so refresh can
// serve panels with different rows.
void write(const gm::Ref<gm::UiText>& text, const std::string& words) {
  if (text) text->text = words;
}

// Rounds to the nearest whole percent, halves away from zero: a scale of 1.125 gives 112.5 and
// reads "113%".
std::string percent(float value) { return std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%"; }

// The hunt game's switches read as on only when 1 is stored, as the game reads them.
bool flagOn(const char* key) { return gm::PreferenceStore::getInt(key, 0) == 1; }

// Goes through flagOn, so a missing key or any number other than 1 counts as off and becomes 1.
void toggleFlag(const char* key) { gm::PreferenceStore::setInt(key, flagOn(key) ? 0 : 1); }

}  // namespace

// However it was opened (a menu may show it as one of its panels), it opens on its first page.
void SettingsScreen::onEnable() {
  // Enabling also refreshes, which picks up values changed elsewhere while the panel was hidden.
  showControls(false);
  refresh();
}

void SettingsScreen::open() {
  for (const auto& object : covered) {
    if (object) object->setActive(false);
  }
  sceneObject().setActive(true);
}

void SettingsScreen::close() {
  sceneObject().setActive(false);
  // Shows everything in covered without remembering its earlier state, so list only objects that
  // should be visible once the panel is gone.
  for (const auto& object : covered) {
    if (object) object->setActive(true);
  }
}

void SettingsScreen::back() {
  // The controls page comes first: one press returns to the main page, and only the next reaches
  // onBack or closes the panel.
  if (controlsPage && controlsPage->activeSelf()) {
    showControls(false);
  } else if (onBack) {
    onBack();
  } else {
    close();
  }
}

bool SettingsScreen::isOpen() const { return sceneObject().activeInHierarchy(); }

void SettingsScreen::showControls(bool shown) {
  if (mainPage) mainPage->setActive(!shown);
  if (controlsPage) controlsPage->setActive(shown);
}

void SettingsScreen::setVolume(float volume) {
  gm::MasterVolume::setVolume(volume);
  if (gm::MasterVolume::muted()) gm::MasterVolume::setMuted(false);  // a player who moves the volume wants to hear it
  refresh();
}

void SettingsScreen::stepVolume(int steps) {
  gm::MasterVolume::step(steps);
  refresh();
}

void SettingsScreen::toggleMute() {
  gm::MasterVolume::toggleMute();
  refresh();
}

void SettingsScreen::toggleMusic() {
  toggleFlag(kMusicKey);
  refresh();
}

void SettingsScreen::toggleSound() {
  toggleFlag(kSoundKey);
  refresh();
}

void SettingsScreen::toggleFullscreen() {
  gm::FullscreenSwitch::set(!gm::FullscreenSwitch::on());
  refresh();
}

void SettingsScreen::stepScale(int steps) {
  // One step down from 1.0 asks for 0.875, shown as "88%". The text comes from the value read
  // back, not from the one asked for.
  gm::UiScale::set(gm::UiScale::value() + static_cast<float>(steps) * kScaleStep);
  refresh();
}

void SettingsScreen::toggleHand() {
  gm::Handedness::setLeftHanded(!gm::Handedness::leftHanded());
  refresh();
}

void SettingsScreen::toggleReducedMotion() {
  gm::ReducedMotion::set(!gm::ReducedMotion::enabled());  // stored, and the shake and flash stop at once
  refresh();
}

void SettingsScreen::toggleCaptions() {
  gm::Captions::setEnabled(!gm::Captions::enabled());
  refresh();
}

void SettingsScreen::refresh() {
  const float volume = gm::MasterVolume::volume();
  write(volumeText, percent(volume));
  if (volumeFill) volumeFill->fillAmount = volume;
  write(muteText, onOff(gm::MasterVolume::muted()));
  write(musicText, onOff(flagOn(kMusicKey)));
  write(soundText, onOff(flagOn(kSoundKey)));
  write(fullscreenText, onOff(gm::FullscreenSwitch::on()));
  write(scaleText, percent(gm::UiScale::value()));
  write(handText, gm::Handedness::leftHanded() ? "Left-handed" : "Right-handed");
  write(motionText, onOff(gm::ReducedMotion::enabled()));
  write(captionsText, onOff(gm::Captions::enabled()));
}
