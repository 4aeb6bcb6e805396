/*
 * Builds the level selection screen: a sideways strip of fifteen level pictures, the play and back
 * buttons, a dialog for locked levels and a loading cover. The strip and the controller script
 * come first, then the markers, then the pictures, because each picture's tap handler keeps a
 * handle to both the script and the markers. A tap runs from a picture's ButtonAction to
 * levelSelect, unless the markers report that the strip moved under the press. Pictures and chosen
 * frame are children of the strip, so sliding the strip carries them all.
 */
#include <string>

#include "platform/animation/TweenFacility.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/services/Screen.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Layers.h"
#include "platform/render/SpriteRenderer.h"
#include "rampage/DialogButton.h"
#include "rampage_menus/LevelRecordMarks.h"
#include "rampage_menus/LevelSelectionScript.h"
#include "scenes/ads/RampageAdverts.h"
#include "scenes/focus/MenuFocus.h"
#include "scenes/rampage/ButtonAction.h"
#include "scenes/rampage/HudSprites.h"
#include "scenes/rampage/HudTextures.h"
#include "scenes/rampage/LevelStripMarkers.h"
#include "scenes/rampage/MenuHud.h"
#include "scenes/rampage/RampageMenuScenes.h"

using namespace rampage;

namespace {

// Must stay at least 2: pictureColor divides by kLevels - 1.
constexpr int kLevels = 15;
// Pictures 3.6 wide leave gaps of 0.6; the chosen frame reaches 0.2 into the gap on each side.
constexpr float kSpacing = 4.2f;  // HUD units between pictures
const glm::vec2 kPictureSize(3.6f, 2.7f);
const glm::vec3 kStripStart(-5.6f, 1.6f, 0.0f);  // inside the swipe band at 1280 x 720
// Upright the strip and the buttons grow past their landscape size, the
// strip starting at the screen's left edge (of the least width shown).
const glm::vec2 kUprightStripStart(-4.0f, 1.0f);
constexpr float kUprightStripGrow = 1.65f;
constexpr float kUprightGrow = 1.4f;
const gm::Color kRim(0.95f, 0.8f, 0.3f);
const gm::Color kPlainRim(0.55f, 0.55f, 0.55f);  // a darker edge of the picture's own colour

// Each level's picture in its own colour, from green savanna to red dusk, each
// dark enough for its white number to read.
gm::Color pictureColor(int index) {
  // Runs from 0 at the first level to 1 at the last. The eighth, index 7, gets t = 0.5 and the
  // colour (0.5, 0.39, 0.225).
  const float t = static_cast<float>(index) / static_cast<float>(kLevels - 1);
  return gm::Color(0.2f + 0.6f * t, 0.5f - 0.22f * t, 0.25f - 0.05f * t);
}

// A tick in the top right corner once the level is completed, and its best
// score on a dark band along the bottom; both under the lock.
void addRecordMarks(gm::SceneObject& picture, glm::vec3 unscale, LevelRecordMarks& marks) {
  // Positions are fractions of the picture, while sizes are HUD units turned back by unscale. The
  // tick's centre lies 1.44 right and 0.97 up, so with its half width of 0.35 it ends at 1.79,
  // just inside the picture's edge at 1.8.
  gm::SceneObject& tick = HudSprites::picture(
      "Completed", picture.transform(), glm::vec2(0.4f, 0.36f), glm::vec2(0.7f) * glm::vec2(unscale),
      HudTextures::disc("LevelCompleted", gm::Color(0.16f, 0.55f, 0.22f), gm::Color(0.95f, 0.95f, 0.9f),
                        HudTextures::Glyph::Tick),
      3);
  const glm::vec2 band(2.6f, 0.5f);
  // The texture is painted for the band's size in HUD units, not for its scale under the picture,
  // so that the rounded corners are not stretched.
  gm::SceneObject& back = HudSprites::picture(
      "BestBand", picture.transform(), glm::vec2(0.0f, -0.36f), band * glm::vec2(unscale),
      HudTextures::roundedBox("LevelBestBand", band, gm::Color(0.05f, 0.05f, 0.08f, 0.85f), gm::Color(0, 0, 0, 0)), 3);
  gm::SceneObject& best = HudSprites::label("Best", picture.transform(), glm::vec2(0.0f, -0.36f), "Best 0", 0.3f, 3);
  best.transform().setLocalScale(unscale);
  best.getComponent<gm::TextMesh>()->color = gm::Color(1.0f, 0.85f, 0.3f);
  // Both lists grow by one entry per picture, in level order, so an entry's index is the level's
  // index.
  marks.levels.push_back({tick, best.getComponent<gm::TextMesh>()});
  marks.bands.push_back(back);
}

// The lock marker is the picture's first child, as the script expects.
gm::SceneObject& levelPicture(gm::Transform& strip, int index, const gm::Ref<gm::Camera>& camera,
                              const gm::Ref<LevelSelectionScript>& script, const gm::Ref<LevelStripMarkers>& markers,
                              LevelRecordMarks& marks) {
  // Names and the number shown count from 1; the index handed to levelSelect counts from 0.
  const std::string name = "Level" + std::to_string(index + 1);
  // One white picture tinted per level: painting fifteen would slow the screen's first frame.
  const auto plain = HudTextures::roundedBox("LevelPicture", kPictureSize, gm::Color::white(), kPlainRim);
  gm::SceneObject& picture = HudSprites::picture(name, strip, glm::vec2(static_cast<float>(index) * kSpacing, 0.0f),
                                                 kPictureSize, plain, 2, true);
  // The tint multiplies the shared white sprite, so the colour lives in this renderer and the
  // other pictures keep theirs.
  picture.getComponent<gm::SpriteRenderer>()->color = pictureColor(index);
  // Children inherit the picture's scale of 3.6 by 2.7. Without this inverse a text would come out
  // a third wider than its height calls for.
  const glm::vec3 unscale(1.0f / kPictureSize.x, 1.0f / kPictureSize.y, 1.0f);
  // A scale of 1 covers the whole picture. Order 4 shades the picture at 2 and the record marks at
  // 3, while the number at 5 and the lock's own text and padlock at 6 stay bright.
  gm::SceneObject& lock = HudSprites::picture(
      "Lock", picture.transform(), glm::vec2(0.0f), glm::vec2(1.0f),
      HudTextures::roundedBox("LevelLock", kPictureSize, gm::Color(0.05f, 0.05f, 0.08f, 0.72f), kRim), 4);
  // The lock adds no scale of its own, so the picture's unscale also fits the lock's children.
  HudSprites::label("LockText", lock.transform(), glm::vec2(0.0f, -0.3f), "LOCKED", 0.32f, 6)
      .transform()
      .setLocalScale(unscale);
  // The lock is said in a picture and a word, not by the shade alone.
  HudSprites::picture(
      "Padlock", lock.transform(), glm::vec2(0.38f, 0.3f), glm::vec2(0.6f) * glm::vec2(unscale),
      HudTextures::padlock("LevelPadlock", gm::Color(0.95f, 0.75f, 0.25f), gm::Color(0.85f, 0.85f, 0.88f)), 6);
  HudSprites::label("Number", picture.transform(), glm::vec2(0.0f, 0.12f), std::to_string(index + 1), 0.9f, 5)
      .transform()
      .setLocalScale(unscale);
  addRecordMarks(picture, unscale, marks);
  picture.addComponent<DialogButton>([&](DialogButton& button) {
    button.cam = camera;
    button.disabled = true;                        // a swipe starts on the pictures: no press look
    button.maxScaleSpread = kSixteenByNineSpread;  // inside the choice's frame on a phone's wider screen
  });
  // The stored action runs long after this function has returned, so it copies the handles and the
  // index instead of referring to the parameters.
  picture.addComponent<ButtonAction>([&](ButtonAction& binding) {
    // A swipe that began and ended on a picture moved the strip: it chooses
    // nothing. A key or gamepad press is never a swipe.
    binding.action = [script, markers, index] {
      // Only a pointer release is checked for movement: with a slack of 0.05, a strip moved by 0.3
      // units makes it a swipe, one moved by 0.02 is still a tap. Without markers every release
      // counts as a tap.
      const bool swipe = gm::Input::getPointerUp() && markers && markers->swiped();
      if (script && !swipe) script->levelSelect(index);
    };
  });
  return picture;
}

// Builds the dialog complete but hidden; its OK button only hides it again, so the same object
// serves each time it is shown.
gm::SceneObject& lockDialog(gm::Transform& hud, const gm::Ref<gm::Camera>& camera) {
  const int order = MenuHud::kDialogOrder;
  gm::SceneObject& dialog =
      MenuHud::dialog("LockDialog", hud, glm::vec2(0.0f, 0.3f), glm::vec2(9.0f, 4.4f), order, true);
  MenuHud::uprightDialog(dialog, glm::vec2(0.0f, 0.3f), 9.0f);
  gm::Transform& t = dialog.transform();
  MenuHud::text("LockTitle", t, glm::vec2(0.0f, 1.3f), "LEVEL LOCKED", 0.55f, order + 2, gm::Color(1.0f, 0.85f, 0.3f));
  MenuHud::text("LockText", t, glm::vec2(0.0f, 0.35f), "Complete the level before it to play this one.", 0.28f,
                order + 2);
  // The handler holds a handle it can test, not a reference, so a press after the dialog is gone
  // does nothing.
  const gm::Ref<gm::SceneObject> self = dialog;
  MenuHud::actionButton(
      "LockOkButton", t, glm::vec2(0.0f, -1.2f), glm::vec2(2.6f, 1.0f), "OK", MenuHud::kPrimary, camera,
      [self] {
        if (self) self->setActive(false);
      },
      order + 3);
  dialog.setActive(false);
  return dialog;
}

// Has to run before the pictures are made, since their handlers copy the handle returned here. The
// frame's starting place does not matter: followChoice moves it onto the chosen picture.
LevelStripMarkers& buildStripMarkers(gm::Scene& scene, gm::SceneObject& strip,
                                     const gm::Ref<LevelSelectionScript>& script) {
  gm::SceneObject& frame =
      HudSprites::picture("ChosenFrame", strip.transform(), glm::vec2(0.0f), kPictureSize + glm::vec2(0.4f),
                          HudTextures::roundedBox("ChosenFrame", kPictureSize + glm::vec2(0.4f),
                                                  gm::Color(1.0f, 0.9f, 0.4f, 0.9f), gm::Color(1.0f, 1.0f, 1.0f)),
                          1);
  // A larger z is farther from the camera, so the frame lies just behind the pictures and shows as
  // a border of 0.2 units round the chosen one.
  frame.transform().setLocalPosition(glm::vec3(0.0f, 0.0f, 0.05f));
  return scene.createObject("LevelStripMarkers").addComponent<LevelStripMarkers>([&](LevelStripMarkers& markers) {
    markers.levels = script;
    markers.frame = frame;
    // 4.0 by 3.1 over 3.6 by 2.7, about 1.11 and 1.15. Kept as a ratio because the markers
    // multiply it by the picture's current scale.
    markers.frameOverPicture = (kPictureSize + glm::vec2(0.4f)) / kPictureSize;
    // Both limits are world x values, as the markers compare world positions. With the HUD root at
    // x 1000, a strip at its landscape start gives 994.4, and the upright limit is 996.
    markers.maxX = strip.transform().position().x;
    markers.uprightMaxX = strip.transform().parent()->position().x + kUprightStripStart.x;
  });
}

// Slides the strip so a picture the focus moves to is well inside the screen.
void revealPicture(const gm::Ref<gm::Camera>& camera, gm::SceneObject& picture) {
  gm::Transform* strip = picture.transform().parent();
  if (!camera || strip == nullptr) return;
  const float width = static_cast<float>(gm::Screen::width());
  const float margin = 0.2f * width;
  const float x = camera->worldToScreenPoint(picture.transform().position()).x;
  // Pixels the picture must move to stand a fifth of the width inside the nearer edge, positive to
  // the right. At 1280 wide the margin is 256: a picture at 1200 gives -176, one at 100 gives 156,
  // and one between the margins gives 0.
  const float shift = x < margin ? margin - x : (x > width - margin ? width - margin - x : 0.0f);
  if (shift == 0.0f) return;
  // A slide still running would go on setting the position and undo the move below.
  gm::TweenFacility::stop(strip->sceneObject(), gm::TweenKind::Move);
  // The visible height in units over the height in pixels. With a half height of 5 on 720 pixels
  // that is 10 / 720, so -176 pixels become about -2.44 units.
  const float unitsPerPixel = 2.0f * camera->visibleHalfHeight() / static_cast<float>(gm::Screen::height());
  strip->setPosition(strip->position() + glm::vec3(shift * unitsPerPixel, 0.0f, 0.0f));
}

}  // namespace

