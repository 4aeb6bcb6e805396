/*
 * Drives the level strip from two sides: per-frame pointer drags that slide or fling it, and calls
 * that choose and start a level. The first frame reads how many levels are open, and that count
 * decides which pictures lose their first child and which choices are refused. A choice goes
 * through levelSelect into selectedLevel, and Play turns it into the "Level" preference before it
 * loads the intro scene. Indices are 0-based here, while the stored numbers are 1-based.
 */
#include "rampage_menus/LevelSelectionScript.h"

#include <algorithm>
#include <string>

#include "platform/animation/TweenFacility.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Application.h"
#include "platform/services/Screen.h"
#include "rampage_menus/ReferenceScreen.h"

namespace rampage {

void LevelSelectionScript::onFirstFrame() {
  // A stored 0 becomes 1, so the first picture passes the lock test in levelSelect.
  if (gm::PreferenceStore::getInt("UnlockedLevel") == 0) gm::PreferenceStore::setInt("UnlockedLevel", 1);
  unlockLevelNum = gm::PreferenceStore::getInt("UnlockedLevel");
  // On a 1920 x 1280 screen the four values become 0, 180, 1640 and 480.
  touchRect = gm::Rect{ReferenceScreen::getX(0.0f), ReferenceScreen::getY(90.0f), ReferenceScreen::getX(820.0f),
                       ReferenceScreen::getY(240.0f)};
  gm::Log::debug("Levels Count:" + std::to_string(LevelImages.size()));
  unlockPictures();
  // Without this the first mouse delta would be measured from the origin.
  lastMouse_ = gm::Input::mousePosition();
}

void LevelSelectionScript::onFrame() {
  swipeCheck();
  if (backKey_.held()) engine().scenes().loadScene("Mode Selection");
}

void LevelSelectionScript::levelSelect(int level) {
  selectedLevel = level;
  // An index is compared with a count: with 3 levels open, 0 to 2 pass and 3 brings up the dialog.
  if (level >= unlockLevelNum) {
    if (lockDialog) lockDialog->setActive(true);
    return;
  }
  levelNum = level + 1;
  gm::Log::debug("(levelSelect)Level Number " + std::to_string(levelNum) + " is Clicked ");
  gm::PreferenceStore::setInt("Level", levelNum);
  gm::PreferenceStore::save();
}

void LevelSelectionScript::Play() {
  // levelSelect keeps a locked choice in selectedLevel, so the test is needed again here.
  if (selectedLevel >= unlockLevelNum) {
    if (lockDialog) lockDialog->setActive(true);
    return;
  }
  // The level shown as chosen, not whatever "Level" the last run or free play left.
  gm::PreferenceStore::setInt("Level", selectedLevel + 1);
  gm::PreferenceStore::save();
  if (loadingImage) loadingImage->setActive(true);
  engine().scenes().loadScene("ViewScene");
}

void LevelSelectionScript::unlockPictures() {
  // The stored number may exceed the pictures, so the smaller count bounds the loop.
  const int unlocked = std::min(unlockLevelNum, static_cast<int>(LevelImages.size()));
  for (int i = 0; i < unlocked; ++i) {
    const gm::Ref<gm::SceneObject>& image = LevelImages[static_cast<std::size_t>(i)];
    if (image && image->transform().childCount() > 0) image->transform().child(0)->sceneObject().setActive(false);
  }
}

void LevelSelectionScript::swipeCheck() {
  Drag drag{};
  if (!movingPointer(drag) || !imagesObj) return;
  // Pointer y grows upwards but touchRect counts down: at height 640, y 500 becomes 140.
  const glm::vec2 topDown(drag.position.x, static_cast<float>(gm::Screen::height()) - drag.position.y);
  if (!touchRect.contains(topDown)) return;
  imagesObj->transform().translate(glm::vec3(drag.dx * kUnitsPerPixel, 0.0f, 0.0f));
  // A 25 pixel frame moves the strip 0.25 units at once and then tweens it 10 further.
  if (drag.dx > kFlingPixels) fling(kFlingUnits);
  if (drag.dx < -kFlingPixels) fling(-kFlingUnits);
  isMove = false;
}

bool LevelSelectionScript::movingPointer(Drag& drag) {
  if (gm::Application::isPhone()) {
    if (gm::Input::touchCount() < 1) return false;
    const gm::Touch touch = gm::Input::getTouch(0);
    if (touch.phase != gm::TouchPhase::Moved) return false;
    drag = Drag{touch.position, touch.deltaPosition.x};
    return true;
  }
  const glm::vec2 mouse = gm::Input::mousePosition();
  const glm::vec2 moved = mouse - lastMouse_;
  // Updated even with the button up, so that free movement never counts towards the next drag.
  lastMouse_ = mouse;
  if (!gm::Input::getMouseButton(0) || gm::Input::getMouseButtonDown(0) || moved == glm::vec2(0.0f)) return false;
  drag = Drag{mouse, moved.x};
  return true;
}

void LevelSelectionScript::fling(float units) {
  gm::TweenSettings settings;
  settings.time = kFlingSeconds;
  settings.easeType = gm::EaseType::EaseOutBack;
  settings.loopType = gm::LoopType::None;
  const float x = imagesObj->transform().position().x + units;
  gm::TweenFacility::moveTo(*imagesObj, gm::TweenVector(x, std::nullopt, std::nullopt), settings);
}

}  // namespace rampage
