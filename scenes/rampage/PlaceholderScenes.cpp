#include "scenes/rampage/PlaceholderScenes.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Layers.h"
#include "platform/render/Camera.h"
#include "rampage/DialogButton.h"
#include "scenes/rampage/HudSprites.h"
#include "scenes/rampage/SceneLoadOnStart.h"

namespace {

// Opens the gameplay when the play button is tapped.
class PlayButtonAction : public gm::Behaviour {
 public:
  void onFirstFrame() override {
    if (auto* button = getComponent<DialogButton>()) button->TouchDown_Click_Event.add(this, &PlayButtonAction::play);
  }
  void play(gm::SceneObject& sender) {
    (void)sender;
    engine().scenes().loadScene("GamePlay");
  }
};

}  // namespace

void buildRampageConsentPlaceholder(gm::Scene& scene) {
  scene.createObject("Consent").addComponent<SceneLoadOnStart>([](SceneLoadOnStart& load) { load.buildIndex = 1; });
}

void buildRampageMainMenuPlaceholder(gm::Scene& scene) {
  gm::SceneObject& cameraObject = scene.createObject("HUDCamera");
  cameraObject.setTag("HUDCamera");
  cameraObject.transform().setPosition(glm::vec3(0.0f, 0.0f, -10.0f));
  cameraObject.addComponent<gm::Camera>([](gm::Camera& camera) {
    camera.orthographic = true;
    camera.clearFlags = gm::CameraClearFlags::SolidColor;
    camera.backgroundColor = gm::Color(0.15f, 0.25f, 0.15f);
  });
  gm::SceneObject& menu = scene.createObject("Mainmenu2");
  menu.setLayer(gm::Layers::kUI);
  HudSprites::label("Title", menu.transform(), {0.0f, 2.0f}, "RAMPAGE - main menu", 0.6f);
  gm::SceneObject& play = HudSprites::button("PlayButton", menu.transform(), {0.0f, -1.0f}, {4.0f, 1.4f},
                                             gm::Color(0.85f, 0.45f, 0.15f), 2);
  play.addComponent<DialogButton>();
  play.addComponent<PlayButtonAction>();
  HudSprites::label("PlayLabel", menu.transform(), {0.0f, -1.0f}, "Play", 0.4f);
}