void buildRampageLevelSelectionScene(gm::Scene& scene) {
  // No world camera is built here, so this one clears the screen to its own dark green.
  gm::Camera& camera = MenuHud::camera(scene, "Main Camera", "MainCamera", gm::Color(0.08f, 0.12f, 0.09f), true);
  const gm::Ref<gm::Camera> cam = camera;
  gm::SceneObject& hudRoot = MenuHud::root(scene, "LevelSelection");
  gm::Transform& hud = hudRoot.transform();
  MenuHud::upright(
      MenuHud::text("Title", hud, glm::vec2(0.0f, 4.2f), "SELECT LEVEL", 0.7f, 5, gm::Color(1.0f, 0.85f, 0.3f)),
      glm::vec2(0.0f, 6.6f), 1.0f);
  MenuHud::upright(MenuHud::text("SwipeHint", hud, glm::vec2(0.0f, -0.8f),
                                 "Swipe the strip to see every level, tap one to choose it", 0.31f, 5),
                   glm::vec2(0.0f, -3.3f), 1.45f);

  gm::SceneObject& strip = gm::SceneObject::create("LevelStrip", &hud);
  // The HUD camera draws the UI layer alone, so a strip made by hand needs the layer set.
  strip.setLayer(gm::Layers::kUI);
  strip.transform().setLocalPosition(kStripStart);
  MenuHud::upright(strip, kUprightStripStart, kUprightStripGrow);
  gm::SceneObject& controller = scene.createObject("LevelSelectionController");
  LevelSelectionScript& script = controller.addComponent<LevelSelectionScript>();
  const gm::Ref<LevelSelectionScript> levels = script;
  // The markers read the strip's position through this handle; while it is empty they take x as 0
  // and never pull the strip back.
  script.imagesObj = strip;
  const gm::Ref<LevelStripMarkers> markers = buildStripMarkers(scene, strip, levels);
  LevelRecordMarks& records = controller.addComponent<LevelRecordMarks>();
  // Pictures are appended in level order because the markers look up selectedLevel in LevelImages,
  // and each button passes on the same index.
  for (int i = 0; i < kLevels; ++i) {
    script.LevelImages.emplace_back(levelPicture(strip.transform(), i, cam, levels, markers, records));
  }

  gm::SceneObject& play = MenuHud::actionButton("PlayButton", hud, glm::vec2(5.6f, -3.3f), glm::vec2(4.0f, 1.4f),
                                                "PLAY", MenuHud::kPrimary, cam, [levels] {
                                                  if (levels) levels->Play();
                                                });
  MenuHud::upright(play, glm::vec2(4.17f, -6.6f), kUprightGrow);
  gm::SceneObject& back = MenuHud::actionButton("BackButton", hud, glm::vec2(-6.2f, -3.5f), glm::vec2(2.8f, 1.1f),
                                                "Back", MenuHud::kSecondary, cam,
                                                [] { gm::Engine::current().scenes().loadScene("Mode Selection"); });
  MenuHud::upright(back, glm::vec2(-5.36f, -6.6f), kUprightGrow);
  // The dialog and the loading cover both come back inactive, ready for the script to show.
  script.lockDialog = lockDialog(hud, cam);
  script.loadingImage = MenuHud::loading(hud);
  addRampageLevelSelectionAdverts(hudRoot);
  addRampagePrivacyButton(scene);
  // These strings must match the button names given above. The dialog's OK stands first so that it
  // has the focus while the dialog is open, and Play otherwise.
  MenuFocus& focus = MenuFocus::addTo(scene, {"LockOkButton", "PlayButton"});
  // Focus moved by keys or a gamepad can land on a picture off the screen; this callback slides
  // the strip to bring it in.
  focus.strips.push_back({strip, [cam](gm::SceneObject& picture) { revealPicture(cam, picture); }});
}
