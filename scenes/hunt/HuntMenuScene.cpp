#include "scenes/hunt/HuntMenuScene.h"

#include "assets/SoundMaker.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/RectTransform.h"
#include "scenes/ads/HuntMenuAdverts.h"
#include "scenes/focus/MenuFocus.h"
#include "scenes/hunt/HuntUi.h"
#include "scenes/hunt/LevelStripScroller.h"
#include "scenes/hunt/MenuSceneParts.h"
#include "scenes/hunt/OfferPanel.h"

namespace {

constexpr float kLeastAspect = 1.4f;  // as the rampage menus keep

void addCameraAndAudio(gm::Scene& scene) {
  gm::SceneObject& camera = scene.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setPosition({0.0f, 1.6f, -6.0f});
  camera.transform().lookAt(glm::vec3(0.0f, 0.9f, 0.0f));
  camera.addComponent<gm::Camera>([](gm::Camera& c) {
    c.clearFlags = gm::CameraClearFlags::SolidColor;
    c.backgroundColor = gm::Color(0.2f, 0.32f, 0.22f);
    // Upright, the store's turntable shows as wide as on a landscape screen,
    // so the animal stays between the panel's buttons instead of over them.
    c.leastAspect = kLeastAspect;
  });
  camera.addComponent<gm::AudioListener>();
  gm::AudioSource& music = camera.addComponent<gm::AudioSource>([](gm::AudioSource& s) {
    s.clip = gm::SoundMaker::clip("music");
    s.loop = true;
    s.volume = 0.35f;
  });
  gm::SceneObject& clicks = scene.createObject("ClickAudio");
  gm::AudioSource& click = clicks.addComponent<gm::AudioSource>([](gm::AudioSource& s) {
    s.clip = gm::SoundMaker::clip("click");
    s.playOnAwake = false;
  });
  scene.createObject("AudioController").addComponent<Kelvo::AudioController>([&](Kelvo::AudioController& a) {
    a.BackGroundMusic = music;
    a.clickAudio = click;
  });
}

void addMenuComponents(gm::Scene& scene, MenuSceneParts& parts) {
  gm::SceneObject& holder = scene.createObject("MenuManager");
  parts.menu = &holder.addComponent<Kelvo::MenuManager>();
  parts.levels = &holder.addComponent<Kelvo::LevelSelection>();
  parts.store = &holder.addComponent<Kelvo::StoreManager>();
  parts.daily = &holder.addComponent<Kelvo::DailyRewardNew>();
}

// The level row scrolls: the focus reaches its hidden levels and scrolls them in.
void addFocus(gm::Scene& scene, gm::Transform& canvas) {
  // A dialog's safe or main answer while it is open, then each panel's way on.
  MenuFocus& focus = MenuFocus::addTo(
      scene, {"NoButton", "ClaimButton", "WatchVideo", "LevelNext", "btnBuy", "Musicbtn", "PlayButton"});
  gm::Transform* panel = canvas.find("LevelSelectionPanel");
  gm::Transform* strip = panel != nullptr ? panel->find("LevelStrip") : nullptr;
  if (strip == nullptr) return;
  const gm::Ref<LevelStripScroller> scroller = panel->sceneObject().getComponent<LevelStripScroller>();
  focus.strips.push_back({strip->sceneObject(), [scroller](gm::SceneObject& button) {
                            const auto* rect = button.getComponent<gm::RectTransform>();
                            if (scroller && rect != nullptr) scroller->reveal(*rect);
                          }});
}

}  // namespace

void buildHuntMenuScene(gm::Scene& scene) {
  MenuSceneParts parts;
  parts.scene = &scene;
  addCameraAndAudio(scene);
  addMenuComponents(scene, parts);
  gm::SceneObject& canvas = HuntUi::canvas(scene, "MenuCanvas", 0);
  // The store's top and bottom rows reach the edges of a 16:9 screen: a wider
  // phone keeps that height, or they would be cut off; and the panels' rows
  // fill its width, so a narrower window (portrait too) keeps that width.
  canvas.getComponent<gm::Canvas>()->widestAspect = 16.0f / 9.0f;
  canvas.getComponent<gm::Canvas>()->narrowestAspect = 16.0f / 9.0f;
  // The panels' titles and last rows reach the canvas's edges at 1: a larger
  // interface size would push them off, so these panels keep their size.
  canvas.getComponent<gm::Canvas>()->fitSize = HuntUi::kReference;
  parts.canvas = &canvas.transform();
  buildStoreElements(parts);
  buildMainPanel(parts);
  buildSettingPanel(parts);
  buildLevelSelectionPanel(parts);
  buildStorePanel(parts);
  buildQuitPanel(parts);
  buildLoadingPanel(parts);
  buildDailyRewardPanel(parts);
  parts.offer = &buildOfferPanel(*parts.canvas);
  parts.levels->videoADhandler = parts.offer;
  parts.store->videoADhandler = parts.offer;
  addHuntMenuAdverts(parts);  // the weekly update manager sits with the promotion download
  addFocus(scene, *parts.canvas);
}
