#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "rampage/MultiResGameObject.h"
#include "rampage_menus/ModeSelectionScript.h"
#include "scenes/ads/RampageAdverts.h"
#include "scenes/focus/MenuFocus.h"
#include "scenes/rampage/HudSprites.h"
#include "scenes/rampage/HudTextures.h"
#include "scenes/rampage/MenuHud.h"
#include "scenes/rampage/RampageMenuScenes.h"
#include "scenes/rampage/RampageSounds.h"

using namespace rampage;

namespace {

const gm::Color kTitle(1.0f, 0.85f, 0.3f);
const gm::Color kNote(0.85f, 0.88f, 0.95f);

// One mode: its button and a line saying what it is. The line spreads across
// the screen as the button does, so it stays under it on every shape.
// Upright, the modes stack one over the other, larger: side by side their
// notes would shrink past reading.
constexpr float kUprightGrow = 1.4f;
constexpr float kUprightNoteGrow = 1.5f;
constexpr float kUprightNoteBelow = 1.9f;

// One mode: its button and a line saying what it is. The line spreads across
// the screen as the button does, so it stays under it on every shape.
void modeButton(gm::Transform& hud, const char* name, glm::vec2 at, glm::vec2 upright, const char* caption,
                const char* note, const gm::Ref<gm::Camera>& camera, std::function<void()> action) {
  gm::SceneObject& button = MenuHud::actionButton(name, hud, at, glm::vec2(5.2f, 1.6f), caption, MenuHud::kPrimary,
                                                  camera, std::move(action));
  MenuHud::upright(button, upright, kUprightGrow);
  gm::SceneObject& line =
      MenuHud::text(std::string(name) + "Note", hud, at + glm::vec2(0.0f, -1.3f), note, 0.31f, 5, kNote);
  line.addComponent<MultiResGameObject>([](MultiResGameObject& fit) { fit.MultiresScale = false; });
  MenuHud::upright(line, upright - glm::vec2(0.0f, kUprightNoteBelow), kUprightNoteGrow);
}

}  // namespace

void buildRampageModeSelectionScene(gm::Scene& scene) {
  gm::Camera& camera = MenuHud::camera(scene, "Main Camera", "MainCamera", gm::Color(0.1f, 0.16f, 0.1f), true);
  const gm::Ref<gm::Camera> cam = camera;
  gm::Transform& hud = MenuHud::root(scene, "ModeSelection").transform();
  gm::SceneObject& background =
      HudSprites::picture("Background", hud, glm::vec2(0.0f), glm::vec2(17.0f, 9.4f),
                          HudTextures::roundedBox("ModeBackground", glm::vec2(17.0f, 9.4f),
                                                  gm::Color(0.16f, 0.3f, 0.16f), gm::Color(0.95f, 0.8f, 0.3f)),
                          0);
  // Upright the backdrop grows to fill the taller screen.
  MenuHud::upright(background, glm::vec2(0.0f), 3.3f);
  MenuHud::upright(MenuHud::text("Title", hud, glm::vec2(0.0f, 3.5f), "CHOOSE YOUR RAMPAGE", 0.75f, 5, kTitle),
                   glm::vec2(0.0f, 8.0f), 1.0f);

  gm::SceneObject& controller = scene.createObject("ModeSelectionController");
  ModeSelectionScript& script = controller.addComponent<ModeSelectionScript>([&](ModeSelectionScript& s) {
    s.background = background;
    s.backGroundSpriteLoading = HudSprites::solid("ModeLoading", gm::Color(0.04f, 0.05f, 0.07f));
    s.clickSound = RampageSounds::clip("buttonClick", "click");
  });
  const gm::Ref<ModeSelectionScript> mode = script;
  modeButton(hud, "CareerButton", glm::vec2(-3.6f, 0.8f), glm::vec2(0.0f, 4.0f), "CAREER",
             "15 levels: kill the targets before time runs out", cam, [mode] {
               if (mode) mode->CareerMode();
             });
  modeButton(hud, "FreeModeButton", glm::vec2(3.6f, 0.8f), glm::vec2(0.0f, -1.6f), "FREE MODE",
             "Roam and smash, no targets", cam, [mode] {
               if (mode) mode->FreeMode();
             });
  gm::SceneObject& back = MenuHud::actionButton("BackButton", hud, glm::vec2(-6.2f, -3.6f), glm::vec2(2.8f, 1.1f),
                                                "Back", MenuHud::kSecondary, cam, [mode] {
                                                  if (mode) mode->Back();
                                                });
  MenuHud::upright(back, glm::vec2(-5.4f, -7.4f), kUprightGrow);
  addRampagePrivacyButton(scene);
  MenuFocus::addTo(scene, {"CareerButton"});
}
