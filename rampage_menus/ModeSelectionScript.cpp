/*
 * Writes the chosen mode to "Level" before loading the next scene, so that the scene finds it
 * there. The back key and Back lead to the same menu, but only Back makes the click sound.
 */
#include "rampage_menus/ModeSelectionScript.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Application.h"
#include "rampage_menus/MainCameraAudio.h"

namespace rampage {

namespace {
constexpr int kLoadingSortingOrder = 100;  // above every sprite of the scene
}

void ModeSelectionScript::onFrame() {
  if (backKey_.held()) engine().scenes().loadScene("Mainmenu2");
}

void ModeSelectionScript::onQuit() { gm::Log::debug("Mode Selection: application quit"); }

void ModeSelectionScript::CareerMode() {
  playClick();
  // Only a starting value: LevelSelectionScript overwrites it once a level is chosen.
  gm::PreferenceStore::setInt("Level", 1);
  engine().scenes().loadScene("Level Selection");
}

void ModeSelectionScript::FreeMode() {
  if (gm::Application::isPhone()) playClick();
  if (auto* renderer = background ? background->getComponent<gm::SpriteRenderer>() : nullptr) {
    // The background doubles as the loading picture: with the new sprite and the raised order it
    // covers the rest of the scene.
    renderer->sprite = backGroundSpriteLoading;
    renderer->sortingOrder = kLoadingSortingOrder;
  }
  gm::PreferenceStore::setInt("Level", 0);
  engine().scenes().loadScene("GamePlay");
}

void ModeSelectionScript::Back() {
  playClick();
  engine().scenes().loadScene("Mainmenu2");
}

void ModeSelectionScript::playClick() { MainCameraAudio::playOneShot(clickSound); }

}  // namespace rampage
